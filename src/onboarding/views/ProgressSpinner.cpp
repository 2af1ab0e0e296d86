/*
 * Draws a ring of short strokes, fading each one by how many steps ago the timer passed it, so the
 * brightest stroke seems to circle. The timer started here advances `step_` and requests a
 * repaint.
 */
#include "onboarding/views/ProgressSpinner.h"

#include "platform/qt/SystemStyle.h"

#include <QPainter>

namespace barlo {

ProgressSpinner::ProgressSpinner(QWidget* parent) : QWidget(parent) {
    setFixedSize(size, size);
    startTimer(stepMilliseconds);
}

void ProgressSpinner::timerEvent(QTimerEvent*) {
    step_ = (step_ + 1) % ticks;
    update();
}

// The colour is read while painting, so the spinner follows the appearance.
void ProgressSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const QColor base = SystemStyle::coloursOf(*this).secondaryLabel;
    for (int tick = 0; tick < ticks; ++tick) {
        QColor colour = base;
        // With 8 ticks and step_ 2, tick 2 has age 0 and full alpha, while tick 3 has age
        // (2-3+8)%8 = 7 and keeps 1 - 7*0.8/8 = 0.3 of the base alpha. Adding `ticks` keeps the
        // dividend from going negative.
        const int age = (step_ - tick + ticks) % ticks;
        colour.setAlphaF(static_cast<float>(base.alphaF() * (1.0 - age * 0.8 / ticks)));
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -size * 0.22), QPointF(0, -size * 0.45));
        painter.rotate(360.0 / ticks);
    }
}

} // namespace barlo
