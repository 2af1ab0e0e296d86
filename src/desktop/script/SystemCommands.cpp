// The rest of the system, as scripts change it (the battery's and the
// network's notifications arrive before the next command; no time passes):
//   screen add WIDTHxHEIGHT | screen remove N     (N counts from 1, primary first)
//   trust on|off   battery none|unreadable|PERCENT on-battery|on-ac
//   network up|down   sleep   wake   hotkey-taken COMBO   appearance light|dark
//   login-item enabled|needs-approval|off   the system's status of Barlo's login item
//   print hotkeys    the combinations held system-wide, one line each
#include "desktop/script/KeyCombo.h"
#include "desktop/script/ScriptCommands.h"

#include "platform/sim/SimMac.h"

#include "platform/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace barlo::script {

namespace {

// What a display can be, in points: a size that no display has fails the line.
constexpr double smallestScreenSide = 100;
// Each side of a size given to `screen add` must fall between these bounds.
constexpr double largestScreenSide = 16384;

// Reads exactly one word and requires the line to end before comparing, so a valid word followed
// by more words still fails; returns true for the first word given.
bool onOff(ScriptArguments& args, const char* on, const char* off) {
    const std::string word = args.word(on);
    args.end();
    if (word == on) {
        return true;
    }
    if (word == off) {
        return false;
    }
    throw ScriptFailure(std::string("expected ") + on + " or " + off + ", got \"" + word + "\"");
}

void screen(ScriptContext& context, ScriptArguments& args) {
    sim::SimScreens& screens = context.session.mac().screens();
    const std::string verb = args.word("add or remove");
    if (verb == "add") {
        const Size size = args.size("a size", smallestScreenSide, largestScreenSide);
        args.end();
        screens.connect(size);
    } else if (verb == "remove") {
        // The number must be whole and lie between 1 and the screen count; with two screens,
        // `remove 2` disconnects ids[1], and `remove 1.5` or `remove 3` fails.
        const double number = args.number("a screen number");
        args.end();
        // The ids are captured before disconnecting, so the index refers to the order shown when
        // the command began.
        const auto ids = screens.ids();
        if (number < 1 || number > static_cast<double>(ids.size()) || number != std::floor(number)) {
            throw ScriptFailure("there is no screen " + std::to_string(static_cast<int>(number)));
        }
        screens.disconnect(ids[static_cast<std::size_t>(number) - 1]);
    } else {
        throw ScriptFailure("unknown screen verb \"" + verb + "\": use add or remove");
    }
}

void battery(ScriptContext& context, ScriptArguments& args) {
    sim::SimPowerSources& power = context.session.mac().powerSources();
    // `none` clears every power-source description; `unreadable` makes reads fail and posts an
    // update so that observers see the failure.
    if (args.peek() == "none" || args.peek() == "unreadable") {
        const bool unreadable = args.word("none or unreadable") == "unreadable";
        args.end();
        power.setReadsFail(unreadable);
        if (unreadable) {
            power.postUpdate();
        } else {
            power.setDescriptions({});
        }
        context.session.settle();
        return;
    }
    // maxCapacity is fixed at 100, so currentCapacity equals the given percent.
    const auto percent = static_cast<int>(args.integer("a battery level (none, unreadable or 0 to 100)", 0, 100));
    const bool onBattery = onOff(args, "on-battery", "on-ac");
    // This clears a read failure left by an earlier `battery unreadable`, so the new battery can
    // be read.
    power.setReadsFail(false);
    power.setInternalBattery({.currentCapacity = percent, .maxCapacity = 100, .onBattery = onBattery});
    context.session.settle();
}

// `key=46 modifiers=0x1900 signature=BRLO id=1` for Barlo's registrations,
// `key=3 modifiers=0x1900 held elsewhere` for the rest.
std::string hotkeysText(ScriptSession& session, const std::vector<std::string>& words) {
    if (!words.empty()) {
        throw ScriptFailure("hotkeys takes no words");
    }
    std::string out;
    for (const auto& holding : session.mac().hotkeys().holdings()) {
        // The modifiers are printed as lowercase hexadecimal without a prefix; for example, 6400
        // is written as 1900 after `0x`.
        std::array<char, 16> hex{};
        const auto written =
            std::to_chars(hex.data(), hex.data() + hex.size(), holding.combination.carbonModifiers, 16);
        std::string line = "key=" + formatInteger(holding.combination.keyCode) + " modifiers=0x" +
                           std::string(hex.data(), written.ptr);
        if (holding.id) {
            const std::uint32_t s = holding.id->signature;
            // The 32-bit signature is split into four characters, most significant byte first.
            const std::string signature{static_cast<char>(s >> 24), static_cast<char>((s >> 16) & 0xFF),
                                        static_cast<char>((s >> 8) & 0xFF), static_cast<char>(s & 0xFF)};
            line += " signature=" + signature + " id=" + formatInteger(holding.id->id);
        } else {
            line += " held elsewhere";
        }
        out += line + "\n";
    }
    // Even an empty list prints a line, so the output is never blank.
    return out.empty() ? "no hotkeys\n" : out;
}

} // namespace

void addSystemCommands(ScriptCommands& commands) {
    commands.addCommand("screen", screen);
    commands.addCommand("battery", battery);
    // Trust, sleep, wake, appearance, login-item and hotkey-taken do not call settle, unlike
    // screen-independent network and battery changes.
    commands.addCommand("trust", [](ScriptContext& context, ScriptArguments& args) {
        context.session.mac().accessibility().setTrusted(onOff(args, "on", "off"));
    });
    commands.addCommand("network", [](ScriptContext& context, ScriptArguments& args) {
        // `up` maps to a satisfied network path and `down` to an unsatisfied one.
        context.session.mac().network().setPathStatus(onOff(args, "up", "down") ? NetworkPathStatus::satisfied
                                                                                : NetworkPathStatus::unsatisfied);
        context.session.settle();
    });
    commands.addCommand("sleep", [](ScriptContext& context, ScriptArguments& args) {
        args.end();
        context.session.mac().sleep();
    });
    commands.addCommand("wake", [](ScriptContext& context, ScriptArguments& args) {
        args.end();
        context.session.mac().wake();
    });
    commands.addCommand("appearance", [](ScriptContext& context, ScriptArguments& args) {
        context.session.mac().appearance().set(onOff(args, "light", "dark") ? Appearance::light : Appearance::dark);
    });
    commands.addCommand("login-item", [](ScriptContext& context, ScriptArguments& args) {
        const std::string word = args.word("enabled, needs-approval or off");
        args.end();
        // Each accepted word maps to one status; any other word leaves the optional empty and
        // fails the line.
        const auto status = word == "enabled"          ? std::optional(LoginServiceStatus::enabled)
                            : word == "needs-approval" ? std::optional(LoginServiceStatus::requiresApproval)
                            : word == "off"            ? std::optional(LoginServiceStatus::notRegistered)
                                                       : std::nullopt;
        if (!status) {
            throw ScriptFailure("expected enabled, needs-approval or off, got \"" + word + "\"");
        }
        context.session.mac().loginItems().setStatus(*status);
    });
    commands.addTopic("hotkeys", hotkeysText);
    commands.addCommand("hotkey-taken", [](ScriptContext& context, ScriptArguments& args) {
        const std::string text = args.word("a key combination");
        args.end();
        // The combination is parsed against the machine's keyboard layout, and the holding is
        // registered with its carbon modifiers, not its event flags.
        const auto combo = parseKeyCombo(text, context.session.mac().keyboardLayout());
        if (!combo) {
            throw ScriptFailure("not a key combination: \"" + text + "\"");
        }
        context.session.mac().hotkeys().takeCombination(combo->keyCode, combo->carbonModifiers);
    });
}

} // namespace barlo::script
