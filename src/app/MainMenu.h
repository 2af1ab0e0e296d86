#pragma once

#include "app/AppLibrary.h"

#include "platform/Menu.h"

#include <memory>

namespace barlo {

// The application's main menu: "Edit" and "Window". Its items have no
// target: their actions travel the responder chain to Barlo's windows.
std::shared_ptr<Menu> makeMainMenu();

} // namespace barlo
