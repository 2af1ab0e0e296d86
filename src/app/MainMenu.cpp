/*
 * Builds the main menu from two submenus, Edit and Window, whose items carry selectors and key
 * equivalents but no target.
 */
#include "app/MainMenu.h"

#include "platform/InputEvent.h"

#include <string>

namespace barlo {

namespace {

MenuItem responderItem(std::string title, std::string selector, std::string keyEquivalent,
                       std::uint64_t modifiers = ModifierFlag::command) {
    return {.title = std::move(title),
            .selector = std::move(selector),
            .keyEquivalent = std::move(keyEquivalent),
            .keyEquivalentModifierMask = modifiers};
}

MenuItem topLevel(std::shared_ptr<Menu> submenu) {
    // The title is read before the submenu is moved into the item, so each top-level item is named
    // after its submenu.
    std::string title = submenu->title();
    return {.title = std::move(title), .submenu = std::move(submenu)};
}

} // namespace

std::shared_ptr<Menu> makeMainMenu() {
    auto edit = std::make_shared<Menu>("Edit");
    edit->addItem(responderItem("Undo", "undo:", "z"));
    edit->addItem(responderItem("Redo", "redo:", "z", ModifierFlag::command | ModifierFlag::shift));
    edit->addItem(MenuItem::separator());
    edit->addItem(responderItem("Cut", "cut:", "x"));
    edit->addItem(responderItem("Copy", "copy:", "c"));
    edit->addItem(responderItem("Paste", "paste:", "v"));
    edit->addItem(responderItem("Select All", "selectAll:", "a"));

    auto window = std::make_shared<Menu>("Window");
    window->addItem(responderItem("Close", "performClose:", "w"));

    // The top-level menu has no title; only its items are named.
    auto mainMenu = std::make_shared<Menu>();
    mainMenu->addItem(topLevel(std::move(edit)));
    mainMenu->addItem(topLevel(std::move(window)));
    return mainMenu;
}

} // namespace barlo
