/*
 * Assembles the simulated machine and wires together the parts that depend on each other. The loop
 * and executor come first, because the log, the preferences and many members take the loop.
 * Changes in the window server are republished to accessibility.
 */
#include "platform/sim/SimMac.h"

#include "platform/core/VirtualBackgroundExecutor.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/processes/SimBarloProcess.h"

namespace barlo::sim {

// The executor factory receives the loop, so background work is scheduled on the same virtual
// clock.
std::unique_ptr<SimMac> SimMac::onVirtualTime(std::filesystem::path home) {
    return std::make_unique<SimMac>(
        std::make_unique<VirtualRunLoop>(),
        [](RunLoop& loop) { return std::make_unique<VirtualBackgroundExecutor>(loop); }, std::move(home));
}

// loop_ must be initialised before executor_, log_ and every member whose default initialiser
// dereferences it; declaring it first in the class ensures this.
SimMac::SimMac(std::unique_ptr<ScheduledRunLoop> loop,
               std::function<std::unique_ptr<BackgroundExecutor>(RunLoop&)> makeExecutor, std::filesystem::path home)
    : loop_(std::move(loop)), executor_(makeExecutor(*loop_)), home_(std::move(home)), log_(*loop_),
      preferences_(home_, log_) {
    // The subscription member scopes the connection to the machine's lifetime.
    windowsChanged_ = windowServer_.changed().connect([this] { publishWindows(); });
}

SimMac::~SimMac() = default;

// dynamic_cast gives null when the loop is some other kind of ScheduledRunLoop.
VirtualRunLoop* SimMac::virtualRunLoop() { return dynamic_cast<VirtualRunLoop*>(loop_.get()); }

std::unique_ptr<SimBarloProcess> SimMac::launchBarlo() { return std::make_unique<SimBarloProcess>(*this); }

// Accessibility finds windows by what the window server shows.
void SimMac::publishWindows() {
    std::vector<AccessibilitySnapshot::Window> frontToBack;
    for (const SimWindow* window : windowServer_.orderedWindows()) {
        // Windows keep the window server's front-to-back order, and each frame is converted with
        // screens_.flipped.
        frontToBack.push_back({window->id(), window->pid(), screens_.flipped(window->frame())});
    }
    accessibility_.setWindows(std::move(frontToBack));
}

// Each item is stamped with the new pid before it enters the status area, so the caller need not
// know the pid beforehand. Items are added in the order given.
pid_t SimMac::launchApplication(SimApplication app, std::vector<StatusAreaEntry> items) {
    const pid_t pid = applications_.launch(std::move(app));
    for (StatusAreaEntry& item : items) {
        item.pid = pid;
        menuBar_.statusArea().add(std::move(item));
    }
    return pid;
}

} // namespace barlo::sim
