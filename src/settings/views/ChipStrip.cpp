#include "settings/views/ChipStrip.h"

#include <QScrollBar>

#include <algorithm>

namespace barlo {

ChipStrip::ChipStrip(int minimumHeight, QWidget* parent) : QScrollArea(parent), minimumHeight_(minimumHeight) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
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

void ChipStrip::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fitHeight();
}

void ChipStrip::fitHeight() {
    if (!widget()) {
        return;
    }
    const QSize content = widget()->sizeHint();
    const bool overflows = content.width() > width();
    setHorizontalScrollBarPolicy(overflows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int bar = overflows ? horizontalScrollBar()->sizeHint().height() : 0;
    setFixedHeight(std::max(minimumHeight_, content.height() + bar));
}

} // namespace barlo
