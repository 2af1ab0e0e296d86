#include "settings/views/LinkButton.h"

#include "platform/qt/SystemStyle.h"

namespace barlo {

LinkButton::LinkButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFont(SystemStyle::callout());
    setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; color: %1; }")
                      .arg(SystemStyle::accent().name(QColor::HexArgb)));
}

} // namespace barlo
