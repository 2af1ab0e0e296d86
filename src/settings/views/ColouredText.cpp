/*
 * Keeps a label's text colour tied to one chosen member of the platform colours, applied at
 * construction and again on each palette change.
 */
#include "settings/views/ColouredText.h"

#include <QEvent>

namespace barlo {

ColouredText::ColouredText(const QString& text, Colour colour, const QFont& font, QWidget* parent)
    : QLabel(text, parent), colour_(colour) {
    setFont(font);
    applyAppearance();
}

void ColouredText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        applyAppearance();
    }
    QLabel::changeEvent(event);
}

// Setting the colour it already has changes nothing, so this ends.
void ColouredText::applyAppearance() {
    // colour_ is a pointer to member, so this picks that one field, such as secondaryLabel, out of
    // the colours the widget shows now.
    const QColor colour = SystemStyle::coloursOf(*this).*colour_;
    if (palette().color(QPalette::WindowText) != colour) {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, colour);
        setPalette(colours);
    }
}

} // namespace barlo
