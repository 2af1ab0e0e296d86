#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/qt/SystemStyle.h"

#include <QLabel>

namespace barlo {

// Text in one of the platform's colours, taken again from the appearance
// the window shows whenever that changes.
class ColouredText : public QLabel {
public:
    using Colour = QColor SystemColours::*;

    ColouredText(const QString& text, Colour colour, const QFont& font, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    Colour colour_;
};

} // namespace barlo
