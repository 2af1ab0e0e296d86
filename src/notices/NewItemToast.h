#pragma once

#include "notices/NoticesLibrary.h"

#include "discovery/MenuBarItemInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace barlo {

// What the notice of new icons says, and the one thing it offers to do.
namespace NewItemToast {

enum class ActionKind { show, hide, review };

struct Content {
    std::string title;
    std::string detail;
    ActionKind action = ActionKind::review;
    bool operator==(const Content&) const = default;
};

inline constexpr const char* busyMessage = "Barlo is still moving another icon. Try again in a moment.";

// "Show", "Hide" or "Review…".
std::string label(ActionKind kind);
// Nothing for no items.
std::optional<Content> content(const std::vector<MenuBarItemInfo>& items);

} // namespace NewItemToast

} // namespace barlo
