/*
 * Paints one status-area placement: Barlo's button, found through the input system by process and
 * item id, or else another app's title or icon. Barlo's button draws its image centred, then its
 * container's child widgets over it, clipped to the item frame.
 */
#include "desktop/painter/StatusItemPainter.h"

#include "desktop/painter/PlatformImageDrawing.h"
#include "platform/qt/PixelImageConversion.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/input/SimInput.h"
#include "platform/sim/menubar/SimStatusBarButton.h"
#include "platform/sim/processes/AppIcon.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>

namespace barlo::desktop {

namespace {

// Side in points of the icon drawn when an item's title does not fit.
constexpr double iconSize = 16;

} // namespace

void StatusItemPainter::paint(QPainter& painter, const sim::StatusArea::Placement& placement) const {
    // A frame straddling x 0 still paints; only one ending at or left of it is skipped.
    if (placement.frame.maxX() <= 0) {
        return; // overflowed or off the bar: nowhere on screen
    }
    if (!paintBarloButton(painter, placement)) {
        paintOtherItem(painter, placement);
    }
}

bool StatusItemPainter::paintBarloButton(QPainter& painter, const sim::StatusArea::Placement& placement) const {
    sim::SimStatusBarButton* button = mac_.input().barloButton(placement.pid, placement.id);
    if (!button) {
        return false;
    }
    const QRectF frame(placement.frame.minX(), placement.frame.minY(), placement.frame.size.width,
                       placement.frame.size.height);
    painter.save();
    painter.setClipRect(frame);
    if (button->image()) {
        const QImage image = drawnImage(*button->image(), palette_.label);
        painter.drawImage(QPointF(frame.center().x() - image.width() / 2.0, frame.center().y() - image.height() / 2.0),
                          image);
    }
    // The container is placed at the item's top-left, truncated to whole points, and only its
    // children are drawn, so no container background covers the image.
    button->container()->render(&painter, QPoint(int(placement.frame.minX()), int(placement.frame.minY())), QRegion(),
                                QWidget::DrawChildren);
    painter.restore();
    return true;
}

void StatusItemPainter::paintOtherItem(QPainter& painter, const sim::StatusArea::Placement& placement) const {
    const QRectF frame(placement.frame.minX(), placement.frame.minY(), placement.frame.size.width,
                       placement.frame.size.height);
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(false);
    const QString title = QString::fromStdString(placement.title);
    // The title needs 8 points to spare: a 40-point title needs a frame at least 48 wide, else the
    // icon is drawn.
    if (!title.isEmpty() && QFontMetricsF(font).horizontalAdvance(title) + 8 <= frame.width()) {
        painter.setFont(font);
        painter.setPen(palette_.label);
        painter.drawText(frame, Qt::AlignCenter, title);
        return;
    }
    const sim::SimApplication* app = mac_.applications().find(placement.pid);
    // The app's own icon, else one made from its bundle identifier, else from the item title when
    // the app is unknown or has no identifier.
    const PixelImage icon = app && app->icon
                                ? *app->icon
                                : sim::appIcon(app && app->bundleIdentifier ? *app->bundleIdentifier : placement.title);
    const QRectF target(frame.center().x() - iconSize / 2, frame.center().y() - iconSize / 2, iconSize, iconSize);
    painter.drawImage(target, toQImage(icon));
}

} // namespace barlo::desktop
