/*
 * Reads a script one line at a time, splits each line into words and runs the first word as a
 * command with the rest as its arguments. A split error, an unknown name or a ScriptFailure from
 * the command stops the run, writes "name:number: problem" and the line to the error stream, and
 * returns 1.
 */
#include "desktop/script/ScriptRunner.h"

#include "desktop/script/ScriptLine.h"

namespace barlo::script {

ScriptRunner::ScriptRunner(ScriptSession& session, std::ostream& out, std::ostream& errors)
    : session_(session), out_(out), errors_(errors) {}

int ScriptRunner::run(std::istream& script, const std::string& scriptName) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::string problem;
        auto words = splitScriptLine(line, problem);
        // A blank or comment-only line runs nothing; with echo on, its comment is written after an
        // empty line.
        if (words && words->empty()) {
            if (echo_ && line.find('#') != std::string::npos) {
                out_ << "\n" << line.substr(line.find('#')) << "\n";
            }
            continue;
        }
        if (echo_) {
            out_ << "> " << line << "\n";
        }
        // When splitting failed, problem already holds the splitter's message and falls through to
        // the report below.
        if (words) {
            const std::string name = (*words)[0].text;
            words->erase(words->begin());
            const ScriptCommand* command = language_.command(name);
            if (!command) {
                problem = "unknown command \"" + name + "\"";
            } else {
                ScriptArguments arguments(std::move(*words));
                ScriptContext context{session_, language_, out_};
                try {
                    (*command)(context, arguments);
                    // Success skips the failure report and goes on to the next line.
                    continue;
                } catch (const ScriptFailure& failure) {
                    problem = failure.what();
                }
            }
        }
        // Flushing first keeps the printed output ahead of the error message when both streams go
        // to one terminal.
        out_.flush();
        errors_ << scriptName << ":" << number << ": " << problem << "\n    " << line << "\n";
        return 1;
    }
    return 0;
}

} // namespace barlo::script
