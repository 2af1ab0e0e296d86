#pragma once

#include "moving/MovingLibrary.h"

#include "platform/StatusBar.h"
#include "platform/core/Task.h"

#include <memory>

namespace barlo {

// Keeps the hidden section on screen for as long as it lives.
class SectionHold {
public:
    SectionHold() = default;
    virtual ~SectionHold() = default;
    SectionHold(const SectionHold&) = delete;
    SectionHold& operator=(const SectionHold&) = delete;
};

// What the mover needs of the controller that owns it: its holds, which
// bring a collapsed section's icons back on screen and collapse it again
// when the last one ends, and its divider, whose length the mover sets to 0
// while it reaches into the system's overflow.
class HiddenSection {
public:
    // Ends once the icons are on screen: the first hold on a collapsed
    // section waits for them to come back.
    virtual Task<std::unique_ptr<SectionHold>> holdShown() = 0;
    virtual StatusItem& separatorItem() = 0;

protected:
    HiddenSection() = default;
    ~HiddenSection() = default;
    HiddenSection(const HiddenSection&) = default;
    HiddenSection& operator=(const HiddenSection&) = default;
};

} // namespace barlo
