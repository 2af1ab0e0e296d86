/*
 * Paints a rounded outline one pixel wide in the separator colour. It is inset by half a pixel so
 * the stroke falls on pixel centres, and it is filled with the window background first when the
 * frame was made filled.
 */
#include "settings/views/ChipFrame.h"

#include "platform/qt/SystemStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace barlo {

void ChipFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    if (filled_) {
        painter.fillPath(outline, colours.windowBackground);
    }
    painter.setPen(QPen(colours.separator, 1));
    painter.drawPath(outline);
}

} // namespace barlo
