/*
 * Owns the search model and its floating window. present() points the model at the controller's
 * item index, empties the query, makes the window on first use, places and shows it, focuses the
 * field and starts a refresh. The model's activate signal orders the panel out and spawns the
 * controller's openItem with the chosen item's id. Its close signal, and the window losing key
 * status, only order it out. Spawned tasks stay in tasks_ until they finish, so they keep running
 * after the panel closes.
 */
#include "search/views/MenuBarSearchPanel.h"

#include "search/views/MenuBarSearchView.h"

#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace barlo {

MenuBarSearchPanel::MenuBarSearchPanel(Platform& platform) : platform_(platform), model_(platform) {
    subscriptions_.push_back(model_.onActivate().connect([this](const MenuBarItemInfo& item) { chosen(item); }));
    subscriptions_.push_back(model_.onClose().connect([this] { orderOut(); }));
}

// The window is held by a shared pointer and may outlive the panel, so its delegate pointer is
// cleared before this object goes away.
MenuBarSearchPanel::~MenuBarSearchPanel() {
    if (panel_) {
        panel_->setDelegate(nullptr);
    }
}

void MenuBarSearchPanel::present(MenuBarController& controller) {
    // Held weakly: if the controller is gone by the time an item is chosen, chosen() opens
    // nothing.
    controller_ = controller.weakPtr();
    model_.setIndex(&controller.itemIndex);
    model_.setQuery({});
    if (!panel_) {
        createPanel();
    }
    // Placed on every present, after creation, so the frame it reads already has the fitted size.
    place();
    panel_->makeKeyAndOrderFront();
    view_->appear();
    keep(spawn(platform_.runLoop, MenuBarSearchModel::refresh(model_.weakPtr())));
}

void MenuBarSearchPanel::createPanel() {
    panel_ = platform_.windows.createPanel({{0, 0}, contentSizeAtCreation}, styleMask);
    panel_->setTitle(title);
    panel_->setTitleVisible(false);
    panel_->setTitlebarAppearsTransparent(true);
    for (const WindowButton button : {WindowButton::close, WindowButton::miniaturize, WindowButton::zoom}) {
        panel_->setStandardWindowButtonHidden(button, true);
    }
    panel_->setMovableByWindowBackground(true);
    panel_->setLevel(WindowLevel::floating);
    panel_->setHidesOnDeactivate(false);
    panel_->setReleasedWhenClosed(false);
    panel_->setDelegate(this);
    QWidget* container = panel_->contentContainer();
    auto* layout = new QVBoxLayout(container);
    // The window's frame follows the content only when told to (sizeToFitContent).
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new MenuBarSearchView(model_, MenuBarAccessibility(platform_), container);
    layout->addWidget(view_);
    // Fits the window once to the view's fixed width and height, before place() reads the frame.
    panel_->sizeToFitContent();
}

// Centred on the main screen, its top below the top of the visible frame;
// without a main screen it stays where it was.
void MenuBarSearchPanel::place() {
    const auto screen = platform_.screens.mainScreen();
    if (!screen) {
        return;
    }
    const Rect frame = panel_->frame();
    // Example: on a 1440-wide screen whose visible frame tops out at 875, a 480×361 frame gets x =
    // 720 − 240 = 480 and y = 875 − 361 − 120 = 394.
    panel_->setFrameOrigin({screen->frame.midX() - frame.size.width / 2,
                            screen->visibleFrame.maxY() - frame.size.height - distanceBelowTop});
}

void MenuBarSearchPanel::chosen(const MenuBarItemInfo& item) {
    // The panel is ordered out before the item opens.
    orderOut();
    if (controller_) {
        keep(spawn(platform_.runLoop, MenuBarController::openItem(controller_, item.id)));
    }
}

void MenuBarSearchPanel::orderOut() {
    if (panel_) {
        panel_->orderOut();
    }
}

void MenuBarSearchPanel::windowDidResignKey() { orderOut(); }

void MenuBarSearchPanel::keep(TaskHandle task) {
    // Finished tasks are pruned each time one is added, so the list holds only what is still
    // running plus the new task.
    std::erase_if(tasks_, [](const TaskHandle& kept) { return !kept.isActive(); });
    tasks_.push_back(std::move(task));
}

} // namespace barlo
