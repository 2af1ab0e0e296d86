/*
 * Builds the whole script language by having each group of commands register its names in one
 * table, then looks commands and topics up by name for the runner.
 */
#include "desktop/script/ScriptCommands.h"

namespace barlo::script {

ScriptCommands ScriptCommands::standard() {
    // addCommand and addTopic assign into a map, so if two groups register the same name, the
    // group registered later wins.
    ScriptCommands commands;
    addMachineCommands(commands);
    addSystemCommands(commands);
    addAppCommands(commands);
    addDefaultsCommands(commands);
    addOutputCommands(commands);
    addItemCommands(commands);
    addUserCommands(commands);
    addScreenTopics(commands);
    addWindowTopic(commands);
    addBarloCommands(commands);
    addFailureCommands(commands);
    addToastTopic(commands);
    return commands;
}

const ScriptCommand* ScriptCommands::command(const std::string& name) const {
    const auto found = commands_.find(name);
    // Gives nullptr for an unknown name; the pointer refers to the entry in the map and lives as
    // long as this object.
    return found == commands_.end() ? nullptr : &found->second;
}

const ScriptTopic* ScriptCommands::topic(const std::string& name) const {
    const auto found = topics_.find(name);
    return found == topics_.end() ? nullptr : &found->second;
}

} // namespace barlo::script
