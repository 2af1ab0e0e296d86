#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes the item mover fails to build here.
#ifndef BARLO_MOVING_VISIBLE
#error "moving/ is above this library: dependencies point down"
#endif
