#include "hiding/CollapseSequence.h"

#include "hiding/CalibrationCandidates.h"
#include "hiding/DisplayKey.h"
#include "hiding/MenuBarController.h"
#include "platform/core/Sleep.h"

#include <optional>
#include <string>

namespace barlo {

namespace {

std::string currentDisplayKey(MenuBarController& controller) {
    return displayKey(controller.platform().screens.screens());
}

// The menu bar honoured width W when the divider is at least W − 1 wide and
// reaches left of its own middle.
bool honours(const std::optional<Rect>& frame, double width) {
    return frame && frame->size.width >= width - 1 && frame->minX() < frame->maxX() - width / 2;
}

// A candidate counts when the divider is as wide as asked and grew to the
// left by more than half of it.
bool grewLeft(const std::optional<Rect>& frame, double candidate, const Rect& shown) {
    return frame && candidate <= frame->size.width && frame->minX() < shown.minX() - candidate / 2;
}

double storeCalibrated(MenuBarController& controller, double width, const std::string& key) {
    controller.calibration.setWidth(width, key);
    controller.log().info("hidden separator width %{public}f for %{public}s", width, key);
    return width;
}

} // namespace

Task<double> computeHiddenWidth(WeakPtr<MenuBarController> controller) {
    MenuBarController* self = controller.get();
    if (!self) {
        co_return 0;
    }
    const std::string key = currentDisplayKey(*self);
    if (const auto stored = self->calibration.width(key)) {
        co_return *stored;
    }
    self->separatorItem().setLength(self->dividerLength());
    auto startSettle = sleepFor(calibrationStartSettle);
    co_await startSettle;
    if (!(self = controller.get())) {
        co_return 0;
    }
    const auto shown = self->ownItemFrame(dividerTitle);
    if (!shown) {
        self->log().error("cannot read own separator frame; falling back");
        co_return uncalibratedFraction * self->mainScreenWidth();
    }
    const std::vector<double> candidates = candidateWidths(self->mainScreenWidth());
    for (const double candidate : candidates) {
        self->separatorItem().setLength(candidate);
        auto settle = sleepFor(candidateSettle);
        co_await settle;
        if (!(self = controller.get())) {
            co_return 0;
        }
        if (grewLeft(self->ownItemFrame(dividerTitle), candidate, *shown)) {
            co_return storeCalibrated(*self, candidate, key);
        }
    }
    co_return storeCalibrated(*self, candidates.empty() ? self->dividerLength() : candidates.back(), key);
}

Task<> collapseHiddenSection(WeakPtr<MenuBarController> controller) {
    auto computing = computeHiddenWidth(controller);
    double width = co_await computing;
    for (int attempt = 0;; ++attempt) {
        if (MenuBarController* self = controller.get()) {
            self->separatorItem().setLength(width);
        } else {
            co_return;
        }
        auto settle = sleepFor(collapseSettle);
        co_await settle;
        MenuBarController* self = controller.get();
        if (!self || !self->state().isHidden) {
            co_return;
        }
        if (honours(self->ownItemFrame(dividerTitle), width)) {
            self->log().info("hidden: separator width %{public}f", width);
            co_return;
        }
        if (attempt == 0) {
            self->log().error("hidden width %{public}f rejected; retrying once", width);
        } else if (attempt == 1) {
            self->log().error("hidden width %{public}f rejected again; recalibrating", width);
            self->calibration.removeWidth(currentDisplayKey(*self));
            auto recalibrating = computeHiddenWidth(controller);
            width = co_await recalibrating;
        } else {
            self->log().error("hidden width %{public}f rejected after recalibration; giving up", width);
            co_return;
        }
    }
}

} // namespace barlo
