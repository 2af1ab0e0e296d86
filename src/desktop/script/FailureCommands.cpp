// The system's failures, switched on and off as scenarios need them:
//   fail login-item on|off          registering or unregistering the login item fails
//   fail event-tap on|off           creating an event tap fails
//   fail slow-event-tap on|off      every tap is too slow and is disabled at its next callback
//   fail global-monitor on|off      installing a global event monitor is refused
//   fail power-observer on|off      the power-source notification source cannot be created
//   fail event-creation on|off      creating a synthetic event fails
//   fail file-write on|off          writing a file the user chose fails ("The disk is full.")
//   fail preference-rename on|off   writing preferences fails between the temporary file and the rename
//   print alerts                    every alert Barlo showed, oldest first: `alert "…" code 640`;
//                                   then each alert a framework shows on screen: `showing "…" "…" button "OK"`
#include "desktop/script/ScriptCommands.h"

#include "platform/NumberFormat.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/input/SimInput.h"
#include "platform/sim/windows/SimAlert.h"

#include <array>
#include <functional>
#include <string_view>

namespace barlo::script {

namespace {

// What the knobs answer, as macOS words them.
constexpr std::string_view loginItemRefusal = "Operation not permitted";
const PlatformError diskFull{"The disk is full.", 640};

struct Failure {
    std::string_view name;
    std::function<void(sim::SimMac&, bool)> set;
};

const std::array<Failure, 8>& failures() {
    static const std::array<Failure, 8> all{{
        {"login-item",
         [](sim::SimMac& mac, bool on) {
             const auto refusal = on ? std::optional<std::string>(loginItemRefusal) : std::nullopt;
             mac.loginItems().setRegisterFailure(refusal);
             mac.loginItems().setUnregisterFailure(refusal);
         }},
        {"event-tap", [](sim::SimMac& mac, bool on) { mac.input().taps().setCreationFails(on); }},
        {"slow-event-tap", [](sim::SimMac& mac, bool on) { mac.input().taps().setSlow(on); }},
        {"global-monitor", [](sim::SimMac& mac, bool on) { mac.input().setGlobalMonitorsRefused(on); }},
        {"power-observer", [](sim::SimMac& mac, bool on) { mac.powerSources().setObserversRefused(on); }},
        {"event-creation", [](sim::SimMac& mac, bool on) { mac.input().setEventCreationFails(on); }},
        {"file-write",
         [](sim::SimMac& mac, bool on) {
             mac.files().setWriteFailure(on ? std::optional<PlatformError>(diskFull) : std::nullopt);
         }},
        {"preference-rename", [](sim::SimMac& mac, bool on) { mac.preferences().setRenamesFail(on); }},
    }};
    return all;
}

std::string failureNames() {
    std::string names;
    for (const Failure& failure : failures()) {
        names += (names.empty() ? "" : ", ") + std::string(failure.name);
    }
    return names;
}

void fail(ScriptContext& context, ScriptArguments& args) {
    const std::string name = args.word("what fails");
    const std::string state = args.word("on or off");
    args.end();
    if (state != "on" && state != "off") {
        throw ScriptFailure("expected on or off, got \"" + state + "\"");
    }
    for (const Failure& failure : failures()) {
        if (failure.name == name) {
            failure.set(context.session.mac(), state == "on");
            return;
        }
    }
    throw ScriptFailure("unknown failure \"" + name + "\": use " + failureNames());
}

std::string alertsText(ScriptSession& session, const std::vector<std::string>& words) {
    if (!words.empty()) {
        throw ScriptFailure("alerts takes no words");
    }
    std::string out;
    for (const PlatformError& alert : session.mac().modalServices().alertsShown()) {
        out += "alert \"" + alert.description + "\" code " + formatInteger(alert.code) + "\n";
    }
    for (const sim::SimAlert* alert : session.mac().modalServices().alertsOnScreen()) {
        const sim::SimAlert::Content& content = alert->content();
        out += "showing \"" + content.messageText + "\" \"" + content.informativeText + "\" button \"" +
               content.button + "\"\n";
    }
    return out.empty() ? "no alerts\n" : out;
}

} // namespace

void addFailureCommands(ScriptCommands& commands) {
    commands.addCommand("fail", fail);
    commands.addTopic("alerts", alertsText);
}

} // namespace barlo::script
