#pragma once

#include "desktop/script/ScriptArguments.h"
#include "desktop/script/ScriptSession.h"

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace barlo {
class MenuBarController;
}

namespace barlo::script {

class ScriptCommands;

// What a command works with: the world, the language and the output.
struct ScriptContext {
    ScriptSession& session;
    const ScriptCommands& language;
    std::ostream& out;
};

using ScriptCommand = std::function<void(ScriptContext&, ScriptArguments&)>;
// What `print TOPIC` shows and `expect TOPIC …` searches. The topic's own
// words (a log category, a defaults domain) come first.
using ScriptTopic = std::function<std::string(ScriptSession&, const std::vector<std::string>& words)>;

// The language: every command and topic by name.
class ScriptCommands {
public:
    // Every command and topic there is.
    static ScriptCommands standard();

    void addCommand(const std::string& name, ScriptCommand command) { commands_[name] = std::move(command); }
    void addTopic(const std::string& name, ScriptTopic topic) { topics_[name] = std::move(topic); }

    const ScriptCommand* command(const std::string& name) const;
    const ScriptTopic* topic(const std::string& name) const;

private:
    std::map<std::string, ScriptCommand> commands_;
    std::map<std::string, ScriptTopic> topics_;
};

void addMachineCommands(ScriptCommands& commands);
void addSystemCommands(ScriptCommands& commands);
void addAppCommands(ScriptCommands& commands);
void addDefaultsCommands(ScriptCommands& commands);
void addOutputCommands(ScriptCommands& commands);
void addItemCommands(ScriptCommands& commands);
void addUserCommands(ScriptCommands& commands);
void addScreenTopics(ScriptCommands& commands);
void addWindowTopic(ScriptCommands& commands);
void addBarloCommands(ScriptCommands& commands);
void addFailureCommands(ScriptCommands& commands);
void addToastTopic(ScriptCommands& commands);
// A path on the machine as a script writes it: `~/` is the machine's home.
std::filesystem::path machinePath(ScriptSession& session, const std::string& text);
// The running Barlo's controller; fails the line when there is none yet.
MenuBarController& runningController(ScriptSession& session);
// `move item BUNDLE "Title" to hidden|shown`, after the word `item`.
void moveItem(ScriptContext& context, ScriptArguments& args);

} // namespace barlo::script
