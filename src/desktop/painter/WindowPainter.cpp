#include "desktop/painter/WindowPainter.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/windows/SimWindow.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cstdint>
#include <ranges>
#include <utility>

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
    paintStandardButtons(painter, window);
    painter.restore();
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
}

// Over the content: a full-size content view reaches under the title bar.
void WindowPainter::paintStandardButtons(QPainter& painter, const sim::SimWindow& window) const {
    const std::uint64_t style = window.styleMask();
    const std::pair<WindowButton, QColor> buttons[] = {
        {WindowButton::close, (style & WindowStyle::closable) ? palette_.closeButton : palette_.inactiveButton},
        {WindowButton::miniaturize,
         (style & WindowStyle::miniaturizable) ? palette_.miniaturizeButton : palette_.inactiveButton},
        {WindowButton::zoom, (style & WindowStyle::resizable) ? palette_.zoomButton : palette_.inactiveButton},
    };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const auto& [button, colour] : buttons) {
        if (const auto frame = window.standardButtonFrame(button)) {
            const Rect shown = mac_.screens().flipped(*frame);
            painter.setBrush(colour);
            painter.drawEllipse(QRectF(shown.minX(), shown.minY(), shown.size.width, shown.size.height));
        }
    }
}

} // namespace barlo::desktop
