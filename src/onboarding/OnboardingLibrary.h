#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes the onboarding fails to build here.
#ifndef BARLO_ONBOARDING_VISIBLE
#error "onboarding/ is above this library: dependencies point down"
#endif
