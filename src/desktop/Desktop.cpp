#include "desktop/Desktop.h"

#include "platform/core/ThreadBackgroundExecutor.h"
#include "platform/qt/QtRunLoop.h"
#include "platform/sim/presets/LaptopPreset.h"
#include "platform/sim/accessibility/SimAccessibilityServer.h"

#include <QApplication>

#include <unistd.h>

namespace barlo::desktop {

Desktop::Desktop()
    : home_(std::filesystem::temp_directory_path() / ("barlo-desktop-" + std::to_string(::getpid()))),
      mac_(std::make_unique<sim::SimMac>(
          std::make_unique<QtRunLoop>(),
          [](RunLoop& loop) { return std::make_unique<ThreadBackgroundExecutor>(loop); }, home_)) {
    sim::installLaptopPreset(*mac_);
    // As if the person had granted access on an earlier day; the strip takes it back.
    mac_->accessibility().setTrusted(true);
    mac_->setBarloLauncher([this] { barlo_.launch(*mac_); });
    barlo_.launch(*mac_);
    window_ = std::make_unique<DesktopWindow>(*mac_);
}

Desktop::~Desktop() {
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
