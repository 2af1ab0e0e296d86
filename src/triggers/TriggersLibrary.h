#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes the triggers fails to build here.
#ifndef BARLO_TRIGGERS_VISIBLE
#error "triggers/ is above this library: dependencies point down"
#endif
