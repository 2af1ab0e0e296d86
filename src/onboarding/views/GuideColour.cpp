/*
 * Reads the role's colour from the widget's system colours on each call, so the result follows the
 * current appearance.
 */
#include "onboarding/views/GuideColour.h"

#include "platform/qt/SystemStyle.h"

namespace barlo {

QColor guideColour(GuideColour role, const QWidget& widget) {
    const SystemColours& colours = SystemStyle::coloursOf(widget);
    switch (role) {
    case GuideColour::primary:
        return colours.primaryLabel;
    case GuideColour::secondary:
        return colours.secondaryLabel;
    case GuideColour::tint:
        return colours.accent;
    case GuideColour::green:
        return colours.green;
    case GuideColour::orange:
        return colours.orange;
    }
    // Reached only for a value outside the enumeration, which falls back to the primary label.
    return colours.primaryLabel;
}

} // namespace barlo
