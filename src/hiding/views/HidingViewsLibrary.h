#pragma once

// Views sit above their subsystem's logic, which compiles without Qt Gui and
// Widgets; a file of the logic, or of a lower library, that includes a view
// of the hiding engine fails to build here.
#ifndef BARLO_HIDING_VIEWS_VISIBLE
#error "hiding/views/ is above this library: dependencies point down"
#endif
