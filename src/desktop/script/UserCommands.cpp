// The user at the machine; each command lets what it did arrive (no time passes):
//   click [MODIFIERS] TARGET    rightclick [MODIFIERS] TARGET    hover TARGET
//   cmddrag TARGET to X | to left-of TARGET | to right-of TARGET
//   drag TARGET to TARGET       (the left button, no modifiers: a chip onto a row)
//   move X Y   key COMBO   type "text"   choose "Menu item title"
//   move item BUNDLE "Title" to hidden|shown   (asks Barlo's item mover; see BarloCommands)
//   open URL   shortcut "Title"   save-panel PATH|cancel   (the next save panel's answer)
// MODIFIERS are words of ⌃ ⌥ ⇧ ⌘; points are in accessibility coordinates.
#include "desktop/script/KeyCombo.h"
#include "desktop/script/ScriptCommands.h"
#include "desktop/script/ScriptTarget.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/input/SimInput.h"
#include "platform/sim/input/SimUser.h"
#include "platform/sim/windows/SimMenus.h"
#include "platform/sim/windows/SimModalServices.h"

#include <cctype>

namespace barlo::script {

namespace {

std::uint64_t readModifiers(ScriptArguments& args) {
    std::uint64_t flags = 0;
    while (!args.atEnd() && !args.peekIsText()) {
        const auto more = parseModifierFlags(args.peek());
        if (!more) {
            break;
        }
        flags |= *more;
        args.word("modifiers");
    }
    return flags;
}

void click(ScriptContext& context, ScriptArguments& args, sim::SimUser::Button button) {
    const std::uint64_t flags = readModifiers(args);
    const ScriptTarget target = readTarget(context.session, args);
    args.end();
    sim::SimUser& user = context.session.mac().user();
    if (button == sim::SimUser::Button::left) {
        user.click(target.centre(), flags);
    } else {
        user.rightClick(target.centre(), flags);
    }
    context.session.settle();
}

// Where a drop lands: an x on the menu bar, or just beside another target,
// inside its outer quarter so that the drop rule puts it on that side.
Point dropPoint(ScriptContext& context, ScriptArguments& args) {
    if (!args.accept("to")) {
        throw ScriptFailure("expected `to X`, `to left-of TARGET` or `to right-of TARGET`");
    }
    if (args.accept("left-of")) {
        const ScriptTarget beside = readTarget(context.session, args);
        return {beside.frame.minX() + beside.frame.size.width / 4, beside.frame.midY()};
    }
    if (args.accept("right-of")) {
        const ScriptTarget beside = readTarget(context.session, args);
        return {beside.frame.maxX() - beside.frame.size.width / 4, beside.frame.midY()};
    }
    return {args.number("an x coordinate", -farthestCoordinate, farthestCoordinate),
            sim::SimScreens::statusBarThickness / 2};
}

void commandDrag(ScriptContext& context, ScriptArguments& args) {
    const ScriptTarget dragged = readTarget(context.session, args);
    const Point drop = dropPoint(context, args);
    args.end();
    context.session.mac().user().commandDrag(dragged.centre(), drop);
    context.session.settle();
}

// Press on one target, move across in even steps, release on the other's centre.
void drag(ScriptContext& context, ScriptArguments& args) {
    const ScriptTarget dragged = readTarget(context.session, args);
    if (!args.accept("to")) {
        throw ScriptFailure("expected `to TARGET`");
    }
    const ScriptTarget onto = readTarget(context.session, args);
    args.end();
    sim::SimUser& user = context.session.mac().user();
    const Point from = dragged.centre();
    const Point to = onto.centre();
    user.moveTo(from);
    user.press(sim::SimUser::Button::left);
    for (int step = 1; step <= sim::SimUser::dragSteps; ++step) {
        const double part = double(step) / sim::SimUser::dragSteps;
        user.moveTo({from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part});
    }
    user.release(sim::SimUser::Button::left);
    context.session.settle();
}

void hover(ScriptContext& context, ScriptArguments& args) {
    const ScriptTarget target = readTarget(context.session, args);
    args.end();
    context.session.mac().user().moveTo(target.centre());
    context.session.settle();
}

void move(ScriptContext& context, ScriptArguments& args) {
    if (args.accept("item")) {
        moveItem(context, args);
        return;
    }
    const double x = args.number("x", -farthestCoordinate, farthestCoordinate);
    const double y = args.number("y", -farthestCoordinate, farthestCoordinate);
    args.end();
    context.session.mac().user().moveTo({x, y});
    context.session.settle();
}

KeyCombo keyCombo(ScriptContext& context, const std::string& text) {
    const auto combo = parseKeyCombo(text, context.session.mac().keyboardLayout());
    if (!combo) {
        throw ScriptFailure("not a key: \"" + text + "\"");
    }
    return *combo;
}

void key(ScriptContext& context, ScriptArguments& args) {
    const KeyCombo combo = keyCombo(context, args.word("a key"));
    args.end();
    context.session.mac().user().pressKey(combo.keyCode, combo.eventFlags);
    context.session.settle();
}

// The characters of UTF-8 text, each as its bytes.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> result;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80 || result.empty()) {
            result.emplace_back();
        }
        result.back() += byte;
    }
    return result;
}

// Each character as the US layout types it; capitals with shift.
void type(ScriptContext& context, ScriptArguments& args) {
    const std::string text = args.text("the text to type");
    args.end();
    for (const std::string& character : characters(text)) {
        const bool capital = character.size() == 1 && std::isupper(static_cast<unsigned char>(character[0]));
        const auto combo = parseKeyCombo(character, context.session.mac().keyboardLayout());
        if (!combo || combo->eventFlags != 0) {
            throw ScriptFailure("cannot type \"" + character + "\" on the keyboard");
        }
        context.session.mac().user().pressKey(combo->keyCode, capital ? ModifierFlag::shift : 0);
    }
    context.session.settle();
}

void choose(ScriptContext& context, ScriptArguments& args) {
    const std::string title = args.text("a menu item's title");
    args.end();
    sim::SimMenus& menus = context.session.mac().menus();
    if (!menus.openMenu()) {
        throw ScriptFailure("no menu is open");
    }
    if (!menus.chooseMenuItem(title)) {
        throw ScriptFailure("the open menu has no enabled item \"" + title + "\"");
    }
    context.session.settle();
}

void savePanel(ScriptContext& context, ScriptArguments& args) {
    const std::string answer = args.peekIsText() ? args.text("a path") : args.word("a path or cancel");
    args.end();
    sim::SimMac& mac = context.session.mac();
    if (answer == "cancel") {
        mac.modalServices().prepareSavePanelAnswer(std::nullopt);
    } else {
        mac.modalServices().prepareSavePanelAnswer(machinePath(context.session, answer));
    }
}

} // namespace

std::filesystem::path machinePath(ScriptSession& session, const std::string& text) {
    if (text.starts_with("~/")) {
        return session.mac().home() / text.substr(2);
    }
    return text;
}

void addUserCommands(ScriptCommands& commands) {
    commands.addCommand("click", [](ScriptContext& context, ScriptArguments& args) {
        click(context, args, sim::SimUser::Button::left);
    });
    commands.addCommand("rightclick", [](ScriptContext& context, ScriptArguments& args) {
        click(context, args, sim::SimUser::Button::right);
    });
    commands.addCommand("cmddrag", commandDrag);
    commands.addCommand("drag", drag);
    commands.addCommand("hover", hover);
    commands.addCommand("move", move);
    commands.addCommand("key", key);
    commands.addCommand("type", type);
    commands.addCommand("choose", choose);
    commands.addCommand("save-panel", savePanel);
    commands.addCommand("open", [](ScriptContext& context, ScriptArguments& args) {
        const std::string url = args.peekIsText() ? args.text("a URL") : args.word("a URL");
        args.end();
        context.session.mac().openURL(url);
        context.session.settle();
    });
    commands.addCommand("shortcut", [](ScriptContext& context, ScriptArguments& args) {
        const std::string title = args.text("a shortcut action's title");
        args.end();
        context.session.mac().runShortcutAction(title);
        context.session.settle();
    });
}

} // namespace barlo::script
