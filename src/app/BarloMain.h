#pragma once

#include "app/AppLibrary.h"

#include "app/BarloProcess.h"

#include <memory>

namespace barlo {

// Barlo's process entry. It takes no arguments but the machine's services:
// it makes the process object with the delegate, makes Barlo an accessory
// app, offers its shortcut actions and starts the application, whose event
// loop the caller drives. The returned process lives as long as Barlo runs.
std::unique_ptr<BarloProcess> barloMain(Platform& platform);

} // namespace barlo
