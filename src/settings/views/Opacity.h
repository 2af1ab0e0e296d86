#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QColor>

namespace barlo {

// A platform colour at a fraction of its own opacity, as a tint or fill.
inline QColor withOpacity(QColor colour, double opacity) {
    colour.setAlphaF(colour.alphaF() * static_cast<float>(opacity));
    return colour;
}

} // namespace barlo
