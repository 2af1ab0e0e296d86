#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes the settings views fails to build here.
#ifndef BARLO_SETTINGS_VIEWS_VISIBLE
#error "settings/views/ is above this library: dependencies point down"
#endif
