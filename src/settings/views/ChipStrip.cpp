#include "settings/views/ChipStrip.h"

#include <QScrollBar>

#include <algorithm>

namespace barlo {

ChipStrip::ChipStrip(QMargins margins, int minimumHeight, QWidget* parent)
    : QScrollArea(parent), margins_(margins), minimumHeight_(minimumHeight) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // The viewport clips the chips: its margins keep them off the edges.
    setViewportMargins(margins_);
    // Whoever holds the strip paints behind it; the chips stand on that.
    viewport()->setAutoFillBackground(false);
    setFixedHeight(minimumHeight_);
}

void ChipStrip::setContent(QWidget* content) {
    if (QWidget* old = takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    setWidget(content);
    // After setWidget, which makes the content fill its background.
    content->setAutoFillBackground(false);
    fitHeight();
}

QRect ChipStrip::chipArea() const { return rect().adjusted(0, 0, 0, -belowChipArea_); }

void ChipStrip::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fitHeight();
}

void ChipStrip::fitHeight() {
    if (!widget()) {
        return;
    }
    const QSize content = widget()->sizeHint();
    const bool overflows = content.width() > width() - margins_.left() - margins_.right();
    setHorizontalScrollBarPolicy(overflows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    belowChipArea_ = overflows ? horizontalScrollBar()->sizeHint().height() + scrollBarGap : 0;
    // The scroll bar takes the bottom of the strip; the gap stands between it and the chips' area.
    setViewportMargins(margins_ + QMargins(0, 0, 0, overflows ? scrollBarGap : 0));
    const int chipAreaHeight = std::max(minimumHeight_, content.height() + margins_.top() + margins_.bottom());
    setFixedHeight(chipAreaHeight + belowChipArea_);
}

} // namespace barlo
