/*
 * Shows toasts one at a time in a single reused borderless panel and queues any that arrive while
 * one is visible or fading out. Presenting sizes a view, places the panel under the anchor, slides
 * and fades it in, announces it and arms a dismissal. Hover, close and the action arrive with a
 * toast identifier and act only on the current toast. A fade-out ends in fadeOutDidEnd, which
 * hides the panel and presents the next queued toast. Coroutines hold the presenter weakly and
 * check it after each suspension.
 */
#include "notices/ToastPresenter.h"

#include "platform/core/Sleep.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace barlo {

namespace {

// Steps of an animation, about one per display refresh.
constexpr Duration animationFrame = std::chrono::microseconds(16'667);

// Calls `step` with the progress, from just above 0 to 1, over `duration`.
Task<> animate(RunLoop* loop, Duration duration, std::function<void(double)> step) {
    const MonotonicInstant start = loop->monotonicNow();
    const MonotonicInstant end = start + duration;
    // The last sleep is clipped to the time left, and progress is capped at 1 so a late wake-up
    // does not overshoot.
    for (MonotonicInstant now = start; now < end; now = loop->monotonicNow()) {
        auto frame = sleepFor(std::min(animationFrame, end - now));
        co_await frame;
        step(std::min(1.0, toSeconds(loop->monotonicNow() - start) / toSeconds(duration)));
    }
}

Rect interpolated(const Rect& from, const Rect& to, double progress) {
    const auto between = [progress](double a, double b) { return a + (b - a) * progress; };
    return {{between(from.origin.x, to.origin.x), between(from.origin.y, to.origin.y)},
            {between(from.size.width, to.size.width), between(from.size.height, to.size.height)}};
}

} // namespace

ToastPresenter::ToastPresenter(Platform& platform, std::unique_ptr<ToastViewFactory> views)
    : platform_(platform), views_(std::move(views)) {}

ToastPresenter::~ToastPresenter() {
    if (panel_) {
        panel_->orderOut();
    }
}

void ToastPresenter::show(Toast toast) {
    // Queued toasts stay ahead of new ones: a toast is presented at once only when nothing is
    // showing, fading or waiting.
    if (!current_ && !isFadingOut_ && queue_.empty()) {
        present(std::move(toast));
    } else {
        queue_.push_back(std::move(toast));
    }
}

void ToastPresenter::present(Toast toast) {
    current_ = std::move(toast);
    if (!panel_) {
        createPanel();
    }
    // Every toast brings its own view: the panel shows what it says.
    const Size size = views_->showIn(*panel_, *current_, weak_.getWeakPtr());
    // Without an anchor source the toast falls back to the main screen's right edge.
    const ToastAnchor anchor = anchor_ ? anchor_->toastAnchor() : ToastAnchor{};
    const Rect final = finalFrame(size, anchor.centreX, visibleFrame(anchor));
    Rect start = final;
    if (!platform_.workspace.accessibilityDisplayShouldReduceMotion()) {
        // Starts higher by the slide distance and descends into place unless Reduce Motion is on;
        // y grows upward here, since the top edge is maxY.
        start.origin.y += slideDistance;
    }
    panel_->setFrame(start);
    panel_->setAlphaValue(0);
    panel_->orderFrontRegardless();
    animation_ = spawn(platform_.runLoop, fadeIn(weak_.getWeakPtr(), start, final));
    platform_.application.postAccessibilityAnnouncement(current_->announcement());
    scheduleDismissal(dismissDelay);
}

void ToastPresenter::createPanel() {
    panel_ = platform_.windows.createPanel({{0, 0}, {contentWidth, 0}},
                                           WindowStyle::borderless | WindowStyle::nonactivatingPanel);
    panel_->setIdentifier(panelIdentifier);
    panel_->setLevel(WindowLevel::statusBar);
    panel_->setHidesOnDeactivate(false);
    panel_->setReleasedWhenClosed(false);
}

// The anchor's screen, else the main screen, else nothing at all.
Rect ToastPresenter::visibleFrame(const ToastAnchor& anchor) const {
    if (anchor.screen) {
        return anchor.screen->visibleFrame;
    }
    const auto main = platform_.screens.mainScreen();
    return main ? main->visibleFrame : Rect{};
}

Rect ToastPresenter::finalFrame(Size size, std::optional<double> centreX, const Rect& visibleFrame) {
    const double lower = visibleFrame.minX() + sideMargin;
    // Taking max with lower keeps the range valid when the toast is wider than the screen, which
    // pins it to the left margin.
    const double upper = std::max(lower, visibleFrame.maxX() - sideMargin - size.width);
    // Example, taking the side margin as 12: frame 0 to 1440, width 300, centre 1400 wants 1250
    // and is clamped to 1440 − 12 − 300 = 1128.
    const double wanted = centreX ? *centreX - size.width / 2 : visibleFrame.maxX() - sideMargin - size.width;
    // std::round takes halves away from zero.
    return {{std::round(std::clamp(wanted, lower, upper)), std::round(visibleFrame.maxY() - gapBelowTop - size.height)},
            size};
}

void ToastPresenter::scheduleDismissal(Duration delay) {
    dismissTask_ = spawn(platform_.runLoop, dismissAfter(weak_.getWeakPtr(), delay));
}

// A toast under the pointer stays and is looked at again later.
Task<> ToastPresenter::dismissAfter(WeakPtr<ToastPresenter> self, Duration delay) {
    auto pause = sleepFor(delay);
    co_await pause;
    ToastPresenter* presenter = self.get();
    if (!presenter) {
        co_return;
    }
    if (presenter->panel_ && presenter->panel_->frame().contains(presenter->platform_.eventMonitors.mouseLocation())) {
        presenter->scheduleDismissal(hoverRecheckDelay);
    } else {
        presenter->dismiss();
    }
}

void ToastPresenter::hover(const Toast::ID& id, bool inside) {
    if (!isCurrent(id)) {
        return;
    }
    if (inside) {
        dismissTask_.cancel();
    } else {
        // Leaving starts a short recheck rather than the full delay.
        scheduleDismissal(hoverRecheckDelay);
    }
}

void ToastPresenter::close(const Toast::ID& id) {
    if (isCurrent(id)) {
        dismiss();
    }
}

// The action may show toasts of its own; they queue behind the fade-out.
void ToastPresenter::performAction(const Toast::ID& id) {
    if (!isCurrent(id)) {
        return;
    }
    // The action is copied before it runs, so a dismissal it causes cannot destroy the function
    // while it executes.
    if (const auto action = current_->action) {
        action->perform();
    }
    // Checked again because the action may already have dismissed this toast.
    if (isCurrent(id)) {
        dismiss();
    }
}

void ToastPresenter::dismiss() {
    dismissTask_.cancel();
    // Nothing is showing, or the toast is already fading, so a second dismissal is ignored.
    if (!current_ || !panel_) {
        return;
    }
    // Cleared before the fade, so the toast no longer counts as shown while isFadingOut_ holds
    // back new ones.
    current_.reset();
    isFadingOut_ = true;
    animation_ = spawn(platform_.runLoop, fadeOut(weak_.getWeakPtr()));
}

Task<> ToastPresenter::fadeIn(WeakPtr<ToastPresenter> self, Rect from, Rect to) {
    if (!self) {
        co_return;
    }
    auto fading = animate(&self->platform_.runLoop, fadeInDuration, [self, from, to](double progress) {
        if (ToastPresenter* presenter = self.get()) {
            presenter->panel_->setAlphaValue(progress);
            presenter->panel_->setFrame(interpolated(from, to, progress));
        }
    });
    co_await fading;
}

Task<> ToastPresenter::fadeOut(WeakPtr<ToastPresenter> self) {
    if (!self) {
        co_return;
    }
    auto fading = animate(&self->platform_.runLoop, fadeOutDuration, [self](double progress) {
        if (ToastPresenter* presenter = self.get()) {
            presenter->panel_->setAlphaValue(1 - progress);
        }
    });
    co_await fading;
    if (ToastPresenter* presenter = self.get()) {
        presenter->fadeOutDidEnd();
    }
}

void ToastPresenter::fadeOutDidEnd() {
    isFadingOut_ = false;
    // The panel is kept for reuse; only the next queued toast is presented, and the rest wait for
    // that toast's own fade-out.
    panel_->orderOut();
    if (!queue_.empty()) {
        Toast next = std::move(queue_.front());
        queue_.pop_front();
        present(std::move(next));
    }
}

} // namespace barlo
