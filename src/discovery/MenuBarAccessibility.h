#pragma once

#include "discovery/DiscoveryLibrary.h"

#include "discovery/MenuBarExtra.h"
#include "platform/Platform.h"
#include "platform/core/InBackground.h"
#include "platform/core/Task.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace barlo {

// The thin layer over the accessibility interface through which Barlo reads
// the menu bar: other processes' status items, hit tests, the system's
// overflow button and the permission. It keeps nothing, so a copy may travel
// into a background job; there only the accessibility calls are used. Every
// failure comes back as an empty or absent result.
class MenuBarAccessibility {
public:
    // Every element made here gets it, so an unresponsive process costs at
    // most this much per request.
    static constexpr float messagingTimeout = 0.25F;
    // Between the two halves of a synthetic click.
    static constexpr Duration clickPause = std::chrono::milliseconds(60);
    // Owner of the system's overflow button.
    static constexpr std::string_view overflowButtonOwner = "com.apple.MenuBarAgent";
    // Wider than this, an entry of the owner is not the overflow button.
    static constexpr double overflowButtonMaxWidth = 20;

    struct ItemReading {
        std::string title;
        Rect frame;
        bool operator==(const ItemReading&) const = default;
    };
    struct Hit {
        std::optional<std::string> role;
        pid_t pid = 0;
        bool operator==(const Hit&) const = default;
    };
    // Only processes that listed at least one item have an entry.
    using ExtrasByProcess = std::map<pid_t, std::vector<MenuBarExtra>>;

    explicit MenuBarAccessibility(Platform& platform);

    std::optional<ItemReading> readItem(const AXUIElement& element) const;
    // The application's status items, in its order.
    std::vector<MenuBarExtra> extras(const AXUIElement& application) const;
    // The frame of the application's status item with this title (Barlo
    // finds its own dividers so); nothing when it cannot be read.
    std::optional<Rect> extraFrame(const AXUIElement& application, std::string_view title) const;
    // Reads every process concurrently off the main thread; the result
    // arrives on the main thread once the slowest reader has finished.
    BackgroundAwaiter<ExtrasByProcess> extrasByProcess(std::vector<pid_t> pids) const;
    // Runs in a process's reader right after its items were read: what else
    // the reader asks about them costs that reader, not the whole read.
    using AfterReading = std::function<void(std::size_t index, const std::vector<MenuBarExtra>& extras)>;
    // The same readers, from inside a background job that is already running;
    // `index` of `afterReading` is the process's place in `pids`.
    ExtrasByProcess readExtrasByProcess(const std::vector<pid_t>& pids, const AfterReading& afterReading = {}) const;
    // Every running application's items, in running-applications order.
    Task<std::vector<MenuBarExtra>> allExtras() const;
    // `point` in accessibility space.
    std::optional<Hit> hitTest(Point point) const;
    // Null when the system shows no overflow button.
    AXUIElement overflowButtonElement() const;
    // The same, from the process that shows it: safe in a background job,
    // which may not list the running applications.
    AXUIElement overflowButtonElementOf(pid_t owner) const;
    // The process that shows the overflow button; none when it does not run.
    std::optional<pid_t> overflowButtonOwnerPid() const;
    // Clicks the overflow button; false, posting nothing, when it cannot.
    bool pressOverflowButton() const;
    // A synthetic left click at `point` (accessibility space), posted at the
    // HID level with the pause between its halves; false, posting nothing,
    // when either event cannot be created.
    bool click(Point point) const;
    bool isTrusted() const;
    // Shows the system's permission prompt when Barlo is not trusted yet.
    void requestAccess() const;

    // An application's element with the short messaging timeout.
    AXUIElement applicationElement(pid_t pid) const;

private:
    static Task<std::vector<MenuBarExtra>> collectAllExtras(MenuBarAccessibility accessibility);
    // The children of the application's status-item bar.
    std::vector<AXUIElement> extrasChildren(const AXUIElement& application) const;

    Accessibility* accessibility_;
    Workspace* workspace_;
    QuartzEvents* quartzEvents_;
    RunLoop* runLoop_;
    BackgroundExecutor* background_;
};

} // namespace barlo
