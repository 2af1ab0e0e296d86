#pragma once

#include "platform/sim/SimMac.h"
#include "running/RunningBarlo.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace barlo::script {

enum class ScriptTiming { virtualTime, realTime };

// The world a scenario acts on: the simulated Mac, its home folder and the
// running Barlo process. Commands reach everything through it.
class ScriptSession {
public:
    explicit ScriptSession(ScriptTiming timing);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    // A fresh machine from a preset, with a fresh home folder.
    void startMachine(const std::string& preset);
    // The machine; a failure when the script has not started one.
    sim::SimMac& mac();
    // Lets `duration` pass: everything that falls due runs.
    void wait(Duration duration);
    // The running Barlo process; null while none runs.
    BarloProcess* barlo() { return barlo_.process(); }
    // Starts Barlo through its process entry as a new process on the machine,
    // ending the one that runs; it finishes launching on the loop.
    void launchBarlo();
    // Ends the running Barlo process, if any.
    void quitBarlo();
    // Lets what the user just did reach its targets, with what it sets off
    // at once; no time passes on the virtual clock.
    void settle();

    // Log entries before this index are outside the current check window.
    std::size_t logMark() const { return logMark_; }
    void markLog();

private:
    ScriptTiming timing_;
    std::filesystem::path home_;
    std::unique_ptr<sim::SimMac> mac_;
    // Barlo's services on the machine and the process using them; both go before the machine.
    RunningBarlo barlo_;
    std::size_t logMark_ = 0;
};

} // namespace barlo::script
