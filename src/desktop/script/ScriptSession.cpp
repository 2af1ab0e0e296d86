#include "desktop/script/ScriptSession.h"

#include "desktop/script/ScriptArguments.h"
#include "platform/core/ThreadBackgroundExecutor.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/qt/QtRunLoop.h"
#include "platform/sim/input/SimInput.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/presets/LaptopPreset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <unistd.h>

namespace barlo::script {

namespace {

std::filesystem::path freshHome() {
    static int counter = 0;
    auto home = std::filesystem::temp_directory_path() /
                ("barlo-script-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(home);
    return home;
}

void removeHome(const std::filesystem::path& home) {
    if (!home.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
}

// The real loop hands Qt its posted events between jobs: queued signals such
// as a scroll area's showing or hiding of its scroll bars, which it decides
// after its content has settled. On virtual time they are handed over once
// the loop has run, and what they set off runs in turn.
// Qt frees a widget deleted "later" outside any event loop only when asked
// for deferred deletes by name; otherwise every rebuilt row would live on
// until the session ends.
void deliverPostedEvents(VirtualRunLoop& loop) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    loop.runUntilIdle();
}

} // namespace

ScriptSession::ScriptSession(ScriptTiming timing) : timing_(timing) {}

ScriptSession::~ScriptSession() {
    barlo_.quit();
    mac_.reset();
    removeHome(home_);
}

void ScriptSession::startMachine(const std::string& preset) {
    if (preset != "bare" && preset != "laptop") {
        throw ScriptFailure("unknown machine \"" + preset + "\": use bare or laptop");
    }
    barlo_.quit();
    mac_.reset();
    removeHome(home_);
    home_ = freshHome();
    if (timing_ == ScriptTiming::virtualTime) {
        mac_ = sim::SimMac::onVirtualTime(home_);
    } else {
        mac_ = std::make_unique<sim::SimMac>(
            std::make_unique<QtRunLoop>(),
            [](RunLoop& loop) { return std::make_unique<ThreadBackgroundExecutor>(loop); }, home_);
    }
    if (preset == "bare") {
        sim::installBarePreset(*mac_);
    } else {
        sim::installLaptopPreset(*mac_);
    }
    // Barlo is installed and has never run: the system starts it for a
    // barlo:// URL or a shortcut action, as it would `barlo launch`.
    mac_->setBarloLauncher([this] { launchBarlo(); });
    logMark_ = 0;
}

sim::SimMac& ScriptSession::mac() {
    if (!mac_) {
        throw ScriptFailure("no machine yet: start the script with `machine bare` or `machine laptop`");
    }
    return *mac_;
}

void ScriptSession::wait(Duration duration) {
    sim::SimMac& machine = mac();
    if (VirtualRunLoop* loop = machine.virtualRunLoop()) {
        loop->fastForwardBy(duration);
        deliverPostedEvents(*loop);
        return;
    }
    // processEvents returns at once when nothing is pending; a timer at the end
    // keeps the thread asleep in WaitForMoreEvents instead of spinning.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(duration);
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    end.start(milliseconds);
    while (elapsed.elapsed() < milliseconds.count()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void ScriptSession::settle() {
    sim::SimMac& machine = mac();
    if (VirtualRunLoop* loop = machine.virtualRunLoop()) {
        loop->runUntilIdle();
        deliverPostedEvents(*loop);
        return;
    }
    // Each queued event leaves on its own turn of the loop.
    while (machine.input().hasQueuedEvents()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    QCoreApplication::processEvents();
}

void ScriptSession::launchBarlo() { barlo_.launch(mac()); }

void ScriptSession::quitBarlo() { barlo_.quit(); }

void ScriptSession::markLog() { logMark_ = mac().log().entries().size(); }

} // namespace barlo::script
