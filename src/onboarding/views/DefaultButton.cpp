/*
 * Paints a default push button itself: a rounded accent fill, darker while pressed, with its text
 * centred.
 */
#include "onboarding/views/DefaultButton.h"

#include "platform/qt/SystemStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace barlo {

namespace {

// darker(115) divides the colour's value by 1.15.
constexpr int pressedDarkening = 115;
constexpr double disabledOpacity = 0.4;

} // namespace

DefaultButton::DefaultButton(const QString& text, QWidget* parent) : QPushButton(text, parent) { setDefault(true); }

// The colours are read while painting, so the button follows the appearance.
void DefaultButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The opacity dims both the fill and the text of a disabled button.
    painter.setOpacity(isEnabled() ? 1.0 : disabledOpacity);
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    QPainterPath shape;
    // The half-pixel inset keeps the antialiased edge inside the widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(shape, isDown() ? colours.accent.darker(pressedDarkening) : colours.accent);
    painter.setPen(colours.selectedLabel);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace barlo
