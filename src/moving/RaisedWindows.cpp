#include "moving/RaisedWindows.h"

namespace barlo {

RaisedWindows RaisedWindows::raise(const WindowServer& windows) {
    RaisedWindows raised;
    for (const std::shared_ptr<Window>& window : windows.windows()) {
        if (window->isKeyWindow()) {
            raised.key_ = window;
        }
        const std::string identifier = window->identifier();
        if (window->isVisible() && (identifier == settingsWindowIdentifier || identifier == welcomeWindowIdentifier)) {
            raised.raised_.emplace_back(window, window->level());
            window->setLevel(WindowLevel::floating);
        }
    }
    return raised;
}

void RaisedWindows::putBack(Application& application) const {
    if (raised_.empty()) {
        return;
    }
    application.activate();
    // Levels first: a new level brings a window to the front of it, which
    // would put another window in front of the key one.
    for (const auto& [window, level] : raised_) {
        window->setLevel(level);
    }
    if (key_ && key_->isVisible()) {
        key_->makeKeyAndOrderFront();
    }
}

} // namespace barlo
