#pragma once

#include "hiding/HidingLibrary.h"

#include "hiding/CalibrationStore.h"
#include "platform/Image.h"
#include "platform/Platform.h"

#include <functional>
#include <memory>

namespace barlo {

// The second divider, in the menu bar while the always-hidden section is
// on: collapsed, it pushes the icons left of it out at a width of its own;
// while everything is shown it shows its symbol. Owned by the controller,
// which decides when it exists and what it shows.
class AlwaysHiddenDivider {
public:
    static constexpr const char* autosaveName = "com.quillfen.Barlo.alwaysHidden";
    static constexpr double shownLength = 20;
    // What it shows while everything is shown.
    static const SymbolImage& symbol();

    AlwaysHiddenDivider(Platform& platform, const CalibrationStore& calibration);
    AlwaysHiddenDivider(const AlwaysHiddenDivider&) = delete;
    AlwaysHiddenDivider& operator=(const AlwaysHiddenDivider&) = delete;

    // Present exactly while the section is on.
    StatusItem* item() const { return item_.get(); }
    // Enters the menu bar; its button sends `clicked`.
    void add(std::function<void()> clicked);
    void remove();
    // Shown with its symbol, or collapsed to the width stored for the
    // screens (a fraction of the main screen's width while none is).
    void apply(bool showsAll);

private:
    double collapsedWidth() const;

    Platform& platform_;
    const CalibrationStore& calibration_;
    std::shared_ptr<StatusItem> item_;
};

} // namespace barlo
