/*
 * Draws the divider glyph as a child of the status button that the mouse passes through, and lays
 * it out again at the button's right end on each resize. It fades the glyph in through a coroutine
 * that raises the opacity about once per frame on the run loop until fadeInDuration has passed.
 */
#include "hiding/views/DividerGlyphView.h"

#include "platform/core/Sleep.h"
#include "platform/qt/SymbolPainter.h"
#include "platform/qt/TemplateTint.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace barlo {

namespace {

// Steps of the fade, about one per display refresh.
constexpr Duration fadeFrame = std::chrono::microseconds(16'667);

} // namespace

DividerGlyphView::DividerGlyphView(RunLoop& loop) : loop_(loop) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

DividerGlyphView::~DividerGlyphView() = default;

void DividerGlyphView::attach(StatusBarButton& button) {
    setParent(button.container());
    layout();
}

void DividerGlyphView::setStyle(DividerStyle style) {
    style_ = style;
    layout();
    update();
}

void DividerGlyphView::layout() {
    const QWidget* button = parentWidget();
    if (!button) {
        return;
    }
    const int length = static_cast<int>(DividerStyles::dividerLength(style_));
    // A length of 20 on a button 50 wide and 22 high gives a rectangle at x 30, 20 wide, at full
    // height.
    setGeometry(button->width() - length, 0, length, button->height());
}

bool DividerGlyphView::event(QEvent* event) {
    // The resize filter follows the parent: it is removed from the old button before a reparent
    // and installed on the new one after, so only the current button's resizes reach layout().
    if (event->type() == QEvent::ParentAboutToChange && parentWidget()) {
        parentWidget()->removeEventFilter(this);
    } else if (event->type() == QEvent::ParentChange && parentWidget()) {
        parentWidget()->installEventFilter(this);
    }
    return QWidget::event(event);
}

bool DividerGlyphView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        layout();
    }
    return QWidget::eventFilter(watched, event);
}

void DividerGlyphView::paintEvent(QPaintEvent*) {
    const auto symbol = symbolImage(DividerStyles::symbolImage(style_));
    if (!symbol) {
        return;
    }
    const QImage image = tintedTemplate(*symbol, palette().color(QPalette::WindowText));
    // Centring is rounded: a 16-wide image in a 21-wide view has an offset of 2.5 and is drawn at
    // 3.
    const QPoint at(static_cast<int>(std::round((width() - image.width()) / 2.0)),
                    static_cast<int>(std::round((height() - image.height()) / 2.0)));
    QPainter painter(this);
    painter.setOpacity(alpha_);
    painter.drawImage(at, image);
}

void DividerGlyphView::fadeIn() {
    setAlphaValue(0);
    show();
    fade_ = spawn(loop_, fade(weak_.getWeakPtr(), loop_.monotonicNow()));
}

Task<> DividerGlyphView::fade(WeakPtr<DividerGlyphView> view, MonotonicInstant start) {
    const MonotonicInstant end = start + fadeInDuration;
    // The fade holds only a weak pointer, so a view destroyed mid-fade ends the loop when it next
    // wakes.
    while (DividerGlyphView* self = view.get()) {
        const MonotonicInstant now = self->loop_.monotonicNow();
        if (now >= end) {
            self->setAlphaValue(1.0);
            co_return;
        }
        // Alpha is the elapsed share of the fade: 60 ms into the 120 ms fade gives 0.5.
        self->setAlphaValue(toSeconds(now - start) / toSeconds(fadeInDuration));
        // The last sleep is clipped to the time left, so the loop wakes at the end, where alpha is
        // set to exactly 1.
        auto frame = sleepFor(std::min(fadeFrame, end - now));
        co_await frame;
    }
}

void DividerGlyphView::setAlphaValue(double alpha) {
    alpha_ = alpha;
    update();
}

} // namespace barlo
