#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes the search fails to build here.
#ifndef BARLO_SEARCH_VISIBLE
#error "search/ is above this library: dependencies point down"
#endif
