#include "settings/views/LinkButton.h"

#include "platform/qt/SystemStyle.h"

#include <QEvent>

namespace barlo {

LinkButton::LinkButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFont(SystemStyle::callout());
    applyAppearance();
}

void LinkButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        applyAppearance();
    }
    QPushButton::changeEvent(event);
}

// A style sheet sets the palette again: only a new colour sets it, so this ends.
void LinkButton::applyAppearance() {
    const QString sheet = QStringLiteral("QPushButton { border: none; padding: 0; color: %1; }")
                              .arg(SystemStyle::coloursOf(*this).accent.name(QColor::HexArgb));
    if (styleSheet() != sheet) {
        setStyleSheet(sheet);
    }
}

} // namespace barlo
