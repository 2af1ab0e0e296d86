#pragma once

namespace barlo {

// The system appearance, which the menu bar, windows, panels and menus follow.
enum class Appearance { light, dark };

} // namespace barlo
