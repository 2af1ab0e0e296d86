/*
 * Turns a list of newly found menu bar items into a toast's title, detail and single action. A
 * single item offers Show when it is hidden and Hide when it is visible. Several items offer a
 * review. When they come from several apps, the detail names up to three apps in the order they
 * first appear and counts the rest.
 */
#include "notices/NewItemToast.h"

#include "platform/NumberFormat.h"

#include <algorithm>

namespace barlo {

namespace {

// How many apps the detail names before it counts the rest.
constexpr std::size_t namedApps = 3;

// Keeps each app name once, in the order it first appears among the items.
std::vector<std::string> appNames(const std::vector<MenuBarItemInfo>& items) {
    std::vector<std::string> names;
    for (const MenuBarItemInfo& item : items) {
        if (std::ranges::find(names, item.appName) == names.end()) {
            names.push_back(item.appName);
        }
    }
    return names;
}

std::string count(std::size_t number) { return formatInteger(static_cast<std::int64_t>(number)); }

} // namespace

std::string NewItemToast::label(ActionKind kind) {
    switch (kind) {
    case ActionKind::show:
        return "Show";
    case ActionKind::hide:
        return "Hide";
    case ActionKind::review:
        return "Review…";
    }
    // Reached only for a value outside the three enumerators, which gets an empty label.
    return {};
}

std::optional<NewItemToast::Content> NewItemToast::content(const std::vector<MenuBarItemInfo>& items) {
    if (items.empty()) {
        return std::nullopt;
    }
    if (items.size() == 1) {
        const MenuBarItemInfo& item = items.front();
        return item.isHidden
                   ? Content{item.appName + " added a menu bar icon", "It’s in your hidden section.", ActionKind::show}
                   : Content{item.appName + " added a menu bar icon", "It’s visible in your menu bar.",
                             ActionKind::hide};
    }
    const std::vector<std::string> names = appNames(items);
    if (names.size() == 1) {
        return Content{names.front() + " added " + count(items.size()) + " menu bar icons",
                       "Choose what to hide in Settings.", ActionKind::review};
    }
    std::string detail;
    for (std::size_t index = 0; index < std::min(namedApps, names.size()); ++index) {
        detail += (index == 0 ? "" : ", ") + names[index];
    }
    // Example: five apps name the first three and add " and 2 more".
    if (names.size() > namedApps) {
        detail += " and " + count(names.size() - namedApps) + " more";
    }
    return Content{count(names.size()) + " apps added menu bar icons", detail, ActionKind::review};
}

} // namespace barlo
