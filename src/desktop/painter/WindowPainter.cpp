/*
 * Paints the window server's windows back to front, each clipped to a rounded rectangle at its
 * alpha, skipping any with zero alpha. Frames are converted with SimScreens::flipped before
 * drawing. Each window gets its background, a title bar strip where the content starts lower, its
 * content rendered off-screen, its standard buttons, then an outline outside the clip.
 */
#include "desktop/painter/WindowPainter.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/windows/SimWindow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cstdint>
#include <utility>

namespace barlo::desktop {

namespace {

constexpr double cornerRadius = 10;

// The content drawn on its own at the painter's scale. Rendered straight onto
// a painter that clips (to the window's rounded shape), a label's text is cut
// by that clip alone and shows past the parents that should hide it.
QImage contentImage(QWidget& container, const QPainter& painter) {
    // The x scale of the device transform: on a 2x device a 300-point container gives a 600-pixel
    // image whose pixel ratio keeps it 300 points wide.
    const qreal scale = painter.deviceTransform().m11();
    QImage image((QSizeF(container.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // Cleared so areas the widgets leave unpainted show the window background.
    image.fill(Qt::transparent);
    container.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

void WindowPainter::paint(QPainter& painter) const {
    const auto& frontToBack = mac_.windowServer().orderedWindows();
    // The list is front to back, so it is walked in reverse to paint the frontmost last.
    for (auto window = frontToBack.rbegin(); window != frontToBack.rend(); ++window) {
        if ((*window)->alphaValue() > 0) {
            paintWindow(painter, **window);
        }
    }
}

void WindowPainter::paintWindow(QPainter& painter, sim::SimWindow& window) const {
    const Rect frame = mac_.screens().flipped(window.frame());
    const QRectF outline(frame.minX(), frame.minY(), frame.size.width, frame.size.height);
    // The window's local origin on screen; the content area runs from there to the frame's right
    // and bottom edges.
    const Point contentTopLeft = mac_.screens().flipped(window.convertPointToScreen({0, 0}));
    const QRectF content(contentTopLeft.x, contentTopLeft.y, outline.right() - contentTopLeft.x,
                         outline.bottom() - contentTopLeft.y);

    painter.save();
    painter.setOpacity(window.alphaValue());
    QPainterPath shape;
    shape.addRoundedRect(outline, cornerRadius, cornerRadius);
    painter.setClipPath(shape);
    painter.fillRect(outline, palette_.windowBackground);
    // Content starting at the frame's top leaves no title bar strip and no title.
    if (content.top() > outline.top()) {
        painter.fillRect(QRectF(outline.topLeft(), QPointF(outline.right(), content.top())), palette_.titleBar);
        if (window.isTitleVisible()) {
            painter.setPen(palette_.label);
            painter.drawText(QRectF(outline.left(), outline.top(), outline.width(), content.top() - outline.top()),
                             Qt::AlignCenter, QString::fromStdString(window.title()));
        }
    }
    painter.drawImage(content.topLeft().toPoint(), contentImage(*window.contentContainer(), painter));
    paintStandardButtons(painter, window);
    painter.restore();
    // Drawn after restore, so neither clip nor opacity applies; the half-point inset keeps the
    // line on pixel centres inside the frame.
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(outline.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
}

// Over the content: a full-size content view reaches under the title bar.
void WindowPainter::paintStandardButtons(QPainter& painter, const sim::SimWindow& window) const {
    const std::uint64_t style = window.styleMask();
    // A button whose style bit is missing is still drawn, in the inactive colour; zoom follows the
    // resizable bit.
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
