// Output and checks:
//   print TOPIC [WORDS]              the topic's text
//   print file PATH                   a file's text as it is on the machine's disk
//   expect TOPIC [WORDS] contains "TEXT" | lacks "TEXT"
//   expect TOPIC [WORDS] key=value …  each pair is a word of the topic's text
//   mark                              later log checks see only newer lines
//   screenshot FILE.png               the primary screen as SimMac shows it
// Neither print nor expect lets time pass.
#include "desktop/painter/ScreenPainter.h"
#include "desktop/script/ScriptCommands.h"

#include "platform/sim/menubar/MenuBarPicture.h"
#include "platform/sim/system/SimLog.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace barlo::script {

namespace {

// With no words every category is shown; one word keeps only entries of that category. The result
// is empty when there are no newer lines.
std::string logText(ScriptSession& session, const std::vector<std::string>& words) {
    if (words.size() > 1) {
        throw ScriptFailure("log takes at most a category");
    }
    const auto& entries = session.mac().log().entries();
    std::string out;
    // markLog stores entries().size(), so starting here hides every entry logged before the last
    // `mark`; a new machine resets the mark to 0.
    for (std::size_t i = session.logMark(); i < entries.size(); ++i) {
        const sim::LogEntry& entry = entries[i];
        if (!words.empty() && entry.category != words[0]) {
            continue;
        }
        out += sim::logLine(entry) + "\n";
    }
    return out;
}

// The path goes through machinePath, so "~/" means the machine's home and not the real one.
std::string fileText(ScriptSession& session, const std::vector<std::string>& words) {
    if (words.size() != 1) {
        throw ScriptFailure("file takes one path");
    }
    const std::filesystem::path file = machinePath(session, words[0]);
    // Binary mode keeps the bytes as they are on disk, with no newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ScriptFailure("there is no file " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Matches whole whitespace-separated tokens only, so "count=1" is not found in "count=10 x=2",
// though a plain substring search would find it.
bool containsWord(const std::string& text, const std::string& word) {
    std::istringstream words(text);
    std::string candidate;
    while (words >> candidate) {
        if (candidate == word) {
            return true;
        }
    }
    return false;
}

} // namespace

void addOutputCommands(ScriptCommands& commands) {
    commands.addTopic("log", logText);
    commands.addTopic("file", fileText);
    commands.addTopic("menubar", [](ScriptSession& session, const std::vector<std::string>& words) {
        if (!words.empty()) {
            throw ScriptFailure("menubar takes no words");
        }
        return describeMenuBar(session.mac().menuBar()) + "\n";
    });
    commands.addCommand("screenshot", [](ScriptContext& context, ScriptArguments& args) {
        // The name may be quoted, which allows spaces in it, or a bare word.
        const std::string file = args.peekIsText() ? args.text("a file name") : args.word("a file name");
        args.end();
        const QImage screen = desktop::ScreenPainter(context.session.mac()).paint();
        // A null image from the painter fails with the same message as a failed save.
        if (screen.isNull() || !screen.save(QString::fromStdString(file), "PNG")) {
            throw ScriptFailure("could not save the screenshot to " + file);
        }
    });
    commands.addCommand("mark", [](ScriptContext& context, ScriptArguments& args) {
        args.end();
        context.session.markLog();
    });
    commands.addCommand("print", [](ScriptContext& context, ScriptArguments& args) {
        const std::string name = args.word("a topic");
        const ScriptTopic* topic = context.language.topic(name);
        if (!topic) {
            throw ScriptFailure("unknown topic \"" + name + "\"");
        }
        std::vector<std::string> words;
        while (!args.atEnd()) {
            words.push_back(args.word("a word"));
        }
        context.out << (*topic)(context.session, words);
        // Flushed at once so the text is out before a later line runs or fails.
        context.out.flush();
    });
    commands.addCommand("expect", [](ScriptContext& context, ScriptArguments& args) {
        const std::string name = args.word("a topic");
        const ScriptTopic* topic = context.language.topic(name);
        if (!topic) {
            throw ScriptFailure("unknown topic \"" + name + "\"");
        }
        std::vector<std::string> words;
        std::vector<std::string> pairs;
        // Words stop at the keyword contains or lacks; a word holding '=' is a pair to check,
        // every other word goes to the topic. For `expect log app a=1 contains "x"` the topic gets
        // {app} and the pairs are {a=1}.
        while (!args.atEnd()) {
            const std::string next = args.peek();
            if (next == "contains" || next == "lacks") {
                break;
            }
            const std::string word = args.word("a word");
            (word.find('=') != std::string::npos ? pairs : words).push_back(word);
        }
        // The topic is read once, with only its own words, and that text serves every check below.
        const std::string text = (*topic)(context.session, words);
        if (args.accept("contains")) {
            const std::string wanted = args.text("the expected text");
            args.end();
            if (text.find(wanted) == std::string::npos) {
                throw ScriptFailure(name + " lacks \"" + wanted + "\"; it reads:\n" + text);
            }
        } else if (args.accept("lacks")) {
            const std::string unwanted = args.text("the unwanted text");
            args.end();
            if (text.find(unwanted) != std::string::npos) {
                throw ScriptFailure(name + " contains \"" + unwanted + "\"; it reads:\n" + text);
            }
        } else if (pairs.empty()) {
            throw ScriptFailure("expect needs `contains \"TEXT\"`, `lacks \"TEXT\"` or key=value pairs");
        }
        // Every pair must appear as a whole word; the first missing one fails the line and shows
        // the whole text.
        for (const std::string& pair : pairs) {
            if (!containsWord(text, pair)) {
                throw ScriptFailure(name + " does not show " + pair + "; it reads:\n" + text);
            }
        }
    });
}

} // namespace barlo::script
