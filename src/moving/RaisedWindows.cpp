#include "moving/RaisedWindows.h"

namespace barlo {

RaisedWindows RaisedWindows::raise(const WindowServer& windows) {
    RaisedWindows raised;
    for (const std::shared_ptr<Window>& window : windows.windows()) {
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
    raised_.front().first->makeKeyAndOrderFront();
    for (const auto& [window, level] : raised_) {
        window->setLevel(level);
    }
}

} // namespace barlo
