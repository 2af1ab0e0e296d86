// The `barlo` executable: Barlo on the simulated Mac.
//   barlo                                a window where there is a display, else the demo, headless
//   barlo --script FILE|- [--realtime]   runs a scenario headless
#include "desktop/DemoScript.h"
#include "desktop/Desktop.h"
#include "desktop/script/ScriptRunner.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Status 2 marks bad arguments, the same status an unreadable script file returns.
int usage() {
    std::cerr << "usage: barlo [--script FILE|-] [--realtime]\n";
    return 2;
}

// An offscreen platform counts as no display even when DISPLAY or WAYLAND_DISPLAY is set; an empty
// variable counts as unset.
bool hasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && std::strcmp(platform, "offscreen") == 0) {
        return false;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Qt wants a private runtime folder; a bare login over ssh has none.
void ensureRuntimeDirectory() {
    // Any value already set, even an empty one, is kept as it is.
    if (std::getenv("XDG_RUNTIME_DIR")) {
        return;
    }
    // One folder per user id, private with mode 0700; if mkdir fails, for example because the
    // folder exists, the variable is still set to it.
    const auto folder = std::filesystem::temp_directory_path() / ("runtime-" + std::to_string(::getuid()));
    ::mkdir(folder.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

int runScript(std::istream& script, const std::string& name, barlo::script::ScriptTiming timing, bool echo) {
    barlo::script::ScriptSession session(timing);
    barlo::script::ScriptRunner runner(session, std::cout, std::cerr);
    runner.setEcho(echo);
    return runner.run(script, name);
}

// "-" reads the scenario from standard input, named "stdin" to the runner; an unreadable file
// returns 2 without running anything.
int runScriptFile(const std::string& path, barlo::script::ScriptTiming timing) {
    if (path == "-") {
        return runScript(std::cin, "stdin", timing, false);
    }
    std::ifstream file(path);
    if (!file) {
        std::cerr << "barlo: cannot read " << path << "\n";
        return 2;
    }
    return runScript(file, path, timing, false);
}

int runDemo() {
    const std::string screenshot = (std::filesystem::temp_directory_path() / "barlo-demo.png").string();
    std::cout << "No display here: running the demo on a simulated Mac, step by step.\n\n";
    std::istringstream script(barlo::desktop::demoScript(screenshot));
    // The demo always runs on virtual time and echoes each step, whatever --realtime says.
    const int status = runScript(script, "demo", barlo::script::ScriptTiming::virtualTime, true);
    if (status == 0) {
        std::cout << "\nScreenshot: " << screenshot << "\n";
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    std::string script;
    auto timing = barlo::script::ScriptTiming::virtualTime;
    for (int i = 1; i < argc; ++i) {
        // A --script with nothing after it falls through to usage; a repeated --script keeps the
        // last path.
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            script = argv[++i];
        } else if (std::strcmp(argv[i], "--realtime") == 0) {
            timing = barlo::script::ScriptTiming::realTime;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            // Exits at once, before any later argument is checked.
            std::cout << "Barlo 0.1.0\n";
            return 0;
        } else {
            return usage();
        }
    }
    ensureRuntimeDirectory();
    // Without a script and with a display the window runs, and --realtime has no effect.
    if (script.empty() && hasDisplay()) {
        QApplication application(argc, argv);
        return barlo::desktop::runDesktop();
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    return script.empty() ? runDemo() : runScriptFile(script, timing);
}
