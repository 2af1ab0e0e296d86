/*
 * Composes the simulated primary screen back to front in one pass. Each layer's painter is built
 * afresh with the palette of the current appearance, so an appearance change shows on the next
 * paint. The argument-free paint allocates an image the screen's size and draws into it;
 * paintOtherScreen gives other screens only the background and a bare menu bar.
 */
#include "desktop/painter/ScreenPainter.h"

#include "desktop/painter/MenuBarPainter.h"
#include "desktop/painter/OpenMenuPainter.h"
#include "desktop/painter/ScreenPalette.h"
#include "desktop/painter/WindowPainter.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/input/SimInput.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace barlo::desktop {

namespace {

// The arrow cursor with its tip at the origin.
QPainterPath arrowCursor() {
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 17);
    arrow.lineTo(4.5, 13);
    arrow.lineTo(7.5, 19.5);
    arrow.lineTo(10, 18.5);
    arrow.lineTo(7, 12);
    arrow.lineTo(12, 12);
    arrow.closeSubpath();
    return arrow;
}

// Asleep, the display is all but dark.
const QColor sleepDimming(0, 0, 0, 190);

void paintDesktop(QPainter& painter, const QRectF& area, const ScreenPalette& palette) {
    // The gradient is anchored to the area's own top and bottom, so each screen gets the full
    // blend wherever it sits.
    QLinearGradient desktop(area.topLeft(), area.bottomLeft());
    desktop.setColorAt(0, palette.desktopTop);
    desktop.setColorAt(1, palette.desktopBottom);
    painter.fillRect(area, desktop);
}

} // namespace

QImage ScreenPainter::paint() const {
    const auto primary = mac_.screens().primary();
    if (!primary) {
        return {};
    }
    // One pixel per point, the frame size truncated to whole pixels.
    QImage image(int(primary->frame.size.width), int(primary->frame.size.height), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The image starts uninitialised; the opaque desktop fill covers every pixel before anything
    // else.
    paint(painter);
    return image;
}

void ScreenPainter::paint(QPainter& painter) const {
    const auto primary = mac_.screens().primary();
    if (!primary) {
        return;
    }
    const double width = primary->frame.size.width;
    const double height = primary->frame.size.height;
    const ScreenPalette palette = ScreenPalette::of(mac_.appearance().current());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    paintDesktop(painter, QRectF(0, 0, width, height), palette);

    // Windows go under the menu bar, and the open menu over both.
    WindowPainter(mac_, palette).paint(painter);
    MenuBarPainter(mac_, palette).paint(painter, width);
    OpenMenuPainter(mac_, palette).paint(painter);

    const sim::SimPointer& pointer = mac_.input().pointer();
    if (pointer.isCursorVisible()) {
        painter.save();
        // The path is translated so its tip lands on the pointer location.
        painter.translate(pointer.location().x, pointer.location().y);
        painter.setPen(QPen(Qt::white, 1.2));
        painter.setBrush(Qt::black);
        painter.drawPath(arrowCursor());
        painter.restore();
    }
    // Dimming comes last, so it darkens the menus and the cursor too.
    if (mac_.runLoop().isMachineAsleep()) {
        painter.fillRect(QRectF(0, 0, width, height), sleepDimming);
    }
}

void ScreenPainter::paintOtherScreen(QPainter& painter, const Rect& frame) const {
    const ScreenPalette palette = ScreenPalette::of(mac_.appearance().current());
    const QRectF area(frame.minX(), frame.minY(), frame.size.width, frame.size.height);
    paintDesktop(painter, area, palette);
    // A plain strip of the menu bar's thickness, with no titles or items.
    painter.fillRect(QRectF(area.topLeft(), QSizeF(area.width(), sim::SimScreens::statusBarThickness)),
                     palette.menuBar);
    if (mac_.runLoop().isMachineAsleep()) {
        painter.fillRect(area, sleepDimming);
    }
}

} // namespace barlo::desktop
