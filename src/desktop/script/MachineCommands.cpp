// The machine and time: `machine bare|laptop`, `wait SECONDS`.
#include "desktop/script/ScriptCommands.h"

namespace barlo::script {

void addMachineCommands(ScriptCommands& commands) {
    commands.addCommand("machine", [](ScriptContext& context, ScriptArguments& args) {
        const std::string preset = args.word("a machine preset (bare or laptop)");
        args.end();
        context.session.startMachine(preset);
    });
    commands.addCommand("wait", [](ScriptContext& context, ScriptArguments& args) {
        const double duration = args.number("the seconds to wait");
        args.end();
        if (duration < 0) {
            throw ScriptFailure("cannot wait a negative time");
        }
        context.session.wait(seconds(duration));
    });
}

} // namespace barlo::script
