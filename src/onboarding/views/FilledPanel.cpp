#include "onboarding/views/FilledPanel.h"

#include "platform/qt/SystemStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace barlo {

FilledPanel::FilledPanel(Fill fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

// The colour is read while painting, so the panel follows the appearance.
void FilledPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor colour = fill_.colour ? guideColour(*fill_.colour, *this) : SystemStyle::coloursOf(*this).quaternaryLabel;
    colour.setAlphaF(static_cast<float>(colour.alphaF() * fill_.opacity));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), fill_.radius, fill_.radius);
    painter.fillPath(shape, colour);
}

} // namespace barlo
