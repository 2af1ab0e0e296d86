#pragma once

#include "platform/Image.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace barlo {

enum class MenuItemState { off = 0, on = 1, mixed = -1 };

// One entry of a menu, as NSMenuItem: a command, a separator or a section header.
struct MenuItem {
    enum class Kind { command, separator, sectionHeader };

    Kind kind = Kind::command;
    std::string title;
    std::function<void()> action;
    // Without `action`: the action message sent along the responder chain to
    // whoever handles it ("undo:", "performClose:"), as the platform names it.
    std::string selector;
    std::string keyEquivalent;
    std::uint64_t keyEquivalentModifierMask = 0x100000;
    MenuItemState state = MenuItemState::off;
    bool enabled = true;
    std::optional<PlatformImage> image;
    std::any representedObject;
    std::shared_ptr<class Menu> submenu;

    static MenuItem separator() { return MenuItem{.kind = Kind::separator}; }
    static MenuItem sectionHeader(std::string title) {
        return MenuItem{.kind = Kind::sectionHeader, .title = std::move(title)};
    }
};

// A menu as NSMenu: a title and its items, built by the program and shown by
// the platform (as the main menu, a status item's menu or a pop-up).
class Menu {
public:
    explicit Menu(std::string title = {}) : title_(std::move(title)) {}

    const std::string& title() const { return title_; }
    const std::vector<MenuItem>& items() const { return items_; }
    std::vector<MenuItem>& items() { return items_; }
    MenuItem& addItem(MenuItem item) { return items_.emplace_back(std::move(item)); }
    MenuItem& addItem(std::string title, std::function<void()> action, std::string keyEquivalent = {}) {
        return addItem(MenuItem{
            .title = std::move(title), .action = std::move(action), .keyEquivalent = std::move(keyEquivalent)});
    }

private:
    std::string title_;
    std::vector<MenuItem> items_;
};

} // namespace barlo
