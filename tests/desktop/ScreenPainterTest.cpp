/*
 * Checks that a screenshot painted from the simulated machine shows what the machine holds: app
 * status items at their laid-out frames and nowhere once overflowed, widgets placed in a status
 * item's button, opaque windows once ordered front, scroll-clipped text, the menu bar's
 * appearance, pop-up menu rows with images, and the cursor. Every test starts from the bare preset
 * that the fixture installs. It changes the machine, paints a new QImage and then either samples
 * single pixels or counts pixels of a known colour inside a rectangle. Tests take a new shot after
 * each change they check, since a shot is a one-off image.
 */
#include "desktop/painter/ScreenPainter.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/input/SimInput.h"
#include "platform/sim/menubar/SimStatusBar.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/processes/AppIcon.h"
#include "platform/sim/windows/SimMenus.h"
#include "platform/sim/windows/SimWindow.h"
#include "support/SimMacFixture.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace barlo::desktop {
namespace {

// The same identifier launches the app and feeds sim::appIcon, so the expected colour comes from
// the very icon the launched app gets.
constexpr const char* bundle = "com.example.notes";

class ScreenPainterTest : public testing::SimMacFixture {
protected:
    // Installed in the constructor, so every test body starts on the bare machine's screens and
    // menu bar.
    ScreenPainterTest() { sim::installBarePreset(*mac); }

    // Builds a ScreenPainter over the machine on every call and returns its image.
    QImage screenshot() { return ScreenPainter(*mac).paint(); }

    // The colour at the middle of the app's icon, as the painter must show it.
    static QRgb iconColour() {
        const PixelImage icon = sim::appIcon(bundle);
        const auto width = static_cast<std::size_t>(icon.width);
        const auto height = static_cast<std::size_t>(icon.height);
        // Row-major index of the middle pixel, in integer arithmetic: for a 16x16 icon this is 8 *
        // 16 + 8 = 136.
        return icon.pixels[height / 2 * width + width / 2];
    }

    std::optional<Rect> frameOf(int id) {
        const auto placement = mac->menuBar().statusArea().placement(id);
        // No placement gives nullopt; callers dereference the result only where the item is
        // expected to be laid out.
        return placement ? std::optional(placement->frame) : std::nullopt;
    }

    // Launches an app with one untitled status item 22 points long and returns that item's id.
    int launchNotes() {
        const pid_t pid = mac->launchApplication({.bundleIdentifier = bundle, .localizedName = "Notes"},
                                                 {{.title = "", .length = 22}});
        return mac->menuBar().statusArea().extrasOf(pid).front().id;
    }

    // QRect's right() and bottom() are inclusive, hence the <= bounds; QRect(0, 0, w, h) visits
    // exactly w * h pixels.
    static int countOf(const QImage& image, QRgb colour, QRect area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += image.pixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(ScreenPainterTest, AnAppsItemStandsWhereTheMenuBarLaysItOutAndGoesWhenItOverflows) {
    const int id = launchNotes();
    const Rect frame = *frameOf(id);
    QImage shot = screenshot();
    // The status bar strip across the whole shot, statusBarThickness pixels tall from the top.
    const QRect strip(0, 0, shot.width(), int(sim::SimScreens::statusBarThickness));
    EXPECT_EQ(shot.pixel(int(frame.midX()), int(frame.midY())), iconColour());
    // Only inside the item's frame.
    const QRect itemArea(int(frame.minX()), int(frame.minY()), int(frame.size.width), int(frame.size.height));
    // Equal counts over the strip and over the frame mean the icon colour is painted nowhere in
    // the strip outside the item.
    EXPECT_EQ(countOf(shot, iconColour(), strip), countOf(shot, iconColour(), itemArea));

    // A long item right of it pushes it into the overflow: it is nowhere on
    // screen. The long item still fits, so that expanded, the overflowed
    // items stand at the right end, clear of the menus.
    const pid_t wide =
        mac->launchApplication({.bundleIdentifier = "com.example.wide", .localizedName = "Wide"}, {{.length = 1000}});
    sim::StatusArea& area = mac->menuBar().statusArea();
    // An index equal to the order's size moves the wide item to the last position.
    area.moveItem(area.extrasOf(wide).front().id, area.order().size());
    // An overflowed item is laid out wholly left of x = 0; the checks below are meaningless unless
    // that holds, so this asserts.
    ASSERT_LT(frameOf(id)->maxX(), 0);
    shot = screenshot();
    // Counts over the whole shot, not just the strip, so the item must be drawn nowhere at all.
    EXPECT_EQ(countOf(shot, iconColour(), QRect(0, 0, shot.width(), shot.height())), 0);

    // The expanded overflow shows it again where the menu bar now puts it.
    mac->menuBar().statusArea().setOverflowExpanded(true);
    // The frame is read again because expanding the overflow changes where the item is laid out.
    const Rect expanded = *frameOf(id);
    ASSERT_GT(expanded.minX(), 0);
    EXPECT_EQ(screenshot().pixel(int(expanded.midX()), int(expanded.midY())), iconColour());
}

TEST_F(ScreenPainterTest, BarlosItemShowsTheWidgetsOfItsButton) {
    const auto item = services().platform().statusBar.statusItem(40);
    // The swatch spans x 20 to 39 and y 4 to 19 inside the button, so offset 30 at row 12 falls on
    // it and offset 10 falls left of it.
    auto* swatch = new QWidget(item->button().container());
    swatch->setGeometry(20, 4, 20, 16);
    swatch->setAutoFillBackground(true);
    swatch->setStyleSheet("background: #12ab34");
    swatch->show(); // added to a container already shown, as to a window on screen
    // Takes the first item in the status area's order as the frame of the item just created.
    const auto placement = mac->menuBar().statusArea().placement(mac->menuBar().statusArea().order().front());
    ASSERT_TRUE(placement);
    const QImage shot = screenshot();
    EXPECT_EQ(shot.pixel(int(placement->frame.minX()) + 30, 12), qRgb(0x12, 0xab, 0x34));
    EXPECT_NE(shot.pixel(int(placement->frame.minX()) + 10, 12), qRgb(0x12, 0xab, 0x34));
}

TEST_F(ScreenPainterTest, VisibleOpaqueWindowsShowTheirContentAndTransparentOnesNothing) {
    const auto window = services().platform().windows.createWindow({{300, 300}, {200, 100}}, 0);
    auto* swatch = new QWidget(window->contentContainer());
    swatch->setGeometry(0, 0, 200, 100);
    swatch->setAutoFillBackground(true);
    swatch->setStyleSheet("background: #c01020");
    // Window frames use a bottom-left origin while the shot is top-left: the window's top edge is
    // 300 + 100 = 400 up from the bottom. On a screen 1080 high, top is 680 and middle is (400,
    // 730).
    const double top = mac->screens().primary()->frame.maxY() - 400;
    const QPoint middle(400, int(top) + 50);

    // A created window is not painted until it is ordered front.
    EXPECT_NE(screenshot().pixel(middle), qRgb(0xc0, 0x10, 0x20)); // not yet ordered front
    window->orderFrontRegardless();
    EXPECT_EQ(screenshot().pixel(middle), qRgb(0xc0, 0x10, 0x20));
    // An alpha of 0 leaves the window ordered front but paints nothing of it.
    window->setAlphaValue(0);
    EXPECT_NE(screenshot().pixel(middle), qRgb(0xc0, 0x10, 0x20));
}

// A label scrolled partly out of its scroll area, as a chip out of its strip,
// on a window clipped to its rounded shape: its text shows inside the area only.
TEST_F(ScreenPainterTest, TextScrolledOutOfAScrollAreaDoesNotShow) {
    const auto window = services().platform().windows.createWindow({{300, 300}, {200, 100}}, 0);
    auto* strip = new QScrollArea(window->contentContainer());
    strip->setFrameShape(QFrame::NoFrame);
    strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Inside a window at x 300, the area covers shot columns 320 to 379 and rows top + 20 to top +
    // 59.
    strip->setGeometry(20, 20, 60, 40);
    auto* label = new QLabel(QString(20, QChar('W')));
    label->setStyleSheet("color: #c01020; font-size: 30px");
    strip->setWidget(label);
    // Twenty 30-pixel W's are far wider than 60 points; scrolling by 120 leaves text both left and
    // right of the visible part.
    strip->horizontalScrollBar()->setValue(120);
    window->orderFrontRegardless();

    const QImage shot = screenshot();
    const int top = int(mac->screens().primary()->frame.maxY()) - 400;
    const QRgb red = qRgb(0xc0, 0x10, 0x20);
    EXPECT_GT(countOf(shot, red, QRect(320, top + 20, 60, 40)), 0);
    // These bands, 300 to 319 and 380 to 499, are the window's columns on either side of the
    // scroll area, across all 100 of its rows.
    EXPECT_EQ(countOf(shot, red, QRect(300, top, 20, 100)), 0) << "left of the area";
    EXPECT_EQ(countOf(shot, red, QRect(380, top, 120, 100)), 0) << "right of the area";
}

TEST_F(ScreenPainterTest, TheMenuBarFollowsTheAppearance) {
    // qGray reduces the pixel at (700, 3), inside the menu bar, to a level from 0 (black) to 255
    // (white).
    const auto lightness = [this] { return qGray(screenshot().pixel(700, 3)); };
    // Measured before the switch, so the later check against 200 tests the light appearance.
    const int light = lightness();
    mac->appearance().set(Appearance::dark);
    EXPECT_GT(light, 200);
    EXPECT_LT(lightness(), 80);
}

TEST_F(ScreenPainterTest, AMenuRowShowsItsImageBeforeItsTitle) {
    constexpr QRgb swatch = 0xff12ab34;
    auto menu = std::make_shared<Menu>();
    // The section header takes the first row, so the row with the image is the second, one
    // rowHeight below topLeft.
    menu->addItem(MenuItem::sectionHeader("Hidden"));
    MenuItem row{.title = "Notes",
                 .image = PixelImage{.width = 16, .height = 16, .pixels = std::vector<std::uint32_t>(256, swatch)}};
    menu->addItem(std::move(row));
    menu->addItem("Quit", [] {});
    const Point topLeft{600, 30};
    // The menu is popped up at the screens' flipped form of topLeft, while the shot is sampled at
    // topLeft's own coordinates.
    services().platform().menus.popUpMenu(menu, mac->screens().flipped(topLeft));

    const QImage shot = screenshot();
    const double secondRow = topLeft.y + sim::SimMenus::rowHeight;
    const QRect imageArea(int(topLeft.x), int(secondRow), 60, int(sim::SimMenus::rowHeight));
    // Exactly 256 swatch pixels in the row's first 60 points means the 16x16 image is drawn whole,
    // at its own size, before the title.
    EXPECT_EQ(countOf(shot, swatch, imageArea), 16 * 16) << "the whole image, within its row's first 60 points";
    // The same count over the whole shot means the image is drawn only once.
    EXPECT_EQ(countOf(shot, swatch, QRect(0, 0, shot.width(), shot.height())), 16 * 16);
}

TEST_F(ScreenPainterTest, TheCursorIsDrawnAtThePointerUnlessHidden) {
    mac->input().pointer().moveTo({700, 500});
    // (701, 505) lies a little right of and below the pointer, and the test expects it to be black
    // with the cursor shown.
    EXPECT_EQ(screenshot().pixel(701, 505), qRgb(0, 0, 0));
    mac->input().pointer().hideCursor();
    // Once the cursor is hidden, that pixel must no longer be black.
    EXPECT_NE(screenshot().pixel(701, 505), qRgb(0, 0, 0));
}

} // namespace
} // namespace barlo::desktop
