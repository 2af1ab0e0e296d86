#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes the preference model fails to build here.
#ifndef BARLO_SETTINGS_MODEL_VISIBLE
#error "settings/ is above this library: dependencies point down"
#endif
