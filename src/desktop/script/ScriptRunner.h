#pragma once

#include "desktop/script/ScriptCommands.h"
#include "desktop/script/ScriptSession.h"

#include <istream>
#include <ostream>
#include <string>

namespace barlo::script {

// Runs a scenario line by line. The first failing line (an unknown command,
// a bad argument, a missing target, a false expectation) stops the script
// with a message naming the line.
class ScriptRunner {
public:
    ScriptRunner(ScriptSession& session, std::ostream& out, std::ostream& errors);

    // Writes each command to the output before running it.
    void setEcho(bool echo) { echo_ = echo; }

    // 0 when every line ran, 1 at the first failure.
    int run(std::istream& script, const std::string& scriptName);

private:
    ScriptSession& session_;
    std::ostream& out_;
    std::ostream& errors_;
    ScriptCommands language_ = ScriptCommands::standard();
    bool echo_ = false;
};

} // namespace barlo::script
