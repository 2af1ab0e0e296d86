#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes the onboarding views fails to build here.
#ifndef BARLO_ONBOARDING_VIEWS_VISIBLE
#error "onboarding/views/ is above this library: dependencies point down"
#endif
