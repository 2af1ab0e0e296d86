#include "settings/views/SecondaryText.h"

#include "platform/qt/SystemStyle.h"

namespace barlo {

SecondaryText::SecondaryText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFont(SystemStyle::callout());
    setWordWrap(true);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, SystemStyle::secondaryLabel());
    setPalette(colours);
}

} // namespace barlo
