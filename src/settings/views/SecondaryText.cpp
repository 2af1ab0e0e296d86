/*
 * A word-wrapping ColouredText in the callout font and the secondary label colour.
 */
#include "settings/views/SecondaryText.h"

namespace barlo {

SecondaryText::SecondaryText(const QString& text, QWidget* parent)
    : ColouredText(text, &SystemColours::secondaryLabel, SystemStyle::callout(), parent) {
    setWordWrap(true);
}

} // namespace barlo
