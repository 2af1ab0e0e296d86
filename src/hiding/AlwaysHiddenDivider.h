#pragma once

#include "hiding/HidingLibrary.h"

#include "hiding/CalibrationStore.h"
#include "hiding/CollapsingDivider.h"
#include "hiding/HidingState.h"
#include "platform/Accessibility.h"
#include "platform/Image.h"
#include "platform/Platform.h"

#include <functional>
#include <memory>

namespace barlo {

// The second divider, in the menu bar while the always-hidden section is
// on: collapsed, it pushes the icons left of it out at a width of its own;
// while everything is shown it shows its symbol. Owned by the controller,
// which decides when it exists and what it shows. While it alone is
// collapsed (the others shown) the collapse sequence may widen it, as it
// widens the divider, when its room grows.
class AlwaysHiddenDivider final : public CollapsingDivider {
public:
    static constexpr const char* autosaveName = "com.quillfen.Barlo.alwaysHidden";
    static constexpr double shownLength = 20;
    // What it shows while everything is shown.
    static const SymbolImage& symbol();

    // `ownApplicationElement` is Barlo's own, through which it reads its frame.
    AlwaysHiddenDivider(Platform& platform, const CalibrationStore& calibration,
                        const AXUIElement& ownApplicationElement);
    AlwaysHiddenDivider(const AlwaysHiddenDivider&) = delete;
    AlwaysHiddenDivider& operator=(const AlwaysHiddenDivider&) = delete;

    // Present exactly while the section is on.
    StatusItem* item() const { return item_.get(); }
    // Enters the menu bar; its button sends `clicked`.
    void add(std::function<void()> clicked);
    void remove();
    // Shown with its symbol while everything is shown, or collapsed to the
    // width stored for the screens (a fraction of the main screen's width
    // while none is).
    void apply(const HidingState& state);

    void setDividerLength(double length) override;
    double dividerLengthNow() const override { return item_ ? item_->length() : 0; }
    double shownDividerLength() const override { return shownLength; }
    std::optional<Rect> dividerFrame() const override;
    // Collapsed while the others are shown: it is the divider keeping icons out.
    bool isCollapsed() const override { return item_ && alone_; }

private:
    double collapsedWidth() const;

    Platform& platform_;
    const CalibrationStore& calibration_;
    const AXUIElement& ownApplicationElement_;
    std::shared_ptr<StatusItem> item_;
    bool alone_ = false;
};

} // namespace barlo
