#pragma once

#include "hiding/HidingLibrary.h"

#include "discovery/MenuBarItemID.h"
#include "discovery/MenuBarItemInfo.h"
#include "notices/NewItemToast.h"
#include "notices/ToastPresenter.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/core/Signal.h"
#include "platform/core/TaskSet.h"
#include "platform/core/WeakPtr.h"
#include "settings/Preferences.h"

#include <optional>
#include <vector>

namespace barlo {

class MenuBarItemMover;

// Where the notice finds the item mover, made on first use by its owner.
class ItemMoverSource {
public:
    virtual MenuBarItemMover& itemMover() = 0;

protected:
    ItemMoverSource() = default;
    ~ItemMoverSource() = default;
    ItemMoverSource(const ItemMoverSource&) = default;
    ItemMoverSource& operator=(const ItemMoverSource&) = default;
};

// Tells the user with a toast which app added an icon and where it went,
// and carries out the toast's one action: move the icon across the divider,
// or review the layout in the settings. Owned by the controller, whose
// watcher reports the new icons.
class NewItemNotice {
public:
    // The welcome guide's window: while it shows, it speaks for Barlo.
    static constexpr const char* welcomeWindowIdentifier = "com.quillfen.Barlo.welcome";

    NewItemNotice(Platform& platform, Preferences& preferences, ToastPresenter& toasts, ItemMoverSource& movers);
    NewItemNotice(const NewItemNotice&) = delete;
    NewItemNotice& operator=(const NewItemNotice&) = delete;

    // New icons the watcher found; nothing while notices are off or the
    // welcome guide is open.
    void itemsFound(const std::vector<MenuBarItemInfo>& items);

    // "Review…": the settings window on its Items pane.
    const Signal<>& reviewRequested() const { return reviewRequested_; }

private:
    // One notice, which can be shown again as it was.
    struct Notice {
        std::optional<PlatformImage> icon;
        NewItemToast::Content content;
        MenuBarItemID item;
    };

    bool welcomeGuideIsOpen() const;
    void showNotice(const Notice& notice);
    void act(const Notice& notice);
    static Task<> moveFromToast(WeakPtr<NewItemNotice> self, Notice notice, bool toHidden);

    Platform& platform_;
    Preferences& preferences_;
    ToastPresenter& toasts_;
    ItemMoverSource& movers_;
    Signal<> reviewRequested_;
    // Moves outlive the toast that asked for them.
    TaskSet moves_;
    WeakPtrFactory<NewItemNotice> weak_{this};
};

} // namespace barlo
