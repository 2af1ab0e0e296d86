#pragma once

#include "hiding/HidingLibrary.h"

#include "discovery/MenuBarItemIndex.h"
#include "hiding/DiagnosticsSaving.h"
#include "hiding/DividerCommands.h"
#include "hiding/ItemOpening.h"
#include "hiding/SectionControl.h"
#include "platform/Platform.h"
#include "platform/core/Signal.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"
#include "settings/Preferences.h"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>

namespace barlo {

// Barlo's one menu, built anew from the current state at every opening: the
// hidden icons first, then every command. Owned by the controller.
class DividerMenu {
public:
    // The menu lists at most this many hidden icons, then "More…".
    static constexpr std::size_t maxHiddenRows = 12;
    static constexpr double hiddenRowIconSize = 16;

    struct Companions {
        MenuBarItemIndex& itemIndex;
        ItemOpening& itemOpening;
        DiagnosticsSaving& diagnostics;
    };

    DividerMenu(SectionControl& section, DividerCommands& commands, Companions companions, Platform& platform,
                Preferences& preferences);
    DividerMenu(const DividerMenu&) = delete;
    DividerMenu& operator=(const DividerMenu&) = delete;

    // Opens the menu below the divider.
    void showBelow(StatusItem& divider);
    // Opens the menu at a point (screen space).
    void showAt(Point location);

    // "Check for Updates…"; the updater above the controller answers.
    const Signal<>& updateCheckRequested() const { return updateCheckRequested_; }

private:
    std::shared_ptr<Menu> menu();
    void addHiddenRows(Menu& menu);
    // A hidden row: opens the item its represented object names, unless the mover is busy.
    void revealFromMenu(const std::any& representedObject);
    void toggleLaunchAtLogin();
    // For an item's action: runs `command` if the menu is still there.
    std::function<void()> whileAlive(std::function<void(DividerMenu&)> command) const;

    SectionControl& section_;
    DividerCommands& commands_;
    Companions companions_;
    Platform& platform_;
    Preferences& preferences_;
    // The index refresh an opening starts.
    TaskHandle indexRefreshTask_;
    Signal<> updateCheckRequested_;
    WeakPtrFactory<DividerMenu> weak_{this};
};

} // namespace barlo
