#include "desktop/painter/WindowPainter.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/windows/SimWindow.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <ranges>

namespace barlo::desktop {

namespace {

constexpr double cornerRadius = 10;

} // namespace

void WindowPainter::paint(QPainter& painter) const {
    for (sim::SimWindow* window : std::views::reverse(mac_.windowServer().orderedWindows())) {
        if (window->alphaValue() > 0) {
            paintWindow(painter, *window);
        }
    }
}

void WindowPainter::paintWindow(QPainter& painter, sim::SimWindow& window) const {
    const Rect frame = mac_.screens().flipped(window.frame());
    const QRectF outline(frame.minX(), frame.minY(), frame.size.width, frame.size.height);
    const Point contentTopLeft = mac_.screens().flipped(window.convertPointToScreen({0, 0}));
    const QRectF content(contentTopLeft.x, contentTopLeft.y, outline.right() - contentTopLeft.x,
                         outline.bottom() - contentTopLeft.y);

    painter.save();
    painter.setOpacity(window.alphaValue());
    QPainterPath shape;
    shape.addRoundedRect(outline, cornerRadius, cornerRadius);
    painter.setClipPath(shape);
    painter.fillRect(outline, palette_.windowBackground);
    if (content.top() > outline.top()) {
        painter.fillRect(QRectF(outline.topLeft(), QPointF(outline.right(), content.top())), palette_.titleBar);
        if (window.isTitleVisible()) {
            painter.setPen(palette_.label);
            painter.drawText(QRectF(outline.left(), outline.top(), outline.width(), content.top() - outline.top()),
                             Qt::AlignCenter, QString::fromStdString(window.title()));
        }
    }
    window.contentContainer()->render(&painter, content.topLeft().toPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
}

} // namespace barlo::desktop
