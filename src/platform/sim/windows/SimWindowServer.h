#pragma once

#include "platform/Geometry.h"
#include "platform/Hotkeys.h"
#include "platform/InputEvent.h"
#include "platform/Menu.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/input/WidgetInput.h"
#include "platform/sim/system/SimAppearance.h"
#include "platform/sim/system/SimScreens.h"
#include "platform/sim/windows/SimWindow.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace barlo::sim {

// The windows of Barlo's processes, which key window there is, and whether
// Barlo is active.
//
// Rules:
// - Visible windows stand front to back by level, the higher in front;
//   within a level, the one ordered front last is in front. A new level
//   brings a visible window to the front of that level.
// - `makeKeyAndOrderFront` orders a window front and makes it key when it
//   can become key; `orderFrontRegardless` only orders it front.
// - At most one window is key. When another window becomes key, or the user
//   clicks anything but Barlo's windows and status items, the key window
//   resigns and its delegate hears windowDidResignKey. Ordering out the key
//   window, or closing it, resigns it too; no other window becomes key in
//   its place. SimScreens picks the main screen by the key window's frame.
// - Barlo becomes active by `activate` or by a click on one of its windows
//   that is not a non-activating panel; it deactivates when the user clicks
//   anything but its windows and status items. Deactivating orders out its
//   visible windows that hide on deactivation; activating brings them back.
// - A click goes to the frontmost visible window under the pointer whose
//   alpha is above 0 (a transparent window lets clicks through); the window
//   becomes key and the click reaches its widgets (see WidgetInput), or its
//   close button (see SimWindow). Key
//   events go to the key window's widgets; key equivalents go to the main
//   menu first (see KeyEquivalents).
// - Autosaved frames are remembered by name as long as the machine runs,
//   across Barlo's launches.
// - `changed` is emitted after a window is ordered, moved or released, or
//   the key window changes.
class SimWindowServer {
public:
    SimWindowServer(SimScreens& screens, const KeyboardLayout& layout, const SimAppearance& appearance)
        : screens_(screens), layout_(layout), appearance_(appearance), widgets_(layout) {}
    SimWindowServer(const SimWindowServer&) = delete;
    SimWindowServer& operator=(const SimWindowServer&) = delete;

    std::shared_ptr<SimWindow> create(pid_t pid, Rect contentRect, std::uint64_t styleMask, bool panel);
    void removeWindowsOf(pid_t pid);

    // Barlo (the process `pid`) becomes active.
    void activate(pid_t pid);
    bool isActive(pid_t pid) const { return pid != 0 && active_ == pid; }

    SimWindow* keyWindow() const { return key_; }
    // Visible windows, front to back.
    const std::vector<SimWindow*>& orderedWindows() const { return order_; }
    SimWindow* find(int id) const;
    // The window a click at `point` (screen space) lands on.
    SimWindow* windowAt(Point point) const;

    // Input from SimInput; locations in accessibility space.
    void mouse(const InputEvent& event, SimWindow& window);
    void key(const InputEvent& event, SimWindow& window);
    // A key down with ⌘ for `window`, whose process has `mainMenu`: the
    // menu first, then the widgets (see KeyEquivalents).
    void keyEquivalent(const InputEvent& event, SimWindow& window, const Menu* mainMenu);
    void hover(Point location);
    void userClickedElsewhere();

    // For SimWindow.
    const SimScreens& screens() const { return screens_; }
    void orderFront(SimWindow& window);
    void orderOut(SimWindow& window);
    void makeKey(SimWindow& window);
    void relevel(SimWindow& window);
    void moved(SimWindow& window);
    void forget(SimWindow& window);
    std::optional<Rect> savedFrame(const std::string& name) const;

    const Signal<>& changed() const { return changed_; }
    // What every window's container follows.
    const SimAppearance& appearance() const { return appearance_; }

private:
    // A click on the close button closes the window; true while it takes the
    // mouse events, which then reach no widget.
    bool closeButtonTakes(const InputEvent& event, SimWindow& window);
    void resignKey();
    void deactivate();
    void publishKeyFrame();

    SimScreens& screens_;
    const KeyboardLayout& layout_;
    const SimAppearance& appearance_;
    WidgetInput widgets_;
    std::vector<SimWindow*> windows_; // every attached window
    std::vector<SimWindow*> order_;   // visible, front to back
    SimWindow* key_ = nullptr;
    pid_t active_ = 0;
    std::vector<SimWindow*> hiddenByDeactivation_;
    // The window whose close button the held mouse button pressed, or 0.
    int closePressed_ = 0;
    std::map<std::string, Rect> savedFrames_;
    int nextId_ = 1;
    Signal<> changed_;
};

} // namespace barlo::sim
