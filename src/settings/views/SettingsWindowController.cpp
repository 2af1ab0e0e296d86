/*
 * Creates the platform window at the settings view's size, fills its content container with a
 * SettingsView whose context points at stores this controller owns, and relays the window's
 * closing to the view. show selects a pane, has the view build it, activates the app and brings
 * the window forward. Closing only makes the view drop its pane: the window is not released, so
 * the same window and view serve the next show.
 */
#include "settings/views/SettingsWindowController.h"

#include "settings/views/SettingsView.h"

#include <QVBoxLayout>
#include <QWidget>

namespace barlo {

SettingsWindowController::SettingsWindowController(Platform& platform, Preferences& preferences,
                                                   FeatureTipStore& featureTips, SoftwareUpdates& updates,
                                                   MenuBarController* controller)
    : platform_(platform), spacingStore_(platform.globalPreferences), powerSources_(platform.powerSources) {
    window_ = platform_.windows.createWindow({{0, 0}, {SettingsView::width, SettingsView::height}}, styleMask);
    window_->setTitle(title);
    window_->setIdentifier(identifier);
    window_->setTitlebarAppearsTransparent(false);
    // Kept on close, so window_ and the view stay valid for the next show.
    window_->setReleasedWhenClosed(false);
    // Makes windowWillClose reach this controller.
    window_->setDelegate(this);
    QWidget* container = window_->contentContainer();
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new SettingsView({.platform = platform_,
                              .preferences = preferences,
                              .featureTips = featureTips,
                              .updates = updates,
                              .spacingStore = spacingStore_,
                              .powerSources = powerSources_,
                              .window = *window_,
                              .controller = controller},
                             navigation_, container);
    layout->addWidget(view_);
    window_->center();
    window_->setFrameAutosaveName(frameAutosaveName);
}

// The view goes first: it works with what this controller owns.
SettingsWindowController::~SettingsWindowController() {
    // Cleared first so that no window callback reaches a controller being destroyed.
    window_->setDelegate(nullptr);
    delete view_;
}

void SettingsWindowController::show(std::optional<SettingsPane> pane) {
    if (pane) {
        // Selected before appear, so appear builds the requested pane; if the view is already on
        // screen, appear does nothing and the navigation's observer swaps the pane instead.
        navigation_.select(*pane);
    }
    view_->appear();
    platform_.application.activate();
    window_->makeKeyAndOrderFront();
    window_->orderFrontRegardless();
}

// The signal belongs to the view, so the reference is valid only while this controller lives.
const Signal<>& SettingsWindowController::welcomeGuideRequested() const { return view_->welcomeGuideRequested(); }

void SettingsWindowController::windowWillClose() { view_->disappear(); }

} // namespace barlo
