/*
 * Gives one process its own view of the shared window server: windows and panels are made by
 * SimWindowServer under this pid and kept here only as weak references, in creation order. The
 * process becomes active whenever `activated` fires.
 */
#include "platform/sim/windows/SimWindows.h"

namespace barlo::sim {

SimWindows::SimWindows(SimWindowServer& server, pid_t pid, const Signal<>& activated) : server_(server), pid_(pid) {
    activated_ = activated.connect([this] { server_.activate(pid_); });
}

SimWindows::~SimWindows() { server_.removeWindowsOf(pid_); }

std::shared_ptr<Window> SimWindows::createWindow(const Rect& contentRect, std::uint64_t styleMask) {
    return create(contentRect, styleMask, false);
}

std::shared_ptr<Window> SimWindows::createPanel(const Rect& contentRect, std::uint64_t styleMask) {
    return create(contentRect, styleMask, true);
}

std::vector<std::shared_ptr<Window>> SimWindows::windows() const {
    std::vector<std::shared_ptr<Window>> listed;
    for (const auto& held : windows_) {
        if (auto window = held.lock(); window && window->isAttached()) {
            listed.push_back(std::move(window));
        }
    }
    return listed;
}

std::shared_ptr<Window> SimWindows::create(const Rect& contentRect, std::uint64_t styleMask, bool panel) {
    auto window = server_.create(pid_, contentRect, styleMask, panel);
    // Expired entries are pruned only here, on each creation, so the list does not grow with
    // released windows; windows() skips them anyway.
    std::erase_if(windows_, [](const std::weak_ptr<SimWindow>& held) { return held.expired(); });
    windows_.push_back(window);
    return window;
}

} // namespace barlo::sim
