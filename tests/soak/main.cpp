// The randomised soak: a seeded stream of user and system actions on the
// simulated Mac, on virtual time, with Barlo's invariants checked after
// every step. A failure prints the command that reproduces it.
//   barlo_soak [--seed N] [--steps N] [--keep-going 1]
// With --keep-going 1 it reports every broken invariant and runs on, so that
// a long run under the sanitizers still covers every step.
#include "desktop/script/ScriptRunner.h"
#include "soak/SoakActions.h"
#include "soak/SoakInvariants.h"
#include "soak/SoakMemory.h"
#include "support/CollapseSettles.h"

#include "app/AppDelegate.h"
#include "hiding/MenuBarController.h"
#include "platform/core/VirtualRunLoop.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/windows/SimWindow.h"
#include "platform/sim/windows/SimWindowServer.h"

#include <QApplication>
#include <QPixmapCache>

#include <charconv>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>
#include <string_view>

namespace barlo::soak {

namespace {

struct Options {
    std::uint64_t seed = std::random_device{}();
    std::uint64_t steps = 1000;
    bool keepGoing = false;
};

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string_view name = argv[index];
        const std::string_view value = argv[index + 1];
        std::uint64_t number = 0;
        const auto parsed = std::from_chars(value.data(), value.data() + value.size(), number);
        if (parsed.ec != std::errc{} || parsed.ptr != value.data() + value.size()) {
            return std::nullopt;
        }
        if (name == "--seed") {
            options.seed = number;
        } else if (name == "--steps") {
            options.steps = number;
        } else if (name == "--keep-going") {
            options.keepGoing = number != 0;
        } else {
            return std::nullopt;
        }
    }
    return argc % 2 == 1 ? std::optional(options) : std::nullopt;
}

// Every this many steps, time passes until no collapse can still be under
// way, and the icons are checked against the state.
constexpr std::uint64_t settleEvery = 50;
// Memory is first measured here, once start-up and first uses are behind.
constexpr std::uint64_t memoryBaselineStep = 10'000;
// What may come and go between two measurements: caches, vectors' spare room.
constexpr std::size_t memoryMargin = std::size_t{2} * 1024 * 1024;
constexpr std::size_t recentShown = 30;

class Soak {
public:
    explicit Soak(const Options& options)
        : options_(options), actions_(options.seed), runner_(session_, discarded_, discarded_) {}

    int run() {
        std::cout << "soak: seed " << options_.seed << ", " << options_.steps << " steps" << std::endl;
        apply("machine laptop");
        // A returning user: the welcome guide's own scans would hold the section.
        apply("defaults write com.quillfen.Barlo welcomeShown -bool true");
        apply("barlo launch");
        for (step_ = 1; step_ <= options_.steps; ++step_) {
            std::string line = actions_.next();
            apply(line);
            auto broken = brokenInvariant(session_, false);
            if (!broken && step_ % settleEvery == 0) {
                broken = brokenInvariant(session_, settle());
                line += " (then time passed until any collapse had ended)";
            }
            if (!broken) {
                broken = memoryGrew();
            }
            if (broken && (fail(line, *broken), !options_.keepGoing)) {
                return 1;
            }
        }
        // Asleep, the monotonic clock stands still and no task could end.
        apply("wake");
        session_.quitBarlo();
        if (auto broken = tasksLeftAfterQuit(session_)) {
            fail("barlo quit", *broken);
        }
        std::cout << "soak: " << options_.steps << " steps, " << skipped_ << " skipped as not applicable, "
                  << (failures_ == 0 ? "every invariant held" : std::to_string(failures_) + " broken invariants")
                  << std::endl;
        return failures_ == 0 ? 0 : 1;
    }

private:
    void apply(const std::string& line) {
        std::istringstream script(line);
        const bool applied = runner_.run(script, "soak") == 0;
        skipped_ += applied ? 0 : 1;
        discarded_.str({});
        recent_.push_back((applied ? "  " : "  (skipped) ") + line);
        if (recent_.size() > recentShown) {
            recent_.pop_front();
        }
    }

    // Lets time pass in small slices until a whole collapse time has gone by
    // without the hiding state changing; false when it never comes to rest.
    bool settle() {
        VirtualRunLoop* loop = session_.mac().virtualRunLoop();
        const Duration slice = std::chrono::milliseconds(100);
        for (int round = 0; round < 3; ++round) {
            const auto before = hidingState();
            bool changed = false;
            for (Duration waited{}; waited < testing::untilCollapseSettles(); waited += slice) {
                loop->fastForwardBy(slice);
                changed = changed || hidingState() != before;
            }
            if (!changed) {
                return true;
            }
        }
        return false;
    }

    std::optional<HidingState> hidingState() {
        BarloProcess* barlo = session_.barlo();
        MenuBarController* controller = barlo ? barlo->appDelegate().menuBarController() : nullptr;
        return controller ? std::optional(controller->state()) : std::nullopt;
    }

    // Memory is compared like with like: Barlo runs with access, and every
    // window it keeps once made has been opened and closed again.
    void quiesce() {
        // Asleep, nothing runs; an open menu holds URLs back until it closes.
        apply("wake");
        apply("trust on");
        apply("key esc");
        apply("open barlo://settings");
        apply("open barlo://search");
        apply("key esc");
        std::vector<sim::SimWindow*> shown;
        for (sim::SimWindow* window : session_.mac().windowServer().orderedWindows()) {
            if (window->isVisible() && window->hasCloseButton()) {
                shown.push_back(window);
            }
        }
        for (sim::SimWindow* window : shown) {
            window->close();
        }
        apply("wait 1");
    }

    std::optional<std::string> memoryGrew() {
        if (step_ != memoryBaselineStep && step_ != options_.steps) {
            return std::nullopt;
        }
        quiesce();
        const std::size_t bytes = heapBytesBesidesLog(session_.mac().log());
        if (step_ == memoryBaselineStep) {
            baseline_ = bytes;
            std::cout << "soak: step " << step_ << ": " << bytes << " bytes on the heap besides the log" << std::endl;
            return std::nullopt;
        }
        if (!baseline_) {
            return std::nullopt;
        }
        std::cout << "soak: step " << step_ << ": " << bytes << " bytes on the heap besides the log" << std::endl;
        if (bytes > *baseline_ + memoryMargin) {
            return "the heap grew from " + std::to_string(*baseline_) + " to " + std::to_string(bytes) + " bytes";
        }
        return std::nullopt;
    }

    void fail(const std::string& line, const std::string& broken) {
        ++failures_;
        std::cout << "soak: the last steps:\n";
        for (const std::string& recent : recent_) {
            std::cout << recent << "\n";
        }
        std::cout << "soak: seed " << options_.seed << " broke at step " << step_ << " after `" << line
                  << "`: " << broken << "\nreproduce: barlo_soak --seed " << options_.seed << " --steps " << step_
                  << std::endl;
    }

    Options options_;
    SoakActions actions_;
    script::ScriptSession session_{script::ScriptTiming::virtualTime};
    std::ostringstream discarded_;
    script::ScriptRunner runner_;
    std::uint64_t step_ = 0;
    std::uint64_t skipped_ = 0;
    std::uint64_t failures_ = 0;
    std::optional<std::size_t> baseline_;
    // The last lines applied, printed with a failure.
    std::deque<std::string> recent_;
};

} // namespace

} // namespace barlo::soak

int main(int argc, char** argv) {
    ::setenv("LC_ALL", "de_DE.UTF-8", 0);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    // Qt draws SimMac's windows, not Barlo's on a Mac. Its pixmap cache fills
    // up to its limit, a timer that virtual time never runs trims it, and this
    // Qt keeps every key after a clear: it would pass for Barlo's memory.
    QPixmapCache::setCacheLimit(0);
    const auto options = barlo::soak::parseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: barlo_soak [--seed N] [--steps N] [--keep-going 1]\n";
        return 2;
    }
    return barlo::soak::Soak(*options).run();
}
