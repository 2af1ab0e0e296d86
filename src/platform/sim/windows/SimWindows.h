#pragma once

#include "platform/Windows.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/windows/SimWindow.h"
#include "platform/sim/windows/SimWindowServer.h"

#include <memory>
#include <sys/types.h>
#include <vector>

namespace barlo::sim {

// The window server as one Barlo process sees it: its windows, in the order
// it created them, less those released. Activating the application (given
// as `activated`) makes the process active. Its windows leave when it ends.
class SimWindows final : public WindowServer {
public:
    SimWindows(SimWindowServer& server, pid_t pid, const Signal<>& activated);
    ~SimWindows() override;
    SimWindows(const SimWindows&) = delete;
    SimWindows& operator=(const SimWindows&) = delete;

    std::shared_ptr<Window> createWindow(const Rect& contentRect, std::uint64_t styleMask) override;
    std::shared_ptr<Window> createPanel(const Rect& contentRect, std::uint64_t styleMask) override;
    std::vector<std::shared_ptr<Window>> windows() const override;

private:
    std::shared_ptr<Window> create(const Rect& contentRect, std::uint64_t styleMask, bool panel);

    SimWindowServer& server_;
    pid_t pid_;
    std::vector<std::weak_ptr<SimWindow>> windows_;
    Subscription activated_;
};

} // namespace barlo::sim
