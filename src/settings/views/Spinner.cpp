/*
 * Animates a twelve-spoke progress wheel. A timer advances step_ every 80 ms and asks for a
 * repaint. The timer starts on show and stops on hide, so the wheel turns only while the widget is
 * on screen.
 */
#include "settings/views/Spinner.h"

#include "platform/qt/SystemStyle.h"

#include <QPainter>

#include <chrono>

namespace barlo {

Spinner::Spinner(QWidget* parent) : QWidget(parent) {
    setFixedSize(size, size);
    setAccessibleName("Progress");
    turn_.setInterval(std::chrono::milliseconds(80));
    connect(&turn_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % spokes;
        update();
    });
}

void Spinner::showEvent(QShowEvent* event) {
    turn_.start();
    QWidget::showEvent(event);
}

void Spinner::hideEvent(QHideEvent* event) {
    turn_.stop();
    QWidget::hideEvent(event);
}

// The spoke at the current step is the darkest; those behind it fade.
void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const QColor base = SystemStyle::coloursOf(*this).secondaryLabel;
    for (int spoke = 0; spoke < spokes; ++spoke) {
        QColor colour = base;
        // Age counts how many steps a spoke lies behind the current one. With step_ at 3, spoke 3
        // has age 0, spoke 2 has age 1 and spoke 4 has age 11. Adding spokes keeps the left
        // operand of the modulo non-negative.
        const int age = (step_ - spoke + spokes) % spokes;
        // Each step behind removes 7% of the base alpha, so the oldest spoke, at age 11, keeps 23%
        // of it.
        colour.setAlphaF(base.alphaF() * static_cast<float>(1.0 - 0.07 * age));
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -size * 0.22), QPointF(0, -size * 0.44));
        painter.rotate(360.0 / spokes);
    }
}

} // namespace barlo
