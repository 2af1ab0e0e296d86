/*
 * Turns a batch of newly found menu bar items into one toast and carries out the action the toast
 * offers. itemsFound filters on the preference and the welcome guide, builds the toast's content,
 * and hands a Notice to showNotice, whose toast action reaches act through a weak pointer. act
 * either spawns a move coroutine, kept in moves_, or activates the application and emits
 * reviewRequested. The move coroutine refuses to start while the mover is busy and shows the same
 * notice again so the user can retry.
 */
#include "hiding/NewItemNotice.h"

#include "moving/MenuBarItemMover.h"

#include <algorithm>

namespace barlo {

NewItemNotice::NewItemNotice(Platform& platform, Preferences& preferences, ToastPresenter& toasts,
                             ItemMoverSource& movers)
    : platform_(platform), preferences_(preferences), toasts_(toasts), movers_(movers) {}

void NewItemNotice::itemsFound(const std::vector<MenuBarItemInfo>& items) {
    // Neither the preference nor the welcome guide queues anything: items found at such a time get
    // no notice later.
    if (!preferences_.notifyNewItems.get() || welcomeGuideIsOpen()) {
        return;
    }
    const auto content = NewItemToast::content(items);
    // The content builder may decline a batch, and then no toast appears.
    if (!content) {
        return;
    }
    // The notice points at the first item; the icon is shown only for a batch of exactly one,
    // since one icon cannot stand for several.
    showNotice(
        {.icon = items.size() == 1 ? items.front().icon : std::nullopt, .content = *content, .item = items.front().id});
}

bool NewItemNotice::welcomeGuideIsOpen() const {
    return std::ranges::any_of(platform_.windows.windows(), [](const auto& window) {
        return window->isVisible() && window->identifier() == welcomeWindowIdentifier;
    });
}

// Each showing is a toast of its own, with a fresh identifier.
void NewItemNotice::showNotice(const Notice& notice) {
    toasts_.show({.icon = notice.icon,
                  .title = notice.content.title,
                  .detail = notice.content.detail,
                  .action = Toast::Action{.label = NewItemToast::label(notice.content.action),
                                          .perform = [self = weak_.getWeakPtr(), notice] {
                                              // The notice is captured by value so it can be shown
                                              // again; the weak pointer makes the action do
                                              // nothing once this object is gone.
                                              if (self) {
                                                  self->act(notice);
                                              }
                                          }}});
}

void NewItemNotice::act(const Notice& notice) {
    switch (notice.content.action) {
    case NewItemToast::ActionKind::show:
    case NewItemToast::ActionKind::hide:
        // The same coroutine serves both actions: hide moves the item to the hidden side, show
        // moves it out.
        moves_.add(spawn(platform_.runLoop, moveFromToast(weak_.getWeakPtr(), notice,
                                                          notice.content.action == NewItemToast::ActionKind::hide)));
        break;
    case NewItemToast::ActionKind::review:
        // The application is activated before the signal, so the settings window the signal leads
        // to opens in front.
        platform_.application.activate();
        reviewRequested_.emit();
        break;
    }
}

// A move asked for while another runs would be dropped: the user hears so
// and gets the same notice back to try again.
Task<> NewItemNotice::moveFromToast(WeakPtr<NewItemNotice> self, Notice notice, bool toHidden) {
    if (!self) {
        co_return;
    }
    // Busy means another move is under way; this one starts nothing and the notice comes back.
    if (self->movers_.itemMover().isBusy().get()) {
        self->toasts_.show({.title = NewItemToast::busyMessage});
        self->showNotice(notice);
        co_return;
    }
    auto moving = self->movers_.itemMover().recordThenMove(notice.item, toHidden);
    co_await moving;
    // The move may outlive this object, so the weak pointer is checked again after the await.
    if (!self) {
        co_return;
    }
    // The mover reports failure only through lastError, read once the move has finished.
    if (const auto& error = self->movers_.itemMover().lastError().get()) {
        self->toasts_.show({.title = *error});
    }
}

} // namespace barlo
