#pragma once

#include "platform/BackgroundExecutor.h"
#include "platform/ScheduledRunLoop.h"
#include "platform/sim/PreferencesFolder.h"
#include "platform/sim/SimBundleInfo.h"
#include "platform/sim/SimLog.h"
#include "platform/sim/SimLoginItems.h"
#include "platform/sim/SimMacOnly.h"

#include <filesystem>
#include <memory>

namespace barlo::sim {

class SimBarloProcess;
class VirtualRunLoop;

// The simulated Mac: one object owns the whole machine. Tests, the script
// runner and the desktop drive it from outside as the user and as the rest
// of the system; each Barlo process reaches it through the platform
// interfaces of a SimBarloProcess.
class SimMac {
public:
    static constexpr const char* barloDomain = "com.quillfen.Barlo";

    // A machine on virtual time, with its home folder at `home` (created when missing).
    static std::unique_ptr<SimMac> onVirtualTime(std::filesystem::path home);
    SimMac(std::unique_ptr<ScheduledRunLoop> loop,
           std::function<std::unique_ptr<BackgroundExecutor>(RunLoop&)> makeExecutor, std::filesystem::path home);
    ~SimMac();
    SimMac(const SimMac&) = delete;
    SimMac& operator=(const SimMac&) = delete;

    ScheduledRunLoop& runLoop() { return *loop_; }
    // The loop as the tests drive it; null on real time.
    VirtualRunLoop* virtualRunLoop();
    BackgroundExecutor& background() { return *executor_; }
    const std::filesystem::path& home() const { return home_; }

    SimLog& log() { return log_; }
    PreferencesFolder& preferences() { return preferences_; }
    SimLoginItems& loginItems() { return loginItems_; }
    SimBundleInfo& bundle() { return bundle_; }

    // A new Barlo process on this machine: fresh in-memory state, the same
    // files. The process object lives until the returned object is destroyed.
    std::unique_ptr<SimBarloProcess> launchBarlo();

private:
    std::unique_ptr<ScheduledRunLoop> loop_;
    std::unique_ptr<BackgroundExecutor> executor_;
    std::filesystem::path home_;
    SimLog log_;
    PreferencesFolder preferences_;
    SimLoginItems loginItems_;
    SimBundleInfo bundle_;
};

} // namespace barlo::sim
