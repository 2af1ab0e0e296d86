#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QLabel>

namespace barlo {

// Explanatory text of a form: callout size, the secondary label colour of
// the appearance it is shown in, wrapped to the width it is given.
class SecondaryText : public QLabel {
public:
    explicit SecondaryText(const QString& text, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();
};

} // namespace barlo
