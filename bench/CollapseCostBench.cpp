// A collapse with a stored width should cost one length change of the
// divider and one read of its frame ("bound"), made on the main thread, where
// Barlo asks only its own process. A read is a few accessibility messages
// (the extras bar, its children, the divider's title, position and size),
// counted as "messages". The platform Barlo is given counts them all; what
// the overflow watch reads in background jobs during the same settle is
// counted apart, as "watch_messages".
#include "StartedBarlo.h"

#include "platform/sim/presets/LaptopPreset.h"
#include "platform/sim/processes/SimBarloProcess.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string_view>

namespace barlo {
namespace {

// Tallies shared by the counting accessibility, status bar and status items. The fields are atomic
// because message() also runs inside background jobs.
struct Counts {
    // Raised by every setLength call on a wrapped item, even one that sets the length it already
    // has.
    std::atomic<int> lengthChanges{0};
    // Every read of the menu bar starts at an application's extras bar.
    std::atomic<int> mainThreadBarReads{0};
    std::atomic<int> mainThreadMessages{0};
    std::atomic<int> backgroundMessages{0};

    // Called once setup is done, so the counters cover only the timed collapse and not the first
    // collapse or the show.
    void reset() {
        lengthChanges = 0;
        mainThreadBarReads = 0;
        mainThreadMessages = 0;
        backgroundMessages = 0;
    }
    // A call made inside a job counts only as a background message and returns early, so a bar
    // read in a job is never a frame read. With the default empty attribute, a call counts as a
    // message but never as a bar read. For example, a main-thread read of "AXExtrasMenuBar" raises
    // mainThreadMessages and mainThreadBarReads by one each.
    void message(std::string_view attribute = {}) {
        if (JobContext::current()) {
            ++backgroundMessages;
            return;
        }
        ++mainThreadMessages;
        if (attribute == "AXExtrasMenuBar") {
            ++mainThreadBarReads;
        }
    }
};

// Forwards every call to the wrapped accessibility. Only the three copy calls, which ask another
// process, are counted; trust checks, element creation, timeouts and getPid pass through
// uncounted. Both wrapped objects are held by reference and must outlive this.
class CountingAccessibility final : public Accessibility {
public:
    CountingAccessibility(Accessibility& real, Counts& counts) : real_(real), counts_(counts) {}

    bool isProcessTrusted() const override { return real_.isProcessTrusted(); }
    bool isProcessTrustedWithOptions(bool prompt) override { return real_.isProcessTrustedWithOptions(prompt); }
    AXUIElement createApplication(pid_t pid) override { return real_.createApplication(pid); }
    AXUIElement createSystemWide() override { return real_.createSystemWide(); }
    AXError setMessagingTimeout(const AXUIElement& element, float seconds) override {
        return real_.setMessagingTimeout(element, seconds);
    }
    AXError copyAttributeValue(const AXUIElement& element, std::string_view attribute,
                               AXAttributeValue& value) override {
        counts_.message(attribute);
        return real_.copyAttributeValue(element, attribute, value);
    }
    // Counts as a single message however many attributes it asks for.
    AXError copyMultipleAttributeValues(const AXUIElement& element, const std::vector<std::string>& attributes,
                                        int options, std::vector<AXAttributeValue>& values) override {
        counts_.message();
        return real_.copyMultipleAttributeValues(element, attributes, options, values);
    }
    AXError copyElementAtPosition(const AXUIElement& application, float x, float y, AXUIElement& element) override {
        counts_.message();
        return real_.copyElementAtPosition(application, x, y, element);
    }
    AXError getPid(const AXUIElement& element, pid_t& pid) override { return real_.getPid(element, pid); }

private:
    Accessibility& real_;
    Counts& counts_;
};

// Wraps a real status item and counts only its length changes. `real` is public so
// CountingStatusBar can unwrap it on removal.
class CountingStatusItem final : public StatusItem {
public:
    CountingStatusItem(std::shared_ptr<StatusItem> wrapped, Counts& counts)
        : real(std::move(wrapped)), counts_(counts) {}

    double length() const override { return real->length(); }
    void setLength(double length) override {
        ++counts_.lengthChanges;
        real->setLength(length);
    }
    void setAutosaveName(const std::string& name) override { real->setAutosaveName(name); }
    StatusBarButton& button() override { return real->button(); }
    void setMenu(std::shared_ptr<Menu> menu) override { real->setMenu(std::move(menu)); }

    const std::shared_ptr<StatusItem> real;

private:
    Counts& counts_;
};

class CountingStatusBar final : public StatusBar {
public:
    CountingStatusBar(StatusBar& real, Counts& counts) : real_(real), counts_(counts) {}

    // Every item made through this bar is wrapped, so the divider's length changes reach
    // lengthChanges.
    std::shared_ptr<StatusItem> statusItem(double length) override {
        return std::make_shared<CountingStatusItem>(real_.statusItem(length), counts_);
    }
    void removeStatusItem(const std::shared_ptr<StatusItem>& item) override {
        // The cast assumes the item came from statusItem() above. The wrapped item is what the
        // real bar gets back, since that is what it created.
        real_.removeStatusItem(std::static_pointer_cast<CountingStatusItem>(item)->real);
    }
    double thickness() const override { return real_.thickness(); }

private:
    StatusBar& real_;
    Counts& counts_;
};

// Copies `p` with only the status bar and accessibility swapped for the counting ones; every other
// member is passed through unchanged.
Platform counting(const Platform& p, Accessibility& accessibility, StatusBar& statusBar) {
    return Platform{p.runLoop,
                    p.background,
                    p.standardUserDefaults,
                    p.globalPreferences,
                    p.loginItems,
                    p.defaultCenter,
                    p.log,
                    p.bundle,
                    p.application,
                    p.workspace,
                    p.screens,
                    statusBar,
                    p.windows,
                    p.menus,
                    p.eventMonitors,
                    p.quartzEvents,
                    accessibility,
                    p.hotkeys,
                    p.keyboardLayout,
                    p.powerSources,
                    p.network,
                    p.modal,
                    p.files,
                    p.shortcuts,
                    p.updater};
}

// The laptop preset with a width stored by a first collapse; shown again and
// settled, so that the next collapse has nothing to calibrate.
class ShownBarlo {
public:
    // The wrappers sit over the process's own platform and exist before the controller starts, so
    // every call the controller makes goes through them. Auto re-hide is turned off so that show()
    // is not undone while the minute of virtual time settles.
    ShownBarlo() {
        Platform& real = barlo_.platform();
        accessibility_ = std::make_unique<CountingAccessibility>(real.accessibility, counts);
        statusBar_ = std::make_unique<CountingStatusBar>(real.statusBar, counts);
        platform_ = std::make_unique<Platform>(counting(real, *accessibility_, *statusBar_));
        barlo_.preferences().autoRehideEnabled.set(false);
        barlo_.startController(*platform_).show();
        loop().fastForwardBy(std::chrono::minutes(1));
    }

    VirtualRunLoop& loop() { return barlo_.loop(); }
    MenuBarController& controller() { return barlo_.controller(); }

    // Declared first, so it outlives the wrappers that hold references to it.
    Counts counts;

private:
    std::unique_ptr<CountingAccessibility> accessibility_;
    std::unique_ptr<CountingStatusBar> statusBar_;
    std::unique_ptr<Platform> platform_;
    // Last, so that its controller goes before the counting platform it uses.
    StartedBarlo barlo_{sim::installLaptopPreset};
};

// Checks that Barlo starts shown, then runs one hide and its settle. It then reads the counters.
// `bound` is the expected count for both length_changes and frame_reads.
void CollapseWithAStoredWidth(benchmark::State& state) {
    ShownBarlo barlo;
    if (barlo.controller().state().isHidden) {
        state.SkipWithError("Barlo did not stay shown");
        return;
    }
    // Resetting here keeps setup traffic out of the numbers.
    barlo.counts.reset();
    for ([[maybe_unused]] auto _ : state) {
        barlo.controller().hide();
        // The settle also lets the watch's background jobs run, so their reads land in
        // watch_messages.
        barlo.loop().fastForwardBy(collapseSettle);
    }
    if (!barlo.controller().state().isHidden) {
        state.SkipWithError("Barlo did not collapse");
        return;
    }
    state.counters["length_changes"] = barlo.counts.lengthChanges.load();
    state.counters["frame_reads"] = barlo.counts.mainThreadBarReads.load();
    state.counters["messages"] = barlo.counts.mainThreadMessages.load();
    state.counters["watch_messages"] = barlo.counts.backgroundMessages.load();
    state.counters["bound"] = 1;
}
// One iteration, so each counter is the total for a single collapse.
BENCHMARK(CollapseWithAStoredWidth)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace barlo
