#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QPushButton>

namespace barlo {

// A button drawn as a link: accent-coloured text without a bezel.
class LinkButton : public QPushButton {
public:
    explicit LinkButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace barlo
