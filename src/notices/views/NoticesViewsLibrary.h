#pragma once

// Views sit above their subsystem's logic, which compiles without Qt Gui and
// Widgets; a file of the logic, or of a lower library, that includes a view
// of the notices fails to build here.
#ifndef BARLO_NOTICES_VIEWS_VISIBLE
#error "notices/views/ is above this library: dependencies point down"
#endif
