// The machine and time: `machine bare|laptop`, `wait SECONDS`.
#include "desktop/script/ScriptCommands.h"

namespace barlo::script {

namespace {
// A day: longer waits are typing mistakes, and a virtual day already runs every timer there is.
constexpr double longestWait = 24 * 60 * 60;
} // namespace

void addMachineCommands(ScriptCommands& commands) {
    commands.addCommand("machine", [](ScriptContext& context, ScriptArguments& args) {
        const std::string preset = args.word("a machine preset (bare or laptop)");
        args.end();
        context.session.startMachine(preset);
    });
    commands.addCommand("wait", [](ScriptContext& context, ScriptArguments& args) {
        const double duration = args.number("the seconds to wait", 0, longestWait);
        args.end();
        context.session.wait(seconds(duration));
    });
}

} // namespace barlo::script
