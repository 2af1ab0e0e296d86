/*
 * Runs one simulated Mac in a Qt window on the real event loop until the window closes, then
 * deletes the machine's temporary home folder.
 */
#include "desktop/DesktopApp.h"

#include "desktop/window/DesktopWindow.h"
#include "platform/ThreadBackgroundExecutor.h"
#include "platform/qt/QtRunLoop.h"
#include "platform/sim/LaptopPreset.h"
#include "platform/sim/SimMac.h"

#include <QApplication>

#include <filesystem>

#include <unistd.h>

namespace barlo::desktop {

int runDesktop() {
    // The process id in the folder name gives each running desktop its own home.
    const auto home = std::filesystem::temp_directory_path() / ("barlo-desktop-" + std::to_string(::getpid()));
    int status = 0;
    {
        sim::SimMac mac(
            std::make_unique<QtRunLoop>(),
            [](RunLoop& loop) { return std::make_unique<ThreadBackgroundExecutor>(loop); }, home);
        sim::installLaptopPreset(mac);
        DesktopWindow window(mac);
        window.show();
        status = QApplication::exec();
    }
    // The inner block has already destroyed the window and machine before their home is removed; a
    // failed removal is ignored and leaves the exit status unchanged.
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return status;
}

} // namespace barlo::desktop
