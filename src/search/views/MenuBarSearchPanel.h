#pragma once

#include "search/views/SearchViewsLibrary.h"

#include "hiding/MenuBarController.h"
#include "platform/Platform.h"
#include "platform/Windows.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"
#include "search/MenuBarSearchModel.h"

#include <memory>
#include <vector>

namespace barlo {

class MenuBarSearchView;

// The floating search panel, one per process: it takes the keyboard without
// bringing Barlo forward, closes when it loses the keyboard, and hands the
// chosen item to the controller to open. The window is made by the first
// present() and only ever ordered out.
class MenuBarSearchPanel final : public WindowDelegate {
public:
    static constexpr Size contentSizeAtCreation{480, 360};
    static constexpr std::uint64_t styleMask =
        WindowStyle::titled | WindowStyle::nonactivatingPanel | WindowStyle::fullSizeContentView;
    // The panel's top stands this far below the top of the screen's visible frame.
    static constexpr double distanceBelowTop = 120;
    // Names the window for accessibility; its title bar shows no title.
    static constexpr const char* title = "Search Menu Bar Items";

    explicit MenuBarSearchPanel(Platform& platform);
    ~MenuBarSearchPanel() override;
    MenuBarSearchPanel(const MenuBarSearchPanel&) = delete;
    MenuBarSearchPanel& operator=(const MenuBarSearchPanel&) = delete;

    MenuBarSearchModel& model() { return model_; }
    // Absent until the first present().
    Window* panel() const { return panel_.get(); }

    // Opens the panel for `controller` with an empty query and starts a refresh.
    void present(MenuBarController& controller);

    void windowDidResignKey() override;

private:
    void createPanel();
    void place();
    void chosen(const MenuBarItemInfo& item);
    void orderOut();
    void keep(TaskHandle task);

    Platform& platform_;
    MenuBarSearchModel model_;
    std::shared_ptr<Window> panel_;
    MenuBarSearchView* view_ = nullptr;
    WeakPtr<MenuBarController> controller_;
    // Refreshes and item openings run on after the panel closes.
    std::vector<TaskHandle> tasks_;
    std::vector<Subscription> subscriptions_;
};

} // namespace barlo
