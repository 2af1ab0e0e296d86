// The desktop on a real X server (Xvfb): the window opens, a click sent
// through the X server lands on Barlo's divider, and the window shows what
// it did. Runs on real time, as a person would use it.
#include "desktop/Desktop.h"
#include "desktop/window/ScreenView.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/menubar/MenuBarPicture.h"
#include "platform/sim/processes/AppIcon.h"
#include "platform/sim/system/SimLog.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace barlo::desktop {
namespace {

constexpr int patience = 10000; // ms; Xvfb on a busy machine can be slow

std::optional<Rect> itemFrame(sim::SimMac& mac, const std::string& bundle) {
    const sim::SimApplication* app = mac.applications().firstWithBundleIdentifier(bundle);
    const auto extras = app ? mac.menuBar().statusArea().extrasOf(app->pid) : std::vector<sim::StatusArea::Placement>{};
    return extras.empty() ? std::nullopt : std::optional(extras.front().frame);
}

QRgb iconCentre(const std::string& bundle) {
    const PixelImage icon = sim::appIcon(bundle);
    return icon.pixels[static_cast<std::size_t>(icon.height / 2 * icon.width + icon.width / 2)];
}

std::optional<Rect> dividerFrame(sim::SimMac& mac) {
    const sim::StatusArea& area = mac.menuBar().statusArea();
    for (const int id : area.order()) {
        const sim::StatusAreaEntry* entry = area.entry(id);
        if (entry && entry->title == "Barlo divider") {
            if (const auto placement = area.placement(id)) {
                return placement->frame;
            }
        }
    }
    return std::nullopt;
}

// What the machine shows and logged, for a failure's message.
std::string report(sim::SimMac& mac) {
    std::string text = "\n" + describeMenuBar(mac.menuBar()) + "\n";
    for (const sim::LogEntry& entry : mac.log().entries()) {
        text += sim::logLine(entry) + "\n";
    }
    return text;
}

// A click made by the X server itself, as a mouse would.
void xClick(QPoint global) {
    const int status = QProcess::execute(
        "xdotool", {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()), "click", "1"});
    ASSERT_EQ(status, 0) << "xdotool failed";
}

QImage grab(Desktop& desktop) {
    return desktop.window().screen().screen()->grabWindow(desktop.window().winId()).toImage();
}

TEST(DesktopSmoke, AClickThroughTheXServerOnTheDividerTogglesTheHiddenSection) {
    Desktop desktop;
    desktop.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop.window(), patience));

    // Barlo calibrates and collapses at its first launch: Notes, left of the
    // divider, is off the screen.
    constexpr const char* hiddenApp = "com.example.notes";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return report(desktop.mac()).find("hidden: separator width") != std::string::npos; }, patience))
        << "the hidden section did not collapse at launch" << report(desktop.mac());
    ASSERT_LE(itemFrame(desktop.mac(), hiddenApp)->maxX(), 0);
    ASSERT_TRUE(dividerFrame(desktop.mac()));
    const double collapsedWidth = dividerFrame(desktop.mac())->size.width;

    // Click the divider's right end, where its glyph stands.
    const Rect frame = *dividerFrame(desktop.mac());
    const QPoint onDivider(int(frame.maxX()) - 6, int(frame.midY()));
    xClick(desktop.window().screen().mapToGlobal(onDivider));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dividerFrame(desktop.mac()) && dividerFrame(desktop.mac())->size.width != collapsedWidth; },
        patience))
        << "the divider did not change after the click" << report(desktop.mac());

    // The window, as the X server shows it, has Notes's icon back in the menu bar.
    const Rect notes = *itemFrame(desktop.mac(), hiddenApp);
    ASSERT_GT(notes.minX(), 0);
    const QPoint notesCentre =
        desktop.window().screen().mapTo(&desktop.window(), QPoint(int(notes.midX()), int(notes.midY())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return grab(desktop).pixel(notesCentre) == iconCentre(hiddenApp); }, patience))
        << "the window does not show the revealed icon";
    const QString path = QString::fromLocal8Bit(qgetenv("BARLO_SMOKE_SCREENSHOT"));
    if (!path.isEmpty()) {
        QTest::qWait(1000); // the strip refreshes a few times a second
        grab(desktop).save(path);
    }
}

} // namespace
} // namespace barlo::desktop

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
