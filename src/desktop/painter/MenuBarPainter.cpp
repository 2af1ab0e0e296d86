/*
 * Paints the primary screen's menu bar strip from the simulated machine's menu bar and status
 * area. paint fills the strip, blacks out the notch, draws the menu titles, then draws status
 * items clipped to the status area's left boundary. paintStatusItems hands each placed item to
 * StatusItemPainter and adds the expanded-overflow shading and the overflow button.
 */
#include "desktop/painter/MenuBarPainter.h"

#include "desktop/painter/StatusItemPainter.h"
#include "platform/sim/SimMac.h"

#include <QPainter>

namespace barlo::desktop {

namespace {

// Converts the simulator's Rect to a Qt rectangle by its top-left corner and size.
QRectF toQt(const Rect& rect) { return {rect.minX(), rect.minY(), rect.size.width, rect.size.height}; }

} // namespace

void MenuBarPainter::paint(QPainter& painter, double screenWidth) const {
    const QRectF strip(0, 0, screenWidth, sim::SimScreens::statusBarThickness);
    // An expanded overflow moves items left of L, where the menus and the
    // camera housing cover them.
    const double statusAreaLeft = mac_.menuBar().statusArea().leftBoundary(*mac_.screens().primary());
    painter.fillRect(strip, palette_.menuBar);
    if (const auto notch = mac_.screens().primary()->notch) {
        painter.fillRect(QRectF(notch->minX(), 0, notch->size.width, strip.height()), Qt::black);
    }
    paintMenuTitles(painter);
    painter.save();
    // The clip runs from the boundary to the screen's right edge at the strip's height; save and
    // restore keep it from reaching later layers.
    painter.setClipRect(QRectF(statusAreaLeft, 0, screenWidth - statusAreaLeft, strip.height()));
    paintStatusItems(painter);
    painter.restore();
}

void MenuBarPainter::paintMenuTitles(QPainter& painter) const {
    QFont font = painter.font();
    font.setPixelSize(13);
    bool first = true;
    for (const sim::MenuTitleFrame& title : mac_.menuBar().menuTitles()) {
        // The app's own menu is set in bold, as on a Mac.
        font.setBold(first);
        first = false;
        painter.setFont(font);
        painter.setPen(palette_.label);
        painter.drawText(QRectF(title.minX, 0, title.width, sim::SimScreens::statusBarThickness), Qt::AlignCenter,
                         QString::fromStdString(title.title));
    }
}

void MenuBarPainter::paintStatusItems(QPainter& painter) const {
    const sim::StatusArea& area = mac_.menuBar().statusArea();
    const StatusItemPainter items(mac_, palette_);
    // Overflowed items get a tinted backdrop only while the overflow is expanded, filled before
    // any item so the items draw over it.
    if (area.isOverflowExpanded()) {
        for (const int id : area.order()) {
            const auto placement = area.placement(id);
            if (placement && placement->state == sim::StatusAreaLayout::State::overflowed) {
                painter.fillRect(toQt(placement->frame), palette_.expandedOverflow);
            }
        }
    }
    for (const int id : area.order()) {
        if (const auto placement = area.placement(id)) {
            items.paint(painter, *placement);
        }
    }
    // The « button is drawn only when the status area reports one, at the frame it gives.
    if (const auto button = area.overflowButton()) {
        QFont font = painter.font();
        font.setPixelSize(15);
        font.setBold(false);
        painter.setFont(font);
        painter.setPen(palette_.label);
        painter.drawText(toQt(button->frame), Qt::AlignCenter, QStringLiteral("«"));
    }
}

} // namespace barlo::desktop
