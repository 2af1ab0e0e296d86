// The `barlo` executable: Barlo on the simulated Mac.
//   barlo --script FILE|- [--realtime]   runs a scenario headless
#include "desktop/script/ScriptRunner.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: barlo [--script FILE|-] [--realtime]\n";
    return 2;
}

int runScript(const std::string& path, barlo::script::ScriptTiming timing) {
    barlo::script::ScriptSession session(timing);
    barlo::script::ScriptRunner runner(session, std::cout, std::cerr);
    if (path == "-") {
        return runner.run(std::cin, "stdin");
    }
    std::ifstream file(path);
    if (!file) {
        std::cerr << "barlo: cannot read " << path << "\n";
        return 2;
    }
    return runner.run(file, path);
}

} // namespace

int main(int argc, char** argv) {
    std::string script;
    auto timing = barlo::script::ScriptTiming::virtualTime;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            script = argv[++i];
        } else if (std::strcmp(argv[i], "--realtime") == 0) {
            timing = barlo::script::ScriptTiming::realTime;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "Barlo 0.1.0\n";
            return 0;
        } else {
            return usage();
        }
    }
    if (!script.empty()) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        QApplication application(argc, argv);
        return runScript(script, timing);
    }
    std::cout << "Barlo 0.1.0\n"
                 "The desktop window is not built yet. Scenarios run headless:\n"
                 "  barlo --script FILE   (see README.md, \"Scenario scripts\")\n";
    return 0;
}
