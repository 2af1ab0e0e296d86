// The toasts of the running Barlo:
//   print toasts   one line per toast, the one on screen first, then those
//                  waiting: `shown "Title" detail "…" button "Show"`, `queued "…"`;
//                  `no toasts` when there are none
#include "desktop/script/ScriptCommands.h"

#include "hiding/MenuBarController.h"
#include "notices/ToastPresenter.h"

namespace barlo::script {

namespace {

std::string line(const std::string& state, const Toast& toast) {
    std::string out = state + " \"" + toast.title + "\"";
    if (toast.detail) {
        out += " detail \"" + *toast.detail + "\"";
    }
    if (toast.action) {
        out += " button \"" + toast.action->label + "\"";
    }
    return out + "\n";
}

std::string toastsText(ScriptSession& session, const std::vector<std::string>& words) {
    if (!words.empty()) {
        throw ScriptFailure("toasts takes no words");
    }
    const ToastPresenter& toasts = runningController(session).toasts();
    std::string out;
    if (const auto& current = toasts.current()) {
        out += line("shown", *current);
    }
    for (const Toast& toast : toasts.queue()) {
        out += line("queued", toast);
    }
    return out.empty() ? "no toasts\n" : out;
}

} // namespace

void addToastTopic(ScriptCommands& commands) { commands.addTopic("toasts", toastsText); }

} // namespace barlo::script
