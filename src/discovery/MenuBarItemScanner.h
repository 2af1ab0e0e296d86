#pragma once

#include "discovery/DiscoveryLibrary.h"
#include "discovery/DividerTitles.h"

#include "discovery/MenuBarAccessibility.h"
#include "discovery/MenuBarItemInfo.h"
#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/core/Task.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace barlo {

// One snapshot of the whole menu bar: every other app's status items,
// classified against Barlo's dividers and the system's overflow button,
// left to right. Keeps nothing; every scan reads the screen afresh, and
// scans may overlap.
class MenuBarItemScanner {
public:
    // The accessibility titles of Barlo's own dividers.

    // A running application, as the main thread saw it.
    struct App {
        pid_t pid = 0;
        std::optional<std::string> bundleID;
        std::optional<std::string> name;
    };

    // The scan before the apps' icons are attached.
    struct RawScan {
        // Sorted by left edge; equal edges keep the apps' and items' order.
        std::vector<MenuBarItemInfo> items;
        std::optional<Rect> separator;
        std::optional<Rect> overflowButton;
        std::optional<Rect> alwaysHiddenSeparator;
        bool operator==(const RawScan&) const = default;
    };
    // What a scan hands back: the raw scan with every item's icon.
    struct Scan : RawScan {};

    explicit MenuBarItemScanner(Platform& platform);

    // Called and resumed on the main thread; the reading runs off it.
    Task<Scan> scan() const;

private:
    static Task<Scan> scanning(MenuBarItemScanner scanner);
    static RawScan rawScan(const MenuBarAccessibility& accessibility, Accessibility& ax, const std::vector<App>& apps,
                           pid_t ownPid);

    MenuBarAccessibility accessibility_;
    Accessibility* ax_;
    Workspace* workspace_;
    Application* application_;
    RunLoop* runLoop_;
    BackgroundExecutor* background_;
    Logger log_;
};

} // namespace barlo
