/*
 * A word-wrapping label whose text colour comes from its role, set at construction and again on
 * each palette change.
 */
#include "onboarding/views/GuideText.h"

#include <QEvent>

namespace barlo {

GuideText::GuideText(const QString& text, const QFont& font, GuideColour colour, QWidget* parent)
    : QLabel(text, parent), colour_(colour) {
    setFont(font);
    setWordWrap(true);
    applyAppearance();
}

void GuideText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        applyAppearance();
    }
    QLabel::changeEvent(event);
}

// Setting the colour it already has changes nothing, so this ends.
void GuideText::applyAppearance() {
    const QColor colour = guideColour(colour_, *this);
    // setPalette delivers a palette change back to changeEvent, which calls this again and finds
    // the colour already set.
    if (palette().color(QPalette::WindowText) != colour) {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, colour);
        setPalette(colours);
    }
}

} // namespace barlo
