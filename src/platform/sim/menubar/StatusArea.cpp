/*
 * Holds the ordered status-area entries, each with an owner key taken when it was added. On every
 * change, and on screen and application signals, it recomputes all placements and the overflow
 * button from scratch, then emits laidOut. A named item leaves a record of the keys to its right
 * when it goes. When it returns, it is put back before the first of those keys still present.
 */
#include "platform/sim/menubar/StatusArea.h"

#include "platform/sim/menubar/MenuTitleLayout.h"

#include <algorithm>

namespace barlo::sim {
namespace {

constexpr const char* overflowButtonOwner = "com.apple.MenuBarAgent";

// Uses the bundle identifier first, then the localized name; an unknown process gives an empty
// key.
std::string ownerKey(const SimApplication* app) {
    if (!app) {
        return {};
    }
    return app->bundleIdentifier.value_or(app->localizedName.value_or(std::string()));
}

// Turns a span into a rectangle that covers the full strip height from y 0.
Rect stripFrame(const StatusAreaLayout::Span& span) {
    return {{span.minX, 0}, {span.width, SimScreens::statusBarThickness}};
}

} // namespace

StatusArea::StatusArea(const SimScreens& screens, const SimApplications& applications)
    : screens_(screens), applications_(applications) {
    subscriptions_.push_back(screens_.changed().connect([this] { relayout(); }));
    subscriptions_.push_back(applications_.launched().connect([this](const SimApplication&) { relayout(); }));
    subscriptions_.push_back(applications_.frontmostChanged().connect([this] { relayout(); }));
    // All of the quitting app's ids go to forget in a single call.
    subscriptions_.push_back(applications_.terminated().connect([this](const SimApplication& app) {
        std::vector<int> ids;
        for (const Slot& slot : slots_) {
            if (slot.entry.pid == app.pid) {
                ids.push_back(slot.entry.id);
            }
        }
        forget(ids);
        relayout();
    }));
}

int StatusArea::add(StatusAreaEntry entry) {
    // Ids come from a running counter and are never reused within one area.
    entry.id = nextId_++;
    const int id = entry.id;
    const pid_t pid = entry.pid;
    // A new entry starts at the front of the order unless a remembered place moves it.
    slots_.insert(slots_.begin(), Slot{std::move(entry), ownerKey(applications_.find(pid))});
    moveToRememberedPlace(id);
    relayout();
    return id;
}

void StatusArea::remove(int id) {
    // Unknown ids, including ones already removed, are ignored without a relayout.
    if (!find(id)) {
        return;
    }
    forget({id});
    relayout();
}

void StatusArea::setLength(int id, double length, bool narrowable) {
    if (Slot* slot = find(id)) {
        slot->entry.length = length;
        slot->entry.narrowable = narrowable;
        relayout();
    }
}

void StatusArea::setShown(int id, bool shown) {
    if (Slot* slot = find(id)) {
        slot->entry.shown = shown;
        relayout();
    }
}

void StatusArea::setTitle(int id, std::string title) {
    if (Slot* slot = find(id)) {
        slot->entry.title = std::move(title);
        relayout();
    }
}

void StatusArea::setAutosaveName(int id, std::string name) {
    if (Slot* slot = find(id)) {
        slot->entry.autosaveName = std::move(name);
        // Naming an item can move it to where an earlier item with the same owner and name stood.
        moveToRememberedPlace(id);
        relayout();
    }
}

void StatusArea::moveItem(int id, std::size_t position) {
    const auto item =
        std::find_if(slots_.begin(), slots_.end(), [id](const Slot& slot) { return slot.entry.id == id; });
    if (item == slots_.end()) {
        return;
    }
    Slot moving = std::move(*item);
    slots_.erase(item);
    // The position counts after the item is taken out and is clamped: with three slots, moving the
    // first to 10 leaves two, and min(10, 2) puts it last.
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(std::min(position, slots_.size())), std::move(moving));
    relayout();
}

void StatusArea::rememberPlace(const ItemKey& item, std::vector<ItemKey> rightOfIt) {
    // Overwrites any earlier record for the same key.
    places_.insert_or_assign(item, std::move(rightOfIt));
}

void StatusArea::setOverflowExpanded(bool expanded) {
    expanded_ = expanded;
    // Relayout clears the flag again when no overflow button results.
    relayout();
}

const StatusAreaEntry* StatusArea::entry(int id) const {
    for (const Slot& slot : slots_) {
        if (slot.entry.id == id) {
            return &slot.entry;
        }
    }
    return nullptr;
}

std::vector<int> StatusArea::order() const {
    std::vector<int> ids;
    ids.reserve(slots_.size());
    for (const Slot& slot : slots_) {
        ids.push_back(slot.entry.id);
    }
    return ids;
}

std::optional<StatusArea::Placement> StatusArea::placement(int id) const {
    if (id == overflowButtonId) {
        return overflowButton_;
    }
    for (const Placement& placement : placements_) {
        if (placement.id == id) {
            return placement;
        }
    }
    return std::nullopt;
}

std::vector<StatusArea::Placement> StatusArea::extrasOf(pid_t pid) const {
    std::vector<Placement> extras;
    for (const Placement& placement : placements_) {
        if (placement.pid == pid) {
            extras.push_back(placement);
        }
    }
    // Sorting by id puts the items in creation order; the overflow button, when this process owns
    // it, goes first.
    std::sort(extras.begin(), extras.end(), [](const Placement& a, const Placement& b) { return a.id < b.id; });
    if (overflowButton_ && overflowButton_->pid == pid) {
        extras.insert(extras.begin(), *overflowButton_);
    }
    return extras;
}

std::optional<StatusArea::Placement> StatusArea::itemAt(Point point) const {
    // The overflow button is tested before the items, so it wins where frames overlap.
    if (overflowButton_ && overflowButton_->frame.contains(point)) {
        return overflowButton_;
    }
    for (const Placement& placement : placements_) {
        if (placement.frame.contains(point)) {
            return placement;
        }
    }
    return std::nullopt;
}

StatusArea::Slot* StatusArea::find(int id) {
    for (Slot& slot : slots_) {
        if (slot.entry.id == id) {
            return &slot;
        }
    }
    return nullptr;
}

StatusArea::ItemKey StatusArea::keyOf(const Slot& slot) const {
    // The autosave name identifies the item when it is set; otherwise the title does.
    return {slot.owner, slot.entry.autosaveName.empty() ? slot.entry.title : slot.entry.autosaveName};
}

double StatusArea::leftBoundary(const ScreenInfo& primary) const {
    double menusEnd = 0;
    if (const SimApplication* frontmost = applications_.frontmost()) {
        const auto titles = layOutMenuTitles(frontmost->menuTitles, primary.notch);
        if (!titles.empty()) {
            menusEnd = titles.back().maxX();
        }
    }
    // Items start after the menu titles plus a margin, and never left of the notch's right edge;
    // with no frontmost app the menus end at 0.
    return std::max(menusEnd + menuTitleMargin, primary.notch ? primary.notch->maxX() : 0);
}

double StatusArea::spacingOf(pid_t pid) const {
    const SimApplication* app = applications_.find(pid);
    // A pid with no known app uses the default spacing.
    return app ? app->statusItemSpacing : SimApplications::defaultStatusItemSpacing;
}

// Every place is taken before any item goes, so that items leaving together
// (an app quitting) remember each other.
void StatusArea::forget(const std::vector<int>& ids) {
    for (auto slot = slots_.begin(); slot != slots_.end(); ++slot) {
        // Only named items among those leaving are remembered.
        if (slot->entry.autosaveName.empty() || std::find(ids.begin(), ids.end(), slot->entry.id) == ids.end()) {
            continue;
        }
        std::vector<ItemKey> rightOfIt;
        // Records every key to its right, including those leaving with it.
        for (auto right = std::next(slot); right != slots_.end(); ++right) {
            rightOfIt.push_back(keyOf(*right));
        }
        places_.insert_or_assign(keyOf(*slot), std::move(rightOfIt));
    }
    std::erase_if(slots_,
                  [&ids](const Slot& slot) { return std::find(ids.begin(), ids.end(), slot.entry.id) != ids.end(); });
}

void StatusArea::moveToRememberedPlace(int id) {
    const auto item =
        std::find_if(slots_.begin(), slots_.end(), [id](const Slot& slot) { return slot.entry.id == id; });
    // Expects id to be present; add inserts it just before the call, and setAutosaveName has found
    // it.
    if (item->entry.autosaveName.empty()) {
        return;
    }
    const auto place = places_.find(keyOf(*item));
    if (place == places_.end()) {
        return;
    }
    Slot moving = std::move(*item);
    slots_.erase(item);
    const auto stoodRightOfIt = [&](const Slot& slot) {
        return std::find(place->second.begin(), place->second.end(), keyOf(slot)) != place->second.end();
    };
    // The item goes before the first slot whose key stood to its right, or last when none is left.
    // For example, with X remembered before [B, C] and the order A, C, D, the result is A, X, C,
    // D.
    slots_.insert(std::find_if(slots_.begin(), slots_.end(), stoodRightOfIt), std::move(moving));
}

void StatusArea::relayout() {
    placements_.clear();
    overflowButton_.reset();
    const auto primary = screens_.primary();
    if (primary) {
        // The overall spacing comes from the app owning the overflow button's bundle identifier;
        // each item's own spacing comes from its app.
        const SimApplication* agent = applications_.firstWithBundleIdentifier(overflowButtonOwner);
        StatusAreaLayoutInput input;
        input.left = leftBoundary(*primary);
        input.right = primary->frame.maxX() - rightMargin;
        input.spacing = agent ? agent->statusItemSpacing : SimApplications::defaultStatusItemSpacing;
        input.overflowExpanded = expanded_;
        std::vector<const StatusAreaEntry*> shown;
        // Hidden entries are left out, so layout.items lines up index by index with shown.
        for (const Slot& slot : slots_) {
            if (slot.entry.shown) {
                shown.push_back(&slot.entry);
                input.order.push_back(
                    {slot.entry.id, slot.entry.length, slot.entry.narrowable, spacingOf(slot.entry.pid)});
            }
        }
        const StatusAreaLayout layout = layOutStatusArea(input);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const auto& frame = layout.items[i];
            placements_.push_back({shown[i]->id, shown[i]->pid, shown[i]->title, stripFrame(frame.span), frame.state});
        }
        if (layout.overflowButton) {
            // The button belongs to that app, or to pid 0 when it is not running.
            overflowButton_ = Placement{overflowButtonId,
                                        agent ? agent->pid : 0,
                                        {},
                                        stripFrame(*layout.overflowButton),
                                        StatusAreaLayout::State::placed};
        }
    }
    // Expanded can hold only while a button exists. With no primary screen, all placements and the
    // button are gone and the flag drops too.
    expanded_ = expanded_ && overflowButton_.has_value();
    // Emitted after every relayout, even without a screen, so subscribers such as buttons refit.
    laidOut_.emit();
}

} // namespace barlo::sim
