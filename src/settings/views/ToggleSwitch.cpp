/*
 * Draws a checkable button as a wrapping label on the left and a pill-shaped switch at the right
 * edge of its contents. labelRect gives the text's area for a given widget width. heightForWidth
 * and sizeHint measure through labelRect, so a layout can grow the row when the label wraps.
 * paintEvent places the text and the switch in the same geometry.
 */
#include "settings/views/ToggleSwitch.h"

#include "platform/qt/SystemStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace barlo {

namespace {

constexpr int labelGap = 12;
constexpr int smallestHeight = 22;
constexpr double disabledOpacity = 0.4;

} // namespace

ToggleSwitch::ToggleSwitch(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setCheckable(true);
    setFont(SystemStyle::body());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QRect ToggleSwitch::labelRect(int width) const {
    const QMargins margins = contentsMargins();
    // The width leaves room for the switch and its 12-pixel gap, and it is clamped at zero for a
    // very narrow widget. The 10000 height only gives the text room to wrap while it is measured.
    return {margins.left(), 0, std::max(0, width - margins.left() - margins.right() - switchWidth - labelGap), 10000};
}

int ToggleSwitch::heightForWidth(int width) const {
    const QRect text = fontMetrics().boundingRect(labelRect(width), Qt::TextWordWrap, this->text());
    const QMargins margins = contentsMargins();
    // The row is never shorter than 22 pixels, the room the switch needs. A one-line label 17
    // pixels tall therefore still gives 22 plus the top and bottom margins.
    return std::max(smallestHeight, text.height()) + margins.top() + margins.bottom();
}

QSize ToggleSwitch::sizeHint() const {
    // This is the width of the label on a single line, so at this width heightForWidth sees no
    // wrapping.
    const int width = fontMetrics().horizontalAdvance(text()) + labelGap + switchWidth + contentsMargins().left() +
                      contentsMargins().right();
    return {width, heightForWidth(width)};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A single opacity for all drawing greys out the text and the switch together when the control
    // is disabled.
    painter.setOpacity(isEnabled() ? 1.0 : disabledOpacity);
    const QRect content = contentsRect();
    QRect text = labelRect(width());
    text.setTop(content.top());
    text.setBottom(content.bottom());
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    painter.setPen(colours.primaryLabel);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, this->text());

    const QRectF track(content.right() + 1 - switchWidth, content.center().y() - switchHeight / 2.0 + 0.5, switchWidth,
                       switchHeight);
    QPainterPath trackShape;
    trackShape.addRoundedRect(track, switchHeight / 2.0, switchHeight / 2.0);
    painter.fillPath(trackShape, isChecked() ? colours.accent : colours.quaternaryLabel);
    const double knob = switchHeight - 2;
    // The knob sits one pixel inside the track and moves to the right end when checked. On the 26
    // by 15 track the knob is 13 pixels wide, so it travels 11 pixels between its two positions.
    const double knobX = isChecked() ? track.right() - 1 - knob : track.left() + 1;
    painter.setPen(QPen(colours.separator, 0.5));
    painter.setBrush(colours.controlBackground);
    painter.drawEllipse(QRectF(knobX, track.top() + 1, knob, knob));
}

} // namespace barlo
