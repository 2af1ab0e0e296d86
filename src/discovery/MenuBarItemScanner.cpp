#include "discovery/MenuBarItemScanner.h"

#include "discovery/SystemAgentBundleIDs.h"
#include "platform/NumberFormat.h"
#include "platform/core/InBackground.h"

#include <algorithm>
#include <map>

namespace barlo {

namespace {

using ExtrasByProcess = MenuBarAccessibility::ExtrasByProcess;

bool isSystemAgent(const std::string& bundleID) {
    return std::find(systemAgentBundleIDs.begin(), systemAgentBundleIDs.end(), bundleID) != systemAgentBundleIDs.end();
}

const std::vector<MenuBarExtra>* entriesOf(const ExtrasByProcess& extras, pid_t pid) {
    const auto found = extras.find(pid);
    return found == extras.end() ? nullptr : &found->second;
}

std::optional<Rect> frameTitled(const std::vector<MenuBarExtra>* entries, std::string_view title) {
    if (!entries) {
        return std::nullopt;
    }
    for (const MenuBarExtra& entry : *entries) {
        if (entry.title == title) {
            return entry.frame;
        }
    }
    return std::nullopt;
}

// The first narrow untitled entry of any overflow-button owner, in app order.
std::optional<Rect> overflowButtonFrame(const std::vector<MenuBarItemScanner::App>& apps,
                                        const ExtrasByProcess& extras) {
    for (const MenuBarItemScanner::App& app : apps) {
        const auto* entries = entriesOf(extras, app.pid);
        if (app.bundleID != MenuBarAccessibility::overflowButtonOwner || !entries) {
            continue;
        }
        for (const MenuBarExtra& entry : *entries) {
            if (entry.frame.size.width < MenuBarAccessibility::overflowButtonMaxWidth && entry.title.empty()) {
                return entry.frame;
            }
        }
    }
    return std::nullopt;
}

// A hit test at the item's centre finds a status item of its own app. It
// repeats the hit-test steps with a fresh element, which gets the short
// messaging timeout: an unresponsive app under the point costs no more than
// reading one.
bool isReachable(Accessibility& ax, const Rect& frame, pid_t pid) {
    if (!(frame.size.width > 0) || frame.minX() < 0) {
        return false;
    }
    const AXUIElement systemWide = ax.createSystemWide();
    ax.setMessagingTimeout(systemWide, MenuBarAccessibility::messagingTimeout);
    AXUIElement element;
    if (ax.copyElementAtPosition(systemWide, static_cast<float>(frame.midX()), static_cast<float>(frame.midY()),
                                 element) != AXError::success ||
        !element) {
        return false;
    }
    pid_t owner = 0;
    if (ax.getPid(element, owner) != AXError::success || owner != pid) {
        return false;
    }
    AXAttributeValue role;
    if (ax.copyAttributeValue(element, "AXRole", role) != AXError::success) {
        return false;
    }
    const auto* text = std::get_if<std::string>(&role);
    return text && *text == "AXMenuBarItem";
}

// The system's items at the right end (the clock last) end the menu bar; an
// item right of them stands in the system's expanded overflow, which holds
// the items that come first in the menu bar's order.
std::optional<double> rightEnd(const std::vector<MenuBarItemScanner::App>& apps, const ExtrasByProcess& extras) {
    std::optional<double> end;
    for (const MenuBarItemScanner::App& app : apps) {
        const auto* entries = entriesOf(extras, app.pid);
        if (app.bundleID != rightEndOwner || !entries) {
            continue;
        }
        for (const MenuBarExtra& entry : *entries) {
            if (entry.frame.minX() >= 0) {
                end = std::max(end.value_or(entry.frame.maxX()), entry.frame.maxX());
            }
        }
    }
    return end;
}

// Left of a divider in the menu bar's order: left of its frame, or in the
// expanded overflow, whose items all come before the dividers.
bool isLeftOf(const std::optional<Rect>& divider, const Rect& frame, bool inExpandedOverflow) {
    return divider && (frame.minX() < divider->minX() || (inExpandedOverflow && divider->minX() >= 0));
}

// One app's entries and whether a hit test at each finds it.
struct AppReading {
    std::vector<MenuBarExtra> entries;
    std::vector<bool> reachable;
};

// Barlo, the system's agents and apps without a bundle identifier list no items.
bool listsItems(const MenuBarItemScanner::App& app, pid_t ownPid) {
    return app.pid != ownPid && app.bundleID && !isSystemAgent(*app.bundleID);
}

std::vector<std::string> titlesOf(const std::vector<MenuBarExtra>& entries) {
    std::vector<std::string> titles;
    for (const MenuBarExtra& entry : entries) {
        titles.push_back(entry.title);
    }
    return titles;
}

std::string durationText(Duration elapsed) { return formatFixed(toSeconds(elapsed), 3) + " seconds"; }

} // namespace

MenuBarItemScanner::MenuBarItemScanner(Platform& platform)
    : accessibility_(platform), ax_(&platform.accessibility), workspace_(&platform.workspace),
      application_(&platform.application), runLoop_(&platform.runLoop), background_(&platform.background),
      log_(platform.log, "scan") {}

Task<MenuBarItemScanner::Scan> MenuBarItemScanner::scan() const { return scanning(*this); }

Task<MenuBarItemScanner::Scan> MenuBarItemScanner::scanning(MenuBarItemScanner scanner) {
    const MonotonicInstant start = scanner.runLoop_->monotonicNow();
    const pid_t ownPid = scanner.application_->processIdentifier();

    // Who runs, taken on the main thread; the first icon of a process wins.
    std::vector<App> apps;
    std::map<pid_t, std::optional<PlatformImage>> icons;
    for (const RunningApplication& running : scanner.workspace_->runningApplications()) {
        apps.push_back({running.processIdentifier, running.bundleIdentifier, running.localizedName});
        icons.emplace(running.processIdentifier, running.icon);
    }

    // Off the main thread: read, classify and sort.
    auto reading = inBackground(*scanner.background_, [accessibility = scanner.accessibility_, ax = scanner.ax_, apps,
                                                       ownPid] { return rawScan(accessibility, *ax, apps, ownPid); });
    RawScan raw = co_await reading;
    Scan scan{std::move(raw)};

    // Icons are attached back on the main thread.
    for (MenuBarItemInfo& item : scan.items) {
        item.icon = icons[item.pid];
    }

    scanner.log_.info("scanned %{public}ld items in %{public}s", scan.items.size(),
                      durationText(scanner.runLoop_->monotonicNow() - start));
    co_return scan;
}

MenuBarItemScanner::RawScan MenuBarItemScanner::rawScan(const MenuBarAccessibility& accessibility, Accessibility& ax,
                                                        const std::vector<App>& apps, pid_t ownPid) {
    // Every app, Barlo included, read concurrently.
    std::vector<pid_t> pids;
    for (const App& app : apps) {
        pids.push_back(app.pid);
    }
    // Each reader hit-tests its own app's items as soon as it has them, so
    // that a scan costs its slowest app rather than every hit test in turn,
    // and keeps the entries those hit tests describe.
    std::vector<AppReading> readings(apps.size());
    const ExtrasByProcess extras = accessibility.readExtrasByProcess(
        pids, [&apps, &readings, &ax, ownPid](std::size_t index, const std::vector<MenuBarExtra>& entries) {
            const App& app = apps[index];
            if (!listsItems(app, ownPid)) {
                return;
            }
            readings[index].entries = entries;
            for (const MenuBarExtra& entry : entries) {
                readings[index].reachable.push_back(isReachable(ax, entry.frame, app.pid));
            }
        });

    RawScan raw;
    const auto* own = entriesOf(extras, ownPid);
    // Barlo's dividers by their titles, and the system's overflow button.
    raw.separator = frameTitled(own, dividerTitle);
    raw.alwaysHiddenSeparator = frameTitled(own, alwaysHiddenDividerTitle);
    raw.overflowButton = overflowButtonFrame(apps, extras);
    const std::optional<double> barEnd = rightEnd(apps, extras);

    // Every other app's items, with their identities and flags.
    for (std::size_t appIndex = 0; appIndex < apps.size(); ++appIndex) {
        const App& app = apps[appIndex];
        const AppReading& reading = readings[appIndex];
        if (reading.entries.empty()) {
            continue;
        }
        const std::vector<MenuBarItemID> ids = itemIDs(*app.bundleID, titlesOf(reading.entries));
        for (std::size_t i = 0; i < reading.entries.size(); ++i) {
            const Rect& frame = reading.entries[i].frame;
            const bool inExpandedOverflow = barEnd && frame.minX() >= *barEnd;
            raw.items.push_back({.id = ids[i],
                                 .pid = app.pid,
                                 .appName = app.name && !app.name->empty() ? *app.name : *app.bundleID,
                                 .frame = frame,
                                 .isReachable = reading.reachable[i],
                                 .isDisplayed = true,
                                 .isHidden = isLeftOf(raw.separator, frame, inExpandedOverflow),
                                 .isAlwaysHidden = isLeftOf(raw.alwaysHiddenSeparator, frame, inExpandedOverflow)});
        }
    }

    // Out of reach with no overflow to sit in: nowhere the user can get at it.
    if (!raw.overflowButton) {
        for (MenuBarItemInfo& item : raw.items) {
            item.isDisplayed = item.isReachable;
        }
    }
    // Left to right; equal edges keep the apps' order.
    std::stable_sort(raw.items.begin(), raw.items.end(), [](const MenuBarItemInfo& a, const MenuBarItemInfo& b) {
        return a.frame.minX() < b.frame.minX();
    });
    return raw;
}

} // namespace barlo
