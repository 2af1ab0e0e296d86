#include "onboarding/views/FilledPanel.h"

#include "platform/qt/SystemStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace barlo {

// The colour is read while painting, so the panel follows the appearance.
void FilledPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = SystemStyle::coloursOf(*this).quaternaryLabel;
    colour.setAlphaF(static_cast<float>(colour.alphaF() * opacity));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(shape, colour);
}

} // namespace barlo
