#pragma once

#include "hiding/HidingLibrary.h"

#include "hiding/HidingState.h"

namespace barlo {

// What the controller's companions see of the hidden section and may do
// with it: its state, its holds and the state operations, each of which
// applies the state.
class SectionControl {
public:
    virtual const HidingState& state() const = 0;
    virtual int holdsShown() const = 0;
    // False while the controller is still being created.
    virtual bool isRunning() const = 0;
    // Present exactly while the always-hidden section is on.
    virtual bool hasAlwaysHiddenDivider() const = 0;
    // A collapse is still setting and verifying the divider's width.
    virtual bool isCollapsing() const = 0;
    bool anythingHidden() const { return state().anythingHidden(hasAlwaysHiddenDivider()); }

    virtual void toggle() = 0;
    // Shows the hidden section when it is collapsed.
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void showAll() = 0;

protected:
    SectionControl() = default;
    ~SectionControl() = default;
    SectionControl(const SectionControl&) = default;
    SectionControl& operator=(const SectionControl&) = default;
};

} // namespace barlo
