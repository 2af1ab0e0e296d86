#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "settings/views/ColouredText.h"

namespace barlo {

// Explanatory text of a form: callout size, the secondary label colour of
// the appearance it is shown in, wrapped to the width it is given.
class SecondaryText : public ColouredText {
public:
    explicit SecondaryText(const QString& text, QWidget* parent = nullptr);
};

} // namespace barlo
