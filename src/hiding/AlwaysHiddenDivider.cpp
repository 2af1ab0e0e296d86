/*
 * Implements the always-hidden divider as a status item that the controller adds, removes and
 * reshapes. `apply` records whether this divider alone is collapsed, then either shows the
 * eye-slash symbol at the shown length or blanks the button and sets a collapsed width. That width
 * comes from the calibration store for the current screen arrangement, or else from a fixed
 * fraction of the main screen's width. The collapse sequence drives its length through
 * `setDividerLength` and reads its on-screen frame back through accessibility, looked up by title
 * under the app's own element.
 */
#include "hiding/AlwaysHiddenDivider.h"

#include "discovery/DividerTitles.h"
#include "discovery/MenuBarAccessibility.h"
#include "hiding/CalibrationCandidates.h"
#include "hiding/DisplayKey.h"
#include "hiding/DividerButtons.h"

#include <cmath>

namespace barlo {

namespace {

// The symbol's image, the same for every use.
const PlatformImage& symbolImage() {
    // The function-local static converts the symbol description once, on first use; every later
    // call returns that same image.
    static const PlatformImage image = AlwaysHiddenDivider::symbol();
    return image;
}

} // namespace

const SymbolImage& AlwaysHiddenDivider::symbol() {
    // Built once and returned by reference, so the reference stays valid for the program's
    // lifetime.
    static const SymbolImage symbol{.name = "eye.slash",
                                    .pointSize = 11,
                                    .weight = SymbolWeight::medium,
                                    .accessibilityDescription = "Always-hidden divider",
                                    .isTemplate = true};
    return symbol;
}

AlwaysHiddenDivider::AlwaysHiddenDivider(Platform& platform, const CalibrationStore& calibration,
                                         const AXUIElement& ownApplicationElement)
    : platform_(platform), calibration_(calibration), ownApplicationElement_(ownApplicationElement) {}

void AlwaysHiddenDivider::add(std::function<void()> clicked) {
    // The item starts at the shown length with no image; it only collapses once `apply` runs.
    item_ = platform_.statusBar.statusItem(shownLength);
    item_->setAutosaveName(autosaveName);
    StatusBarButton& button = item_->button();
    describeAlwaysHiddenButton(button);
    button.setAction(std::move(clicked));
    button.sendActionOn(dividerActionMask);
}

void AlwaysHiddenDivider::remove() {
    // After the reset, `item()` is null, so `apply`, `setDividerLength` and `dividerFrame` do
    // nothing, and `isCollapsed` is false whatever `alone_` holds.
    platform_.statusBar.removeStatusItem(item_);
    item_.reset();
}

void AlwaysHiddenDivider::apply(const HidingState& state) {
    // Recorded even while there is no item, so `isCollapsed` is right as soon as an item exists.
    // Alone means neither hidden nor showing all: the other dividers are shown and only this one
    // keeps icons out.
    alone_ = !state.isHidden && !state.showsAll;
    if (!item_) {
        return;
    }
    if (state.showsAll) {
        item_->setLength(shownLength);
        item_->button().setImage(symbolImage());
    } else {
        // With no image, the collapsed item is just blank width that pushes the icons left of it
        // off the bar.
        item_->setLength(collapsedWidth());
        item_->button().setImage(std::nullopt);
    }
}

void AlwaysHiddenDivider::setDividerLength(double length) {
    if (item_) {
        item_->setLength(length);
    }
}

std::optional<Rect> AlwaysHiddenDivider::dividerFrame() const {
    if (!item_) {
        return std::nullopt;
    }
    // Read fresh on every call by title among the app's own extras; nothing is cached, so it can
    // change between two calls.
    return MenuBarAccessibility(platform_).extraFrame(ownApplicationElement_, alwaysHiddenDividerTitle);
}

double AlwaysHiddenDivider::collapsedWidth() const {
    // A stored width wins; the store already drops widths that are not positive and finite.
    // Example: with nothing stored and a 1512-point main screen, 0.28 × 1512 = 423.36 floors to
    // 423. With no main screen, the same 1512 fallback is used.
    if (const auto stored = calibration_.width(displayKey(platform_.screens.screens()))) {
        return *stored;
    }
    const auto screen = platform_.screens.mainScreen();
    return std::floor(alwaysHiddenFallbackFraction * (screen ? screen->frame.size.width : fallbackScreenWidth));
}

} // namespace barlo
