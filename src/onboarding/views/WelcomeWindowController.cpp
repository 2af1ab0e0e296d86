#include "onboarding/views/WelcomeWindowController.h"

#include "onboarding/views/WelcomeView.h"

#include <QVBoxLayout>
#include <QWidget>

namespace barlo {

// The window starts empty and is sized by the first guide it shows.
WelcomeWindowController::WelcomeWindowController(Platform& platform, Preferences& preferences)
    : platform_(platform), preferences_(preferences) {
    window_ = platform_.windows.createWindow({{0, 0}, {WelcomeView::width, 1}}, styleMask);
    window_->setTitle(title);
    window_->setIdentifier(identifier);
    window_->setTitlebarAppearsTransparent(true);
    window_->setReleasedWhenClosed(false);
    window_->setDelegate(this);
    auto* layout = new QVBoxLayout(window_->contentContainer());
    layout->setContentsMargins(0, 0, 0, 0);
    // The window's frame follows the content only when told to (sizeToFitContent).
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    window_->center();
}

// The view goes first: it works with the guide.
WelcomeWindowController::~WelcomeWindowController() {
    window_->setDelegate(nullptr);
    dismantle();
}

void WelcomeWindowController::show(MenuBarController* controller) {
    if (!window_->isVisible()) {
        present(controller);
    }
    platform_.application.activate();
    window_->makeKeyAndOrderFront();
    window_->orderFrontRegardless();
}

void WelcomeWindowController::present(MenuBarController* controller) {
    dismantle();
    guide_ = std::make_unique<WelcomeGuide>(platform_, controller);
    view_ = new WelcomeView(platform_, *guide_, preferences_, window_->contentContainer());
    window_->contentContainer()->layout()->addWidget(view_);
    view_->setFocus();
    // Closing goes through the weak reference: the buttons' owner may be gone.
    const auto close = [weak = weak_.getWeakPtr()] {
        if (weak) {
            weak->window_->close();
        }
    };
    viewRequests_.push_back(view_->doneRequested().connect(close));
    viewRequests_.push_back(view_->settingsRequested().connect([this, close] {
        close();
        settingsRequested_.emit();
    }));
    viewRequests_.push_back(view_->contentChanged().connect([this] { window_->sizeToFitContent(); }));
    window_->sizeToFitContent();
    window_->center();
}

// What ran for the guide on screen stops; its widgets go on the next turn,
// since the click that closed the window may still be running in one of them.
void WelcomeWindowController::windowWillClose() {
    platform_.runLoop.post([weak = weak_.getWeakPtr()] {
        if (weak && !weak->window_->isVisible()) {
            weak->dismantle();
        }
    });
}

void WelcomeWindowController::dismantle() {
    viewRequests_.clear();
    delete view_;
    view_ = nullptr;
    guide_.reset();
}

} // namespace barlo
