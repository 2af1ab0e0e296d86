#pragma once

#include "notices/NoticesLibrary.h"

#include "notices/Toast.h"
#include "notices/ToastAnchor.h"
#include "notices/ToastViewFactory.h"
#include "platform/Platform.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"

#include <deque>
#include <memory>
#include <optional>

namespace barlo {

// Shows toasts one at a time in one reused floating panel under the menu
// bar, in the order they come: each leaves after a while (later while the
// pointer rests on it), by its close control or by its button, and the next
// appears once it has faded out. Owned by the controller. Main thread only.
class ToastPresenter {
public:
    static constexpr Duration dismissDelay = seconds(8);
    // While the pointer rests on the toast, and after it leaves.
    static constexpr Duration hoverRecheckDelay = seconds(3);
    static constexpr Duration fadeInDuration = seconds(0.2);
    static constexpr Duration fadeOutDuration = seconds(0.15);
    static constexpr double slideDistance = 6;
    static constexpr double sideMargin = 12;
    static constexpr double gapBelowTop = 8;
    static constexpr double contentWidth = 320;
    // Names the panel in the platform's window list.
    static constexpr const char* panelIdentifier = "com.quillfen.Barlo.toast";

    ToastPresenter(Platform& platform, std::unique_ptr<ToastViewFactory> views);
    ToastPresenter(const ToastPresenter&) = delete;
    ToastPresenter& operator=(const ToastPresenter&) = delete;
    ~ToastPresenter();

    // Presents the toast now, or queues it behind the one on screen.
    void show(Toast toast);
    // Where toasts go; without a source, the right of the main screen.
    void setAnchor(const ToastAnchorSource* anchor) { anchor_ = anchor; }

    // The toast on screen, absent while none is and while the last one fades.
    const std::optional<Toast>& current() const { return current_; }
    // Waiting, oldest first.
    const std::deque<Toast>& queue() const { return queue_; }

    // What a toast's view reports; ignored unless that toast is on screen.
    void hover(const Toast::ID& id, bool inside);
    void close(const Toast::ID& id);
    void performAction(const Toast::ID& id);

    // Where a toast of `size` stands in `visibleFrame` (screen space),
    // centred on `centreX` when there is one, else at the right.
    static Rect finalFrame(Size size, std::optional<double> centreX, const Rect& visibleFrame);

private:
    void present(Toast toast);
    void createPanel();
    Rect visibleFrame(const ToastAnchor& anchor) const;
    void scheduleDismissal(Duration delay);
    void dismiss();
    void fadeOutDidEnd();
    bool isCurrent(const Toast::ID& id) const { return current_ && current_->id == id; }
    static Task<> dismissAfter(WeakPtr<ToastPresenter> self, Duration delay);
    static Task<> fadeIn(WeakPtr<ToastPresenter> self, Rect from, Rect to);
    static Task<> fadeOut(WeakPtr<ToastPresenter> self);

    Platform& platform_;
    std::unique_ptr<ToastViewFactory> views_;
    const ToastAnchorSource* anchor_ = nullptr;
    std::deque<Toast> queue_;
    std::optional<Toast> current_;
    std::shared_ptr<Window> panel_;
    TaskHandle dismissTask_;
    TaskHandle animation_;
    bool isFadingOut_ = false;
    WeakPtrFactory<ToastPresenter> weak_{this};
};

} // namespace barlo
