#pragma once

// SimMac stands in for macOS. Only the tests, the script runner and the
// desktop may see it; the program reaches it through the platform interfaces.
#ifndef BARLO_SIMMAC_VISIBLE
#error "SimMac is not visible here: reach the machine through the platform interfaces"
#endif
