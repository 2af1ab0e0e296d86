// Barlo's own process and state:
//   barlo launch     starts Barlo on the machine, as the user opens it; a
//                    barlo:// URL or a shortcut action starts it too
//   barlo quit       ends the running Barlo process
//   barlo relaunch   ends it and starts a new process on the same machine and home
//   print state      one line: isHidden=… showsAll=… divider=… alwaysHiddenDivider=… holdsShown=…
//   hotkey set toggle|search COMBO   hotkey clear toggle|search
//                    sets one of Barlo's two hotkeys, as its settings would
//   move item BUNDLE "Title" to hidden|shown
//                    records the request and asks Barlo's item mover to move
//                    the app's item; returns when the move has ended (time
//                    passes meanwhile)
//   print mover      one line: isBusy=… lastError=none, or lastError="…"

#include "desktop/script/KeyCombo.h"
#include "desktop/script/ScriptCommands.h"

#include "app/AppDelegate.h"
#include "hiding/MenuBarController.h"
#include "moving/MenuBarItemMover.h"
#include "platform/NumberFormat.h"
#include "platform/sim/SimMac.h"

#include <cmath>

namespace barlo::script {

namespace {

// A move takes a few seconds; one that never ends fails the line.
constexpr Duration moveLimit = std::chrono::seconds(60);
constexpr Duration moveStep = std::chrono::milliseconds(1);

std::string flag(bool value) { return value ? "true" : "false"; }

// Whole points without decimals, others with one.
std::string points(double length) {
    return length == std::trunc(length) ? formatInteger(static_cast<std::int64_t>(length)) : formatFixed(length, 1);
}

std::string stateText(ScriptSession& session, const std::vector<std::string>& words) {
    if (!words.empty()) {
        throw ScriptFailure("state takes no words");
    }
    MenuBarController& controller = runningController(session);
    const StatusItem* alwaysHidden = controller.alwaysHiddenItem();
    return "isHidden=" + flag(controller.state().isHidden) + " showsAll=" + flag(controller.state().showsAll) +
           " divider=" + points(controller.separatorItem().length()) +
           " alwaysHiddenDivider=" + (alwaysHidden ? points(alwaysHidden->length()) : "none") +
           " holdsShown=" + formatInteger(controller.holdsShown()) + "\n";
}

std::string moverText(ScriptSession& session, const std::vector<std::string>& words) {
    if (!words.empty()) {
        throw ScriptFailure("mover takes no words");
    }
    const MenuBarItemMover& mover = runningController(session).itemMover();
    const auto& error = mover.lastError().get();
    return "isBusy=" + flag(mover.isBusy().get()) + " lastError=" + (error ? "\"" + *error + "\"" : "none") + "\n";
}

Task<> moveThenMark(MenuBarItemMover* mover, MenuBarItemID id, bool toHidden, bool* ended) {
    auto moving = mover->recordThenMove(std::move(id), toHidden);
    co_await moving;
    *ended = true;
}

void barlo(ScriptContext& context, ScriptArguments& args) {
    ScriptSession& session = context.session;
    const std::string verb = args.word("launch, quit or relaunch");
    args.end();
    if (verb == "launch") {
        if (session.barlo()) {
            throw ScriptFailure("Barlo already runs: use `barlo relaunch`");
        }
        session.launchBarlo();
        session.settle();
    } else if (verb == "quit" || verb == "relaunch") {
        if (!session.barlo()) {
            throw ScriptFailure("Barlo is not running");
        }
        session.quitBarlo();
        if (verb == "relaunch") {
            session.launchBarlo();
            session.settle();
        }
    } else {
        throw ScriptFailure("unknown barlo command \"" + verb + "\": use launch, quit or relaunch");
    }
}

// The preference changes; the running Barlo registers it anew.
void hotkey(ScriptContext& context, ScriptArguments& args) {
    const std::string verb = args.word("set or clear");
    const std::string slot = args.word("toggle or search");
    if (slot != "toggle" && slot != "search") {
        throw ScriptFailure("unknown hotkey \"" + slot + "\": use toggle or search");
    }
    std::optional<Hotkey> value;
    if (verb == "set") {
        const std::string text = args.word("a key combination");
        const auto combo = parseKeyCombo(text, context.session.mac().keyboardLayout());
        if (!combo) {
            throw ScriptFailure("not a key combination: \"" + text + "\"");
        }
        value = Hotkey{.keyCode = combo->keyCode, .modifiers = combo->eventFlags};
    } else if (verb != "clear") {
        throw ScriptFailure("unknown hotkey command \"" + verb + "\": use set or clear");
    }
    args.end();
    runningController(context.session);
    Preferences& preferences = context.session.barlo()->preferences();
    (slot == "toggle" ? preferences.toggleHotkey : preferences.searchHotkey).set(value);
    context.session.settle();
}

} // namespace

MenuBarController& runningController(ScriptSession& session) {
    BarloProcess* barlo = session.barlo();
    if (!barlo) {
        throw ScriptFailure("Barlo is not running: start it with `barlo launch`");
    }
    MenuBarController* controller = barlo->appDelegate().menuBarController();
    if (!controller) {
        throw ScriptFailure("Barlo has not finished launching yet");
    }
    return *controller;
}

// As the lists that move items do: the request is recorded, then carried out.
void moveItem(ScriptContext& context, ScriptArguments& args) {
    ScriptSession& session = context.session;
    MenuBarItemID id{.bundleID = args.word("a bundle identifier"), .title = args.text("the item's title")};
    if (!args.accept("to")) {
        throw ScriptFailure("expected `to hidden` or `to shown`");
    }
    const std::string side = args.word("hidden or shown");
    args.end();
    if (side != "hidden" && side != "shown") {
        throw ScriptFailure("unknown side \"" + side + "\": use hidden or shown");
    }
    const bool toHidden = side == "hidden";
    MenuBarItemMover& mover = runningController(session).itemMover();
    bool ended = false;
    const TaskHandle moving = spawn(session.mac().runLoop(), moveThenMark(&mover, std::move(id), toHidden, &ended));
    for (Duration waited{0}; !ended; waited += moveStep) {
        if (waited > moveLimit) {
            throw ScriptFailure("the move never ended");
        }
        session.wait(moveStep);
    }
}

void addBarloCommands(ScriptCommands& commands) {
    commands.addCommand("barlo", barlo);
    commands.addCommand("hotkey", hotkey);
    commands.addTopic("state", stateText);
    commands.addTopic("mover", moverText);
}

} // namespace barlo::script
