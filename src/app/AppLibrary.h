#pragma once

// A library sees only the libraries it links, which lie below it; a file of
// a lower library that includes the application shell fails to build here.
#ifndef BARLO_APP_VISIBLE
#error "app/ is above this library: dependencies point down"
#endif
