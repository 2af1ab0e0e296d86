// Other apps' items as Barlo's own scanner sees them:
//   print items    one scan; one line per item, left to right:
//                  "bundle|title|ordinal  app name  flags…" with the flags
//                  that hold of reachable, displayed, hidden, always-hidden;
//                  then the frames of the divider, the always-hidden divider
//                  and the overflow button ("divider x=895 y=0 width=483
//                  height=24"), or "none".
// The scan takes the time a scan takes, and the loop runs meanwhile. It runs
// in the running Barlo process, else in one started just for it.
#include "desktop/script/ScriptCommands.h"

#include "discovery/MenuBarItemScanner.h"
#include "platform/NumberFormat.h"
#include "platform/sim/processes/SimBarloProcess.h"

namespace barlo::script {

namespace {

using Scan = MenuBarItemScanner::Scan;

// Longer than any scan: each reader gives up after its timeout.
constexpr Duration scanLimit = std::chrono::seconds(60);
constexpr Duration pollStep = std::chrono::milliseconds(1);

Task<> scanInto(MenuBarItemScanner scanner, std::optional<Scan>* result) {
    auto scanning = scanner.scan();
    *result = co_await scanning;
}

Scan scanOnce(ScriptSession& session) {
    std::unique_ptr<sim::SimBarloProcess> scanningProcess;
    Platform* platform = session.barlo() ? &session.barlo()->platform() : nullptr;
    if (!platform) {
        scanningProcess = session.mac().launchBarlo();
        platform = &scanningProcess->platform();
    }
    std::optional<Scan> result;
    auto task = spawn(session.mac().runLoop(), scanInto(MenuBarItemScanner(*platform), &result));
    for (Duration waited{0}; !result; waited += pollStep) {
        if (waited > scanLimit) {
            throw ScriptFailure("the scan never finished");
        }
        session.wait(pollStep);
    }
    return *result;
}

std::string frameLine(const char* name, const std::optional<Rect>& frame) {
    if (!frame) {
        return std::string(name) + " none\n";
    }
    return std::string(name) + " x=" + formatShortest(frame->minX()) + " y=" + formatShortest(frame->minY()) +
           " width=" + formatShortest(frame->size.width) + " height=" + formatShortest(frame->size.height) + "\n";
}

std::string itemLine(const MenuBarItemInfo& item) {
    std::string flags;
    for (const auto& [holds, word] : {std::pair{item.isReachable, "reachable"},
                                      {item.isDisplayed, "displayed"},
                                      {item.isHidden, "hidden"},
                                      {item.isAlwaysHidden, "always-hidden"}}) {
        if (holds) {
            flags += (flags.empty() ? "" : " ") + std::string(word);
        }
    }
    return item.id.compactDescription() + "  " + item.appName + "  " + flags + "\n";
}

std::string itemsText(ScriptSession& session, const std::vector<std::string>& words) {
    if (!words.empty()) {
        throw ScriptFailure("items takes no words");
    }
    const Scan scan = scanOnce(session);
    std::string text;
    for (const MenuBarItemInfo& item : scan.items) {
        text += itemLine(item);
    }
    return text + frameLine("divider", scan.separator) +
           frameLine("always-hidden-divider", scan.alwaysHiddenSeparator) +
           frameLine("overflow-button", scan.overflowButton);
}

} // namespace

void addItemCommands(ScriptCommands& commands) { commands.addTopic("items", itemsText); }

} // namespace barlo::script
