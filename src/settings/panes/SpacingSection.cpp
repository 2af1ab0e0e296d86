/*
 * Stores the chosen step, shows whatever the store then reports, and recalibrates the divider when
 * a controller was given.
 */
#include "settings/panes/SpacingSection.h"

#include "hiding/MenuBarController.h"

namespace barlo {

void SpacingSection::select(SpacingStep step) {
    store_.apply(step);
    step_.set(store_.current());
    if (controller_) {
        controller_->recalibrate();
    }
}

} // namespace barlo
