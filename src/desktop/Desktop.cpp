#include "desktop/Desktop.h"

#include "platform/core/ThreadBackgroundExecutor.h"
#include "platform/qt/QtRunLoop.h"
#include "platform/sim/accessibility/SimAccessibilityServer.h"
#include "platform/sim/presets/LaptopPreset.h"
#include "settings/Hotkey.h"

#include <QApplication>
#include <QTimer>

#include <unistd.h>

namespace barlo::desktop {

Desktop::Desktop() {
    makeMachine();
    // As if the person had granted access on an earlier day; the strip takes it back.
    mac_->accessibility().setTrusted(true);
    setUpAsUsedBefore();
    barlo_.launch(*mac_);
    showWindow();
}

void Desktop::makeMachine() {
    home_ = std::filesystem::temp_directory_path() /
            ("barlo-desktop-" + std::to_string(::getpid()) + "-" + std::to_string(++machines_));
    mac_ = std::make_unique<sim::SimMac>(
        std::make_unique<QtRunLoop>(), [](RunLoop& loop) { return std::make_unique<ThreadBackgroundExecutor>(loop); },
        home_);
    sim::installLaptopPreset(*mac_);
    // A laptop has a battery; this one is on its charger.
    mac_->powerSources().setInternalBattery({.currentCapacity = 80});
    mac_->setBarloLauncher([this] { barlo_.launch(*mac_); });
}

void Desktop::showWindow() {
    window_ = std::make_unique<DesktopWindow>(*mac_, barlo_);
    // After the click that asked has returned: the window goes with its button.
    startOverRequests_ =
        window_->startOverRequested().connect([this] { QTimer::singleShot(0, [this] { startOver(); }); });
}

// The window keeps its place on the person's screen.
void Desktop::startOver() {
    const QRect geometry = window_->geometry();
    dropMachine();
    makeMachine();
    showWindow();
    window_->setGeometry(geometry);
    window_->show();
}

// As if the person had chosen them in the settings: the two suggested
// hotkeys, and revealing for low battery and network changes, so that the
// keyboard and the strip's battery and network controls show them at once;
// and as if Barlo had run before, so that the welcome guide stays away.
void Desktop::setUpAsUsedBefore() {
    PropertyDictionary settings = mac_->preferences().read(sim::SimMac::barloDomain);
    constexpr std::uint64_t controlOptionCommand = 0x1C0000;
    settings.insert_or_assign("toggleHotkey", Hotkey{.keyCode = 46, .modifiers = controlOptionCommand}.encoded());
    settings.insert_or_assign("searchHotkey", Hotkey{.keyCode = 3, .modifiers = controlOptionCommand}.encoded());
    settings.insert_or_assign("showOnLowBattery", true);
    settings.insert_or_assign("showOnNetworkChange", true);
    settings.insert_or_assign("welcomeShown", true);
    mac_->preferences().write(sim::SimMac::barloDomain, settings);
}

Desktop::~Desktop() { dropMachine(); }

// The window and Barlo go before the machine, and its home with it.
void Desktop::dropMachine() {
    startOverRequests_.reset();
    window_.reset();
    barlo_.quit();
    mac_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
}

int runDesktop() {
    Desktop desktop;
    desktop.window().show();
    return QApplication::exec();
}

} // namespace barlo::desktop
