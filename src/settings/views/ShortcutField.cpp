/*
 * Shows a shortcut recorder's text either as a plain label or on a rounded pill. setState stores
 * the state, then sets the text, font weight and padding, and applyAppearance picks the text
 * colour. paintEvent draws the pill behind the text before QLabel paints the text itself. A
 * palette change runs applyAppearance again, so the colour follows the window's appearance.
 */
#include "settings/views/ShortcutField.h"

#include "platform/qt/SystemStyle.h"
#include "settings/views/Opacity.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace barlo {

ShortcutField::ShortcutField(QWidget* parent) : QLabel(parent) {}

void ShortcutField::setState(State state, const QString& text) {
    state_ = state;
    setText(text);
    QFont font = SystemStyle::body();
    if (state == State::shortcut) {
        font.setWeight(QFont::Medium);
    }
    setFont(font);
    // Only the none state drops the padding, so "None" lines up with neighbouring text. Both pill
    // states keep 10 by 4 pixels around the text, inside the drawn shape.
    const bool pill = state != State::none;
    setContentsMargins(pill ? horizontalPadding : 0, pill ? verticalPadding : 0, pill ? horizontalPadding : 0,
                       pill ? verticalPadding : 0);
    applyAppearance();
    update();
}

void ShortcutField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        applyAppearance();
    }
    QLabel::changeEvent(event);
}

// The shortcut reads in the primary colour, the other two states in the secondary one.
void ShortcutField::applyAppearance() {
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    const QColor colour = state_ == State::shortcut ? colours.primaryLabel : colours.secondaryLabel;
    // The comparison matters because setPalette itself sends a PaletteChange, which calls this
    // method again through changeEvent. The second call finds the colour already set and stops
    // there, where it would otherwise recurse.
    if (palette().color(QPalette::WindowText) != colour) {
        QPalette text = palette();
        text.setColor(QPalette::WindowText, colour);
        setPalette(text);
    }
}

void ShortcutField::paintEvent(QPaintEvent* event) {
    if (state_ != State::none) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const SystemColours& colours = SystemStyle::coloursOf(*this);
        QPainterPath pill;
        // The half-pixel inset keeps the one-pixel stroke on whole pixels inside the widget, so
        // its outer edge is not clipped by rect().
        pill.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
        const bool recording = state_ == State::recording;
        painter.fillPath(pill,
                         recording ? withOpacity(colours.accent, 0.12) : withOpacity(colours.quaternaryLabel, 0.6));
        painter.setPen(QPen(recording ? colours.accent : colours.separator, 1));
        painter.drawPath(pill);
    }
    QLabel::paintEvent(event);
}

} // namespace barlo
