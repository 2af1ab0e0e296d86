#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes discovery fails to build here.
#ifndef BARLO_DISCOVERY_VISIBLE
#error "discovery/ is above this library: dependencies point down"
#endif
