#include "platform/sim/SimMac.h"

#include "platform/sim/SimBarloProcess.h"
#include "platform/sim/VirtualBackgroundExecutor.h"
#include "platform/sim/VirtualRunLoop.h"

namespace barlo::sim {

std::unique_ptr<SimMac> SimMac::onVirtualTime(std::filesystem::path home) {
    return std::make_unique<SimMac>(
        std::make_unique<VirtualRunLoop>(),
        [](RunLoop& loop) { return std::make_unique<VirtualBackgroundExecutor>(loop); }, std::move(home));
}

SimMac::SimMac(std::unique_ptr<ScheduledRunLoop> loop,
               std::function<std::unique_ptr<BackgroundExecutor>(RunLoop&)> makeExecutor, std::filesystem::path home)
    : loop_(std::move(loop)), executor_(makeExecutor(*loop_)), home_(std::move(home)), log_(*loop_),
      preferences_(home_, log_) {}

SimMac::~SimMac() = default;

VirtualRunLoop* SimMac::virtualRunLoop() { return dynamic_cast<VirtualRunLoop*>(loop_.get()); }

std::unique_ptr<SimBarloProcess> SimMac::launchBarlo() { return std::make_unique<SimBarloProcess>(*this); }

} // namespace barlo::sim
