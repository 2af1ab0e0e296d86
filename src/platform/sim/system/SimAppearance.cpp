/*
 * Holds the light or dark setting and repaints host containers with its palette when it changes.
 */
#include "platform/sim/system/SimAppearance.h"

#include "platform/qt/SystemStyle.h"

#include <QWidget>

namespace barlo::sim {

void SimAppearance::set(Appearance appearance) {
    // Setting the value it already has returns here, so `changed` fires only on a real change.
    if (appearance == current_) {
        return;
    }
    current_ = appearance;
    changed_.emit();
}

Subscription SimAppearance::dress(QWidget& container) const {
    container.setPalette(SystemStyle::palette(current_));
    // The lambda reads `current_` when it runs, so it applies the new palette. It holds
    // `container` by reference, so the container must outlive the returned subscription.
    return changed_.connect([this, &container] { container.setPalette(SystemStyle::palette(current_)); });
}

} // namespace barlo::sim
