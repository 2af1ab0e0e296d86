#pragma once

#include "platform/Geometry.h"
#include "platform/Screens.h"
#include "settings/Hotkey.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace barlo {

class MenuBarController;

// The two global hot keys; the raw value is the hot key's id.
enum class HotkeySlot : std::uint32_t { toggle = 1, search = 2 };

// Where toasts appear: a horizontal centre in screen space and the screen.
struct ToastAnchor {
    std::optional<double> centreX;
    std::optional<ScreenInfo> screen;
    bool operator==(const ToastAnchor&) const = default;
};

// What the controller hands to the parts of Barlo around it: the overflow
// watch, the divider menu, the hot keys, the empty-menu-bar and condition
// triggers, toasts, the new-item watcher, search and settings. Each is called
// at its moment of the controller's sequences; one left empty does nothing.
struct HidingSeams {
    // The overflow watch: its global mouse-down monitor and click tap, installed
    // at creation, and the watch restarted by every applyState().
    std::function<void(MenuBarController&)> installOverflowRightClickMonitor;
    std::function<void(MenuBarController&)> installClickTap;
    std::function<void(MenuBarController&)> startOverflowWatch;

    // The divider menu, attached to the separator or popped up at a point in screen space.
    std::function<void(MenuBarController&)> showDividerMenu;
    std::function<void(MenuBarController&, Point)> popUpDividerMenu;

    // The empty-menu-bar trigger: its actions, given once, and its configuration.
    std::function<void(std::function<void()> click, std::function<void()> hover)> setEmptyBarActions;
    std::function<void(bool showOnEmptyClick, bool showOnHover)> configureEmptyBarTrigger;

    // The battery and network triggers follow the preferences; after a wake
    // the network trigger stays quiet for a while and decides again.
    std::function<void(MenuBarController&)> syncConditionTriggers;
    std::function<void(MenuBarController&)> networkTriggerDidWake;

    // Registers a slot anew; true when a registration attempt failed.
    std::function<bool(HotkeySlot, std::optional<Hotkey>, std::function<void()> action)> registerHotkey;

    // Toasts ask the controller where to appear.
    std::function<void(std::function<ToastAnchor()>)> setToastAnchorProvider;

    // The new-item watcher, created and started at the end of creation.
    std::function<void(MenuBarController&)> startNewItemWatcher;

    // The feature tip learns that search was used; the search panel opens.
    std::function<void()> markSearchUsed;
    std::function<void(MenuBarController&)> presentSearchPanel;

    // The settings window: created when there is none yet; made key and
    // ordered front, then front whichever app is active.
    std::function<void()> makeSettingsWindow;
    std::function<void()> bringSettingsWindowForward;
};

// Calls a seam that has been filled.
template <class Seam, class... Arguments>
void callSeam(const Seam& seam, Arguments&&... arguments) {
    if (seam) {
        seam(std::forward<Arguments>(arguments)...);
    }
}

} // namespace barlo
