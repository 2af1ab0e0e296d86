// What stands on the screen besides the menu bar:
//   print windows   Barlo's visible windows, front to back, one line each
//   print menu      the open menu, one line per row
#include "desktop/painter/MenuKeyEquivalent.h"
#include "desktop/script/ScriptCommands.h"

#include "platform/NumberFormat.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/windows/SimMenus.h"
#include "platform/sim/windows/SimWindow.h"

namespace barlo::script {

namespace {

std::string number(double value) {
    return value == static_cast<double>(static_cast<std::int64_t>(value))
               ? formatInteger(static_cast<std::int64_t>(value))
               : formatFixed(value, 1);
}

std::string rectText(const Rect& rect) {
    return number(rect.minX()) + "," + number(rect.minY()) + " " + number(rect.size.width) + "x" +
           number(rect.size.height);
}

void noWords(const std::vector<std::string>& words, const char* topic) {
    if (!words.empty()) {
        throw ScriptFailure(std::string(topic) + " takes no words");
    }
}

// `identifier "title" frame X,Y WxH level N [alpha A] [key]`, frames in screen space.
std::string windowsText(ScriptSession& session, const std::vector<std::string>& words) {
    noWords(words, "windows");
    const sim::SimWindowServer& server = session.mac().windowServer();
    std::string out;
    for (const sim::SimWindow* window : server.orderedWindows()) {
        out += (window->identifier().empty() ? "window " + number(window->id()) : window->identifier()) + " \"" +
               window->title() + "\" frame " + rectText(window->frame()) + " level " + number(window->level());
        if (window->alphaValue() < 1) {
            out += " alpha " + formatFixed(window->alphaValue(), 2);
        }
        if (server.keyWindow() == window) {
            out += " key";
        }
        out += "\n";
    }
    return out.empty() ? "no windows\n" : out;
}

std::string stateMark(MenuItemState state) {
    switch (state) {
    case MenuItemState::on:
        return "✓ ";
    case MenuItemState::mixed:
        return "– ";
    case MenuItemState::off:
        break;
    }
    return "  ";
}

// `✓ Title  (⌃⌥⌘M)  [icon]`: the state's mark (✓ on, – mixed), the title,
// the key equivalent as the menu shows it, whether the row has an image.
std::string rowText(const MenuItem& item) {
    switch (item.kind) {
    case MenuItem::Kind::separator:
        return "---";
    case MenuItem::Kind::sectionHeader:
        return "[" + item.title + "]";
    case MenuItem::Kind::command:
        break;
    }
    std::string row = stateMark(item.state) + item.title;
    if (const std::string keys = desktop::keyEquivalentText(item); !keys.empty()) {
        row += "  (" + keys + ")";
    }
    if (item.image) {
        row += "  [icon]";
    }
    if (item.submenu) {
        row += " ▸";
    }
    if (!item.enabled) {
        row += "  disabled";
    }
    return row;
}

// The menu's frame, then its rows; another app's menu has none.
std::string menuText(ScriptSession& session, const std::vector<std::string>& words) {
    noWords(words, "menu");
    const auto& open = session.mac().menus().openMenu();
    if (!open) {
        return "no menu\n";
    }
    if (!open->menu) {
        const sim::SimApplication* owner = session.mac().applications().find(open->owner);
        return "menu of " + (owner && owner->localizedName ? *owner->localizedName : "another app") + "\n";
    }
    std::string out = "menu at " + rectText(open->frame) + "\n";
    for (const MenuItem& item : open->menu->items()) {
        out += rowText(item) + "\n";
    }
    return out;
}

} // namespace

void addScreenTopics(ScriptCommands& commands) {
    commands.addTopic("windows", windowsText);
    commands.addTopic("menu", menuText);
}

} // namespace barlo::script
