#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes the hiding engine fails to build here.
#ifndef BARLO_HIDING_VISIBLE
#error "hiding/ is above this library: dependencies point down"
#endif
