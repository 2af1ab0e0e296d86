#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes the notices fails to build here.
#ifndef BARLO_NOTICES_VISIBLE
#error "notices/ is above this library: dependencies point down"
#endif
