#pragma once

#include "platform/sim/SimMacOnly.h"

#include "platform/Appearance.h"
#include "platform/core/Signal.h"

class QWidget;

namespace barlo::sim {

// The system appearance, light or dark (a knob).
//
// Rules:
// - The menu bar, its label colour and every window, panel, menu and
//   status-item button follow it, as they do on the Mac.
// - A host's container carries the platform's palette of the appearance
//   (SystemStyle), so the widgets in it follow a change at once.
// - `changed` is emitted on a real change only.
class SimAppearance {
public:
    Appearance current() const { return current_; }
    void set(Appearance appearance);
    const Signal<>& changed() const { return changed_; }

    // Gives `container` the palette of the appearance, now and after every
    // change, for as long as the subscription lives.
    Subscription dress(QWidget& container) const;

private:
    Appearance current_ = Appearance::light;
    Signal<> changed_;
};

} // namespace barlo::sim
