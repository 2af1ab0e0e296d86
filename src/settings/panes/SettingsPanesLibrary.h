#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes the settings panes' logic fails to build here.
#ifndef BARLO_SETTINGS_PANES_VISIBLE
#error "settings/panes/ is above this library: dependencies point down"
#endif
