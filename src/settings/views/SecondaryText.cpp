#include "settings/views/SecondaryText.h"

#include "platform/qt/SystemStyle.h"

#include <QEvent>

namespace barlo {

SecondaryText::SecondaryText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFont(SystemStyle::callout());
    setWordWrap(true);
    applyAppearance();
}

void SecondaryText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        applyAppearance();
    }
    QLabel::changeEvent(event);
}

// Setting the colour it already has changes nothing, so this ends.
void SecondaryText::applyAppearance() {
    const QColor colour = SystemStyle::coloursOf(*this).secondaryLabel;
    if (palette().color(QPalette::WindowText) != colour) {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, colour);
        setPalette(colours);
    }
}

} // namespace barlo
