/*
 * Exercises the simulated accessibility server as Barlo's Accessibility interface sees it: trust
 * and the prompt, the tree from application to extras menu bar to status items, single and
 * multiple attribute reads, elements that go stale, the time each request costs, and hit tests.
 * The fixture installs the bare preset, trusts the process and launches Barlo. Its element helpers
 * give every element a 0.25 s messaging timeout, so a hung app costs 250 ms rather than the 6 s
 * default. Cost is measured in two ways: blockedBy takes how far the loop's clock moved during a
 * call on the main thread, and executor().lastCost() takes what the virtual executor charged a
 * background job. The hit-test fixtures add a second screen and one 30-point item at [1348, 1378].
 */
#include "MenuBarFixture.h"

#include "platform/core/BackgroundExecutor.h"
#include "platform/core/VirtualBackgroundExecutor.h"
#include "platform/sim/accessibility/SimAccessibility.h"
#include "platform/sim/presets/BarePreset.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace barlo::sim {
namespace {

using namespace std::chrono_literals;
using Responder = AccessibilitySnapshot::Responder;

// The timeout Barlo gives its elements.
constexpr float shortTimeout = 0.25F;
// The Duration form of shortTimeout, which is what a request to a hung app blocks for.
constexpr Duration shortWait = 250ms;

// On a type mismatch it records a non-fatal failure naming the held alternative and returns a
// value-initialised T, so the test can go on with its other checks.
template <class T>
T as(const AXAttributeValue& value) {
    if (const T* typed = std::get_if<T>(&value)) {
        return *typed;
    }
    ADD_FAILURE() << "the value is of another type (alternative " << value.index() << ")";
    return T{};
}

// The bare preset, trusted, and a Barlo process asking: the menus end at
// 400, the input menu stands at [1394, 1418] and the clock at [1434, 1504];
// an app's first item of 30 points enters at [1348, 1378].
class AccessibilityTest : public MenuBarFixture {
protected:
    // Trust is granted before Barlo launches; the tests that need an untrusted process switch it
    // off afterwards.
    AccessibilityTest() {
        installBarePreset(*mac);
        server().setTrusted(true);
        barlo = mac->launchBarlo();
    }

    SimAccessibilityServer& server() { return mac->accessibility(); }
    Accessibility& ax() { return barlo->platform().accessibility; }
    // The cast throws std::bad_cast unless the Mac runs the virtual executor, which the tests need
    // for lastCost.
    VirtualBackgroundExecutor& executor() { return dynamic_cast<VirtualBackgroundExecutor&>(mac->background()); }

    // The responder's latency and unresponsive flag become the app's launch options. As the cost
    // cases show, each request to the app then waits that latency, or hangs until the element's
    // timeout.
    pid_t launchAnswering(const std::string& bundleIdentifier, Responder responder,
                          std::vector<StatusAreaEntry> items = {}) {
        return mac->launchApplication({.bundleIdentifier = bundleIdentifier,
                                       .accessibilityLatency = responder.latency,
                                       .unresponsive = responder.unresponsive},
                                      std::move(items));
    }

    // Setting the short timeout here means every element made through this helper fails after 250
    // ms on a hung app.
    AXUIElement application(pid_t pid) {
        AXUIElement element = ax().createApplication(pid);
        EXPECT_EQ(ax().setMessagingTimeout(element, shortTimeout), AXError::success);
        return element;
    }

    AXUIElement systemWide() {
        AXUIElement element = ax().createSystemWide();
        EXPECT_EQ(ax().setMessagingTimeout(element, shortTimeout), AXError::success);
        return element;
    }

    // The children of the app's status-item bar; none when there is no bar.
    std::vector<AXUIElement> extras(pid_t pid) {
        AXAttributeValue bar;
        // Any failure to read the bar, such as noValue for an app that shows no items, gives an
        // empty list. The children read, by contrast, is expected to succeed.
        if (ax().copyAttributeValue(application(pid), "AXExtrasMenuBar", bar) != AXError::success) {
            return {};
        }
        AXAttributeValue children;
        EXPECT_EQ(ax().copyAttributeValue(as<AXUIElement>(bar), "AXChildren", children), AXError::success);
        return as<std::vector<AXUIElement>>(children);
    }

    // A failed read is reported with the attribute's name. The value still goes through as<>, so a
    // non-string adds a second failure and gives an empty string.
    std::string stringAttribute(const AXUIElement& element, const char* attribute) {
        AXAttributeValue value;
        EXPECT_EQ(ax().copyAttributeValue(element, attribute, value), AXError::success) << attribute;
        return as<std::string>(value);
    }

    std::string titleOf(const AXUIElement& element) { return stringAttribute(element, "AXTitle"); }
    std::string roleOf(const AXUIElement& element) { return stringAttribute(element, "AXRole"); }

    std::vector<std::string> titlesOf(const std::vector<AXUIElement>& elements) {
        std::vector<std::string> titles;
        for (const AXUIElement& element : elements) {
            titles.push_back(titleOf(element));
        }
        return titles;
    }

    // Two requests, position then size. Each value must carry the matching AXValue type before its
    // point or size is used for the rectangle.
    Rect frameOf(const AXUIElement& element) {
        AXAttributeValue position;
        AXAttributeValue size;
        EXPECT_EQ(ax().copyAttributeValue(element, "AXPosition", position), AXError::success);
        EXPECT_EQ(ax().copyAttributeValue(element, "AXSize", size), AXError::success);
        EXPECT_EQ(as<AXValue>(position).type, AXValue::Type::cgPoint);
        EXPECT_EQ(as<AXValue>(size).type, AXValue::Type::cgSize);
        return {as<AXValue>(position).point, as<AXValue>(size).size};
    }
    using MenuBarFixture::frameOf;

    // Returns 0 after recording a failure when getPid refuses, for example for an element that
    // belongs to no process.
    pid_t pidOfElement(const AXUIElement& element) {
        pid_t pid = 0;
        EXPECT_EQ(ax().getPid(element, pid), AXError::success);
        return pid;
    }

    // How long the main thread was blocked by `request`.
    Duration blockedBy(const std::function<void()>& request) {
        // The tests compare the difference with exact durations such as zero or 250 ms, so only
        // the waits that requests charge move this clock.
        const auto start = loop().monotonicNow();
        request();
        return loop().monotonicNow() - start;
    }

    // Held by pointer so a test can reset it and launch a new Barlo process on the same Mac.
    std::unique_ptr<SimBarloProcess> barlo;
};

// Creating elements and reading their pid work without trust. Every request is refused with
// apiDisabled and leaves the hit element empty.
TEST_F(AccessibilityTest, UntrustedEveryRequestFailsAtOnceButElementsAreMade) {
    const pid_t pid = launchAnswering("com.example.a", {1ms}, {{.title = "A", .length = 30}});
    server().setTrusted(false);

    const AXUIElement app = application(pid);
    ASSERT_TRUE(app);
    EXPECT_EQ(pidOfElement(app), pid);
    AXAttributeValue value;
    std::vector<AXAttributeValue> values;
    AXUIElement hit;
    const Duration blocked = blockedBy([&] {
        EXPECT_EQ(ax().copyAttributeValue(app, "AXExtrasMenuBar", value), AXError::apiDisabled);
        EXPECT_EQ(ax().copyMultipleAttributeValues(app, {"AXRole"}, 0, values), AXError::apiDisabled);
        EXPECT_EQ(ax().copyElementAtPosition(systemWide(), 1363, 12, hit), AXError::apiDisabled);
    });
    EXPECT_FALSE(hit);
    // Zero because the refusal comes before any app is asked, even though the app would answer in
    // 1 ms.
    EXPECT_EQ(blocked, Duration::zero()) << "refused without asking anyone";
    EXPECT_FALSE(ax().isProcessTrusted());
}

struct PromptCase {
    const char* name;
    bool trusted;
    bool prompt;
    std::optional<bool> grant; // the user's answer, if any
    bool promptShown;
    bool trustedAfterwards;
};

class AccessibilityPrompt : public AccessibilityTest, public ::testing::WithParamInterface<PromptCase> {};

// Asking twice checks that a second ask while the prompt is open adds no second prompt; one answer
// then closes it.
TEST_P(AccessibilityPrompt, AskingWithThePromptWhileUntrustedShowsOnePromptAndGrantingTrusts) {
    server().setTrusted(GetParam().trusted);

    EXPECT_EQ(ax().isProcessTrustedWithOptions(GetParam().prompt), GetParam().trusted);
    EXPECT_EQ(ax().isProcessTrustedWithOptions(GetParam().prompt), GetParam().trusted);
    EXPECT_EQ(server().isPromptShown(), GetParam().promptShown);
    // In the withoutThePromptOption case no prompt is shown, so the grant answers nothing and the
    // process stays untrusted. In alreadyTrusted there is no answer at all.
    if (GetParam().grant) {
        server().answerPrompt(*GetParam().grant);
    }

    EXPECT_FALSE(server().isPromptShown()) << "one answer closes the one prompt";
    EXPECT_EQ(ax().isProcessTrusted(), GetParam().trustedAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Answers, AccessibilityPrompt,
                         ::testing::Values(PromptCase{"granted", false, true, true, true, true},
                                           PromptCase{"denied", false, true, false, true, false},
                                           PromptCase{"withoutThePromptOption", false, false, true, false, false},
                                           PromptCase{"alreadyTrusted", true, true, std::nullopt, false, true}),
                         CaseName());

// A fresh Mac in another home starts untrusted. Here the grant, given through the prompt, outlives
// the Barlo process that asked for it.
TEST_F(AccessibilityTest, ThePermissionStartsOffAndARelaunchedBarloKeepsIt) {
    testing::TemporaryHome otherHome;
    EXPECT_FALSE(SimMac::onVirtualTime(otherHome.path())->accessibility().isTrusted());
    server().setTrusted(false);
    ax().isProcessTrustedWithOptions(true);
    server().answerPrompt(true);

    barlo.reset();
    barlo = mac->launchBarlo();

    EXPECT_TRUE(ax().isProcessTrusted());
}

// The hidden third item is left out of the children, while the item with an empty title stays in
// as "". Each child's frame matches the status area's own layout frame.
TEST_F(AccessibilityTest, AnAppsExtrasAreItsShownItemsInItsOrderWithTheirTitlesAndFrames) {
    const auto ids = launch("com.example.a", {{.title = "One", .length = 30},
                                              {.title = "", .length = 22},
                                              {.title = "Hidden", .length = 40},
                                              {.title = "Four", .length = 50}});
    area().setShown(ids[2], false);
    const pid_t pid = pidOf("com.example.a");

    const auto children = extras(pid);

    ASSERT_EQ(titlesOf(children), (std::vector<std::string>{"One", "", "Four"}));
    const std::vector<int> shown{ids[0], ids[1], ids[3]};
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        // The element's frame, as read through accessibility, is compared with the frame the
        // fixture reads from the status area for the same item.
        EXPECT_EQ(frameOf(children[i]), frameOf(shown[i]));
        EXPECT_EQ(roleOf(children[i]), "AXMenuBarItem");
        EXPECT_EQ(pidOfElement(children[i]), pid);
    }
}

// Barlo's own item of length 22 is listed under Barlo's pid with the title set on its button.
TEST_F(AccessibilityTest, BarlosItemsReportTheirAccessibilityTitles) {
    const auto divider = barlo->platform().statusBar.statusItem(22);
    divider->button().setAccessibilityTitle("Barlo divider");

    EXPECT_EQ(titlesOf(extras(barlo->application().processIdentifier())), std::vector<std::string>{"Barlo divider"});
}

// Both an app without items and an app whose only item is hidden answer noValue, not an empty bar.
TEST_F(AccessibilityTest, AnAppShowingNoStatusItemsHasNoExtrasBar) {
    const pid_t none = launchAnswering("com.example.none", {1ms});
    const pid_t hidden = launchAnswering("com.example.hidden", {1ms}, {{.title = "H", .length = 22, .shown = false}});

    for (const pid_t pid : {none, hidden}) {
        AXAttributeValue bar;
        EXPECT_EQ(ax().copyAttributeValue(application(pid), "AXExtrasMenuBar", bar), AXError::noValue);
    }
}

// An item of 1300 points cannot fit, so the layout gains an overflow button. The button is listed
// first under the menu bar agent, with an empty title, and goes away once the wide item is
// removed.
TEST_F(AccessibilityTest, TheOverflowButtonLeadsTheMenuBarAgentsChildrenWhileTheLayoutHasOne) {
    const pid_t agent = pidOf("com.apple.MenuBarAgent");
    area().add({.pid = agent, .title = "Agent", .length = 20});
    ASSERT_EQ(titlesOf(extras(agent)), std::vector<std::string>{"Agent"});

    const int wide = launch("com.example.wide", {{.title = "Wide", .length = 1300}})[0];
    ASSERT_TRUE(area().overflowButton());
    const auto children = extras(agent);
    ASSERT_EQ(titlesOf(children), (std::vector<std::string>{"", "Agent"}));
    EXPECT_EQ(frameOf(children[0]), area().overflowButton()->frame);
    EXPECT_EQ(roleOf(children[0]), "AXMenuBarItem");
    EXPECT_EQ(pidOfElement(children[0]), agent);

    area().remove(wide);
    EXPECT_EQ(titlesOf(extras(agent)), std::vector<std::string>{"Agent"});
}

// The element is resolved again at each request. Lengthened to 50, the item keeps its right edge
// at 1378, so its left edge moves to 1378 - 50 = 1328.
TEST_F(AccessibilityTest, AnItemsElementAnswersForTheItemAsItIsAtTheRequest) {
    const int item = launch("com.example.a", {{.title = "A", .length = 30}})[0];
    const AXUIElement element = extras(pidOf("com.example.a")).at(0);

    area().setLength(item, 50, false);
    area().setTitle(item, "Renamed");

    EXPECT_EQ(frameOf(element), strip(1328, 1378));
    EXPECT_EQ(titleOf(element), "Renamed");
}

// appGone tells whether the application element must go stale too, not only the item's element.
struct GoneCase {
    const char* name;
    std::function<void(SimMac&, int item, pid_t owner)> takeAway;
    bool appGone;
};

class AccessibilityGone : public AccessibilityTest, public ::testing::WithParamInterface<GoneCase> {};

// The item's element is refused with invalidUIElement without waiting. The app's element stays
// usable unless the app itself quit.
TEST_P(AccessibilityGone, AnElementOfAnItemThatWentAwayIsInvalid) {
    const int item = launch("com.example.a", {{.title = "A", .length = 30}})[0];
    const pid_t owner = pidOf("com.example.a");
    const AXUIElement app = application(owner);
    const AXUIElement element = extras(owner).at(0);

    GetParam().takeAway(*mac, item, owner);

    AXAttributeValue value;
    std::vector<AXAttributeValue> values;
    EXPECT_EQ(
        blockedBy([&] { EXPECT_EQ(ax().copyAttributeValue(element, "AXTitle", value), AXError::invalidUIElement); }),
        Duration::zero())
        << "refused without asking anyone";
    // A multiple read of a stale element fails as a whole instead of putting error values in each
    // slot.
    EXPECT_EQ(ax().copyMultipleAttributeValues(element, {"AXTitle", "AXPosition", "AXSize"}, 0, values),
              AXError::invalidUIElement);
    EXPECT_EQ(ax().copyAttributeValue(app, "AXRole", value),
              GetParam().appGone ? AXError::invalidUIElement : AXError::success);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AccessibilityGone,
    ::testing::Values(
        GoneCase{"removed", [](SimMac& mac, int item, pid_t) { mac.menuBar().statusArea().remove(item); }, false},
        GoneCase{"hidden", [](SimMac& mac, int item, pid_t) { mac.menuBar().statusArea().setShown(item, false); },
                 false},
        GoneCase{"appQuit", [](SimMac& mac, int, pid_t owner) { mac.applications().quit(owner); }, true}),
    CaseName());

// Each kind answers only its own attributes: the application has no title, the bar has no extras
// bar of its own, and an item has no children. All three give attributeUnsupported.
TEST_F(AccessibilityTest, EachKindOfElementReportsItsRoleAndOnlyItsAttributes) {
    const pid_t pid = launchAnswering("com.example.a", {1ms}, {{.title = "A", .length = 30}});
    const AXUIElement app = application(pid);
    AXAttributeValue bar;
    ASSERT_EQ(ax().copyAttributeValue(app, "AXExtrasMenuBar", bar), AXError::success);

    EXPECT_EQ(roleOf(app), "AXApplication");
    EXPECT_EQ(roleOf(as<AXUIElement>(bar)), "AXMenuBar");
    EXPECT_EQ(roleOf(systemWide()), "AXSystemWide");
    AXAttributeValue value;
    EXPECT_EQ(ax().copyAttributeValue(app, "AXTitle", value), AXError::attributeUnsupported);
    EXPECT_EQ(ax().copyAttributeValue(as<AXUIElement>(bar), "AXExtrasMenuBar", value), AXError::attributeUnsupported);
    EXPECT_EQ(ax().copyAttributeValue(extras(pid).at(0), "AXChildren", value), AXError::attributeUnsupported);
}

// The values come back in the order asked. The unknown attribute gets an AXValue of type illegal
// in its slot while the call as a whole succeeds, but alone it gives attributeUnsupported.
TEST_F(AccessibilityTest, MultipleAttributesComeBackInTheOrderAskedWithAnErrorValueForWhatIsMissing) {
    const int item = launch("com.example.a", {{.title = "A", .length = 30}})[0];
    const AXUIElement element = extras(pidOf("com.example.a")).at(0);

    std::vector<AXAttributeValue> values;
    ASSERT_EQ(ax().copyMultipleAttributeValues(element, {"AXSize", "AXRole", "AXUnknown", "AXTitle", "AXPosition"}, 0,
                                               values),
              AXError::success);

    ASSERT_EQ(values.size(), 5U);
    EXPECT_EQ(as<AXValue>(values[0]), (AXValue{.type = AXValue::Type::cgSize, .size = frameOf(item).size}));
    EXPECT_EQ(as<std::string>(values[1]), "AXMenuBarItem");
    EXPECT_EQ(as<AXValue>(values[2]).type, AXValue::Type::illegal);
    EXPECT_EQ(as<std::string>(values[3]), "A");
    EXPECT_EQ(as<AXValue>(values[4]), (AXValue{.type = AXValue::Type::cgPoint, .point = frameOf(item).origin}));
    AXAttributeValue unknown;
    EXPECT_EQ(ax().copyAttributeValue(element, "AXUnknown", unknown), AXError::attributeUnsupported);
}

// The server answers the first item's position with a string. Both single and multiple reads pass
// it through with success, so a caller must check the type itself, and the other slots and items
// stay as they were.
TEST_F(AccessibilityTest, AWrongTypedAttributeComesBackWithItsWrongType) {
    const auto ids = launch("com.example.a", {{.title = "A", .length = 30}, {.title = "B", .length = 30}});
    server().answerAttributeWith(ids[0], "AXPosition", std::string("1348, 0"));
    const auto children = extras(pidOf("com.example.a"));
    ASSERT_EQ(children.size(), 2U);

    AXAttributeValue position;
    EXPECT_EQ(ax().copyAttributeValue(children[0], "AXPosition", position), AXError::success);
    EXPECT_EQ(as<std::string>(position), "1348, 0");
    std::vector<AXAttributeValue> values;
    ASSERT_EQ(ax().copyMultipleAttributeValues(children[0], {"AXTitle", "AXPosition", "AXSize"}, 0, values),
              AXError::success);
    EXPECT_EQ(as<std::string>(values.at(1)), "1348, 0");
    EXPECT_EQ(as<AXValue>(values.at(2)).type, AXValue::Type::cgSize);

    EXPECT_EQ(frameOf(children[1]), frameOf(ids[1])) << "only that item's position";
}

// A withheld title gives noValue alone and an illegal-typed slot in a multiple read. With
// stopOnError, the multiple read fails with noValue instead.
TEST_F(AccessibilityTest, AWithheldTitleHasNoValue) {
    const int item = launch("com.example.a", {{.title = "A", .length = 30}})[0];
    server().withholdAttribute(item, "AXTitle");
    const AXUIElement element = extras(pidOf("com.example.a")).at(0);

    AXAttributeValue title;
    EXPECT_EQ(ax().copyAttributeValue(element, "AXTitle", title), AXError::noValue);
    std::vector<AXAttributeValue> values;
    ASSERT_EQ(ax().copyMultipleAttributeValues(element, {"AXTitle", "AXPosition"}, 0, values), AXError::success);
    EXPECT_EQ(as<AXValue>(values.at(0)).type, AXValue::Type::illegal);
    EXPECT_EQ(as<AXValue>(values.at(1)).type, AXValue::Type::cgPoint);
    EXPECT_EQ(
        ax().copyMultipleAttributeValues(element, {"AXTitle", "AXPosition"}, SimAccessibility::stopOnError, values),
        AXError::noValue);
}

struct CostCase {
    const char* name;
    Responder app;
    std::optional<float> timeout; // never set when absent
    AXError error;
    Duration cost;
};

class AccessibilityCost : public AccessibilityTest, public ::testing::WithParamInterface<CostCase> {
protected:
    // Creates the element without the fixture's helper so that a case can leave the timeout unset.
    AXError readBar(pid_t pid) {
        const AXUIElement app = ax().createApplication(pid);
        if (GetParam().timeout) {
            EXPECT_EQ(ax().setMessagingTimeout(app, *GetParam().timeout), AXError::success);
        }
        AXAttributeValue bar;
        return ax().copyAttributeValue(app, "AXExtrasMenuBar", bar);
    }
};

// The same read is made twice. In a background job the executor is charged the wait and the main
// thread's clock stays still; on the main thread the clock moves by that same amount.
TEST_P(AccessibilityCost, ARequestWaitsForItsAppOrFailsAfterTheElementsTimeout) {
    const pid_t pid = launchAnswering("com.example.a", GetParam().app, {{.title = "A", .length = 30}});

    std::optional<AXError> inJob;
    // The job has run by the time submit returns, since inJob is checked right after it.
    const Duration blocked = blockedBy([&] { executor().submit([&] { inJob = readBar(pid); }, [] {}); });
    EXPECT_EQ(inJob, GetParam().error);
    EXPECT_EQ(executor().lastCost(), GetParam().cost) << "a background job is charged the wait";
    EXPECT_EQ(blocked, Duration::zero()) << "the main thread goes on meanwhile";

    std::optional<AXError> onMain;
    EXPECT_EQ(blockedBy([&] { onMain = readBar(pid); }), GetParam().cost) << "the main thread is blocked for it";
    EXPECT_EQ(onMain, GetParam().error);
}

// With a 250 ms timeout, a 400 ms app fails after 250 ms, and an app answering in exactly 250 ms
// still succeeds. With no timeout, or with 0, a hung app costs the 6 s default, while a 3 s app
// succeeds after 3 s.
INSTANTIATE_TEST_SUITE_P(
    Answers, AccessibilityCost,
    ::testing::Values(CostCase{"quick", {80ms}, shortTimeout, AXError::success, 80ms},
                      CostCase{"asSlowAsTheTimeout", {250ms}, shortTimeout, AXError::success, 250ms},
                      CostCase{"slowerThanTheTimeout", {400ms}, shortTimeout, AXError::cannotComplete, 250ms},
                      CostCase{"unresponsive", {1ms, true}, shortTimeout, AXError::cannotComplete, 250ms},
                      CostCase{"unresponsiveWithoutATimeout", {1ms, true}, std::nullopt, AXError::cannotComplete, 6s},
                      CostCase{"zeroRestoresTheDefault", {1ms, true}, 0.0F, AXError::cannotComplete, 6s},
                      CostCase{"slowWithinTheDefault", {3s}, std::nullopt, AXError::success, 3s}),
    CaseName());

// The branches run side by side, so the job costs the slowest latency, 250 ms, not the sum of 400
// ms. The 250 ms app answers within the 0.25 s timeout that application() sets.
TEST_F(AccessibilityTest, AFanOutOverAppsCostsItsSlowestApp) {
    std::vector<pid_t> pids;
    for (const Duration latency : {Duration(100ms), Duration(250ms), Duration(50ms)}) {
        pids.push_back(
            launchAnswering("com.example." + std::to_string(pids.size()), {latency}, {{.title = "X", .length = 22}}));
    }

    std::vector<AXError> errors(pids.size(), AXError::failure);
    executor().submit(
        [&] {
            std::vector<std::function<void()>> branches;
            for (std::size_t i = 0; i < pids.size(); ++i) {
                // i is captured by value because each branch needs its own index after the loop
                // has moved on.
                branches.emplace_back([&, i] {
                    const AXUIElement app = application(pids[i]);
                    AXAttributeValue bar;
                    errors[i] = ax().copyAttributeValue(app, "AXExtrasMenuBar", bar);
                });
            }
            background::fanOut(std::move(branches));
        },
        [] {});

    EXPECT_EQ(errors, std::vector<AXError>(pids.size(), AXError::success));
    EXPECT_EQ(executor().lastCost(), Duration(250ms));
}

// Every request costs the app's 100 ms. extras makes two requests, one for the bar and one for its
// children, and each item's multiple read is one more, so four requests give 400 ms.
TEST_F(AccessibilityTest, EachRequestCostsOnceAMultipleAttributeReadIncluded) {
    const pid_t pid =
        launchAnswering("com.example.a", {100ms}, {{.title = "A", .length = 30}, {.title = "B", .length = 30}});

    std::size_t read = 0;
    executor().submit(
        [&] {
            for (const AXUIElement& item : extras(pid)) { // the bar, then its children: two requests
                std::vector<AXAttributeValue> values;
                read += ax().copyMultipleAttributeValues(item, {"AXTitle", "AXPosition", "AXSize"}, 0, values) ==
                        AXError::success;
            }
        },
        [] {});

    EXPECT_EQ(read, 2U);
    EXPECT_EQ(executor().lastCost(), Duration(400ms));
}

// Changing the responder takes effect on an element that already exists. Hung, the element fails
// after its 250 ms timeout; set back to answer in 50 ms, the same element succeeds after 50 ms.
TEST_F(AccessibilityTest, AnAppThatHangsFailsLaterRequests) {
    const pid_t pid = launchAnswering("com.example.a", {1ms}, {{.title = "A", .length = 30}});
    const AXUIElement app = application(pid);
    AXAttributeValue role;

    server().setResponder(pid, {.unresponsive = true});
    EXPECT_EQ(blockedBy([&] { EXPECT_EQ(ax().copyAttributeValue(app, "AXRole", role), AXError::cannotComplete); }),
              shortWait);

    server().setResponder(pid, {50ms});
    EXPECT_EQ(blockedBy([&] { EXPECT_EQ(ax().copyAttributeValue(app, "AXRole", role), AXError::success); }),
              Duration(50ms));
}

// The child comes from the application element and the hit from the system-wide element, and both
// carry the 0.25 s timeout of their source. The point 1363 is the middle of the item at [1348,
// 1378].
TEST_F(AccessibilityTest, HandedOutElementsWaitAsLongAsTheElementTheyCameFrom) {
    const pid_t pid = launchAnswering("com.example.a", {1ms}, {{.title = "A", .length = 30}});
    const AXUIElement child = extras(pid).at(0);
    AXUIElement hit;
    ASSERT_EQ(ax().copyElementAtPosition(systemWide(), 1363, 12, hit), AXError::success);

    server().setResponder(pid, {.unresponsive = true});

    for (const AXUIElement& element : {child, hit}) {
        AXAttributeValue role;
        EXPECT_EQ(
            blockedBy([&] { EXPECT_EQ(ax().copyAttributeValue(element, "AXRole", role), AXError::cannotComplete); }),
            shortWait)
            << "not the default 6 s";
    }
}

// A negative timeout, a hit test asked of an application element, a null element and a pid of the
// system-wide element are each refused with illegalArgument.
TEST_F(AccessibilityTest, IllegalArgumentsAreRefused) {
    const AXUIElement app = ax().createApplication(pidOf("com.example.foxglove"));
    AXUIElement hit;
    AXAttributeValue value;
    pid_t pid = 0;

    EXPECT_EQ(ax().setMessagingTimeout(app, -1), AXError::illegalArgument);
    EXPECT_EQ(ax().copyElementAtPosition(app, 700, 12, hit), AXError::illegalArgument)
        << "asks the system-wide element";
    EXPECT_EQ(ax().copyAttributeValue(nullptr, "AXRole", value), AXError::illegalArgument);
    EXPECT_EQ(ax().getPid(ax().createSystemWide(), pid), AXError::illegalArgument);
}

// A second screen, 1920 x 1080, stands right of the primary one, top edges
// aligned: its menu bar strip spans x 1512 ... 3432 at y 0 ... 24.
class AccessibilityHitTest : public AccessibilityTest {
protected:
    // The second screen is connected before the item launches.
    AccessibilityHitTest() {
        mac->screens().connect({1920, 1080});
        item = launch("com.example.a", {{.title = "A", .length = 30}})[0]; // [1348, 1378]
    }

    // Starts at failure with an empty element, so that a hit test which never set them still fails
    // the checks.
    struct Hit {
        AXError error = AXError::failure;
        AXUIElement element;
    };

    // The API takes floats, so the double coordinates are narrowed.
    Hit hitAt(Point point) {
        Hit hit;
        hit.error = ax().copyElementAtPosition(systemWide(), static_cast<float>(point.x), static_cast<float>(point.y),
                                               hit.element);
        return hit;
    }

    int item = 0;
};

struct AXHitCase {
    const char* name;
    Point point;
    AXError error;
    const char* role;
    const char* owner; // bundle identifier
};

class AccessibilityHitAt : public AccessibilityHitTest, public ::testing::WithParamInterface<AXHitCase> {};

// On a failed hit the element must be left empty.
TEST_P(AccessibilityHitAt, AHitTestAnswersWhatStandsAtThePoint) {
    const Hit hit = hitAt(GetParam().point);

    ASSERT_EQ(hit.error, GetParam().error);
    if (hit.error != AXError::success) {
        EXPECT_FALSE(hit.element);
        return;
    }
    EXPECT_EQ(roleOf(hit.element), GetParam().role);
    EXPECT_EQ(pidOfElement(hit.element), pidOf(GetParam().owner));
}

// As the cases show, y 0 and 23.5 lie in the menu bar strip and y 24 lies below it. x 1450 falls
// in the clock at [1434, 1504], and x 2000 falls in the second screen's strip at 1512 ... 3432. A
// bare stretch of either menu bar answers for the frontmost app.
INSTANTIATE_TEST_SUITE_P(
    Points, AccessibilityHitAt,
    ::testing::Values(AXHitCase{"statusItem", {1363, 12}, AXError::success, "AXMenuBarItem", "com.example.a"},
                      AXHitCase{"systemItem", {1450, 0}, AXError::success, "AXMenuBarItem", "com.apple.controlcenter"},
                      AXHitCase{"menuTitle", {30, 12}, AXError::success, "AXMenuBarItem", "com.example.foxglove"},
                      AXHitCase{"bareMenuBar", {700, 23.5}, AXError::success, "AXMenuBar", "com.example.foxglove"},
                      AXHitCase{
                          "secondScreensMenuBar", {2000, 12}, AXError::success, "AXMenuBar", "com.example.foxglove"},
                      AXHitCase{"belowTheMenuBar", {700, 24}, AXError::noValue, "", ""},
                      AXHitCase{"belowTheSecondScreensMenuBar", {2000, 30}, AXError::noValue, "", ""},
                      AXHitCase{"offEveryScreen", {-50, 12}, AXError::noValue, "", ""}),
    CaseName());

// Once overflowed, the item's old place hits the bare menu bar, its new frame hits nothing, and
// the overflow button belongs to the menu bar agent. Only an expanded overflow makes the item
// hittable again.
TEST_F(AccessibilityHitTest, AnOverflowedItemCannotBeHitAtItsOldPlaceNorAtItsFrame) {
    const Point oldPlace = frameOf(item).center();
    ASSERT_EQ(pidOfElement(hitAt(oldPlace).element), pidOf("com.example.a"));

    area().setLength(item, 1300, false);
    ASSERT_EQ(stateOf(item), StatusAreaLayout::State::overflowed);

    const Hit there = hitAt(oldPlace);
    ASSERT_EQ(there.error, AXError::success);
    EXPECT_EQ(roleOf(there.element), "AXMenuBar");
    EXPECT_EQ(pidOfElement(there.element), pidOf("com.example.foxglove"));
    EXPECT_EQ(hitAt(frameOf(item).center()).error, AXError::noValue);
    const Hit button = hitAt(area().overflowButton()->frame.center());
    ASSERT_EQ(button.error, AXError::success);
    EXPECT_EQ(roleOf(button.element), "AXMenuBarItem");
    EXPECT_EQ(pidOfElement(button.element), pidOf("com.apple.MenuBarAgent"));

    area().setOverflowExpanded(true);
    EXPECT_EQ(pidOfElement(hitAt(frameOf(item).center()).element), pidOf("com.example.a")) << "shown by the overflow";
}

struct HitCostCase {
    const char* name;
    Point point;
    AXError error;
    Duration cost;
};

// The frontmost app hangs; the test's item answers in 40 ms.
class AccessibilityHitCost : public AccessibilityHitTest, public ::testing::WithParamInterface<HitCostCase> {};

// The point decides who is charged. The item at 1363 costs its app's 40 ms. The orphan at [1312,
// 1332], hit at its middle 1322, costs the system latency, as do the bare menu bar and empty
// space. A menu title waits for the hung frontmost app until the 250 ms timeout.
TEST_P(AccessibilityHitCost, AHitTestWaitsForWhoeverAnswersForWhatIsThere) {
    server().setResponder(pidOf("com.example.foxglove"), {.unresponsive = true});
    server().setResponder(pidOf("com.example.a"), {40ms});
    area().add({.pid = 9999, .title = "Orphan", .length = 20}); // no such app; [1312, 1332]

    std::optional<AXError> error;
    executor().submit([&] { error = hitAt(GetParam().point).error; }, [] {});

    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(executor().lastCost(), GetParam().cost);
}

INSTANTIATE_TEST_SUITE_P(
    Answerers, AccessibilityHitCost,
    ::testing::Values(
        HitCostCase{"statusItemItsApp", {1363, 12}, AXError::success, 40ms},
        HitCostCase{"itemOfNoRunningAppTheSystem", {1322, 12}, AXError::success, AccessibilitySnapshot::systemLatency},
        HitCostCase{"menuTitleTheFrontmostApp", {30, 12}, AXError::cannotComplete, shortWait},
        HitCostCase{"bareMenuBarTheSystem", {700, 12}, AXError::success, AccessibilitySnapshot::systemLatency},
        HitCostCase{"nothingTheSystem", {700, 100}, AXError::noValue, AccessibilitySnapshot::systemLatency}),
    CaseName());

// The hit is charged the system latency and succeeds, even though the menu bar agent that owns the
// button hangs.
TEST_F(AccessibilityHitTest, TheSystemAnswersForTheOverflowButton) {
    server().setResponder(pidOf("com.apple.MenuBarAgent"), {.unresponsive = true});
    area().setLength(item, 1300, false);

    std::optional<AXError> error;
    executor().submit([&] { error = hitAt(area().overflowButton()->frame.center()).error; }, [] {});

    EXPECT_EQ(error, AXError::success);
    EXPECT_EQ(executor().lastCost(), AccessibilitySnapshot::systemLatency);
}

// The second withhold restarts the 900 ms, so at 899 ms after it the button is neither listed nor
// hit, yet a click still expands the overflow. One more millisecond ends the 900 ms, and the
// button is listed and hit under the agent.
TEST_F(AccessibilityHitTest, AWithheldOverflowButtonIsNeitherListedNorHitUntilItsTimeHasPassedYetTakesClicks) {
    const pid_t agent = pidOf("com.apple.MenuBarAgent");
    area().setLength(item, 1300, false);
    const Point button = area().overflowButton()->frame.center();

    server().withholdOverflowButtonFor(900ms);
    loop().fastForwardBy(500ms);
    server().withholdOverflowButtonFor(900ms); // starts the time afresh
    loop().fastForwardBy(899ms);
    EXPECT_TRUE(extras(agent).empty());
    const Hit withheld = hitAt(button);
    ASSERT_EQ(withheld.error, AXError::success);
    EXPECT_EQ(roleOf(withheld.element), "AXMenuBar") << "the bare menu bar";
    mac->user().click(button);
    loop().runUntilIdle();
    EXPECT_TRUE(area().isOverflowExpanded()) << "the button stands and takes the click";
    // Closing the overflow first keeps the expanded overflow out of the final frame and hit
    // checks.
    mac->user().click({700, 500}); // closes the overflow
    loop().runUntilIdle();
    ASSERT_FALSE(area().isOverflowExpanded());

    loop().fastForwardBy(1ms);
    ASSERT_EQ(extras(agent).size(), 1U);
    EXPECT_EQ(frameOf(extras(agent)[0]), area().overflowButton()->frame);
    EXPECT_EQ(pidOfElement(hitAt(area().overflowButton()->frame.center()).element), agent);
}

// A menu title belongs to the frontmost app, with frame strip(10, 166). Once another app is
// activated, the same element is refused as stale.
TEST_F(AccessibilityHitTest, AMenuTitleIsTheFrontmostAppsUntilAnotherAppComesToTheFront) {
    const Hit menu = hitAt({30, 12});
    ASSERT_EQ(menu.error, AXError::success);
    EXPECT_EQ(titleOf(menu.element), "Foxglove Text Editor");
    EXPECT_EQ(frameOf(menu.element), strip(10, 166));

    mac->applications().activate(pidOf("com.example.a"));

    AXAttributeValue title;
    EXPECT_EQ(ax().copyAttributeValue(menu.element, "AXTitle", title), AXError::invalidUIElement);
}

// With the frontmost app quit, the bare menu bar is still hit as an AXMenuBar, but getPid refuses
// it with illegalArgument.
TEST_F(AccessibilityHitTest, WithoutAFrontmostAppTheMenuBarBelongsToNoProcess) {
    mac->applications().quit(pidOf("com.example.foxglove"));

    const Hit hit = hitAt({700, 12});
    ASSERT_EQ(hit.error, AXError::success);
    EXPECT_EQ(roleOf(hit.element), "AXMenuBar");
    pid_t pid = 0;
    EXPECT_EQ(ax().getPid(hit.element, pid), AXError::illegalArgument);
}

// Windows are tried in the order given, the first in front: (300, 150) lies in both and hits app
// a, while (550, 350) lies only in the editor's window. At y 12 the menu bar wins over a window
// that starts at y 0. Clearing the windows makes their elements stale and leaves nothing below the
// menu bar to hit.
TEST_F(AccessibilityHitTest, BelowTheMenuBarThePublishedWindowsAreHitFrontToBack) {
    const pid_t a = pidOf("com.example.a");
    const pid_t editor = pidOf("com.example.foxglove");
    server().setWindows({{.id = 1, .pid = a, .frame = {{100, 0}, {400, 300}}},
                         {.id = 2, .pid = editor, .frame = {{200, 100}, {400, 300}}}});

    const Hit front = hitAt({300, 150});
    ASSERT_EQ(front.error, AXError::success);
    EXPECT_EQ(roleOf(front.element), "AXWindow");
    EXPECT_EQ(pidOfElement(front.element), a);
    EXPECT_EQ(frameOf(front.element), (Rect{{100, 0}, {400, 300}}));
    EXPECT_EQ(pidOfElement(hitAt({550, 350}).element), editor);
    EXPECT_EQ(roleOf(hitAt({150, 12}).element), "AXMenuBarItem") << "the menu bar lies above windows";

    server().setWindows({});
    AXAttributeValue role;
    EXPECT_EQ(ax().copyAttributeValue(front.element, "AXRole", role), AXError::invalidUIElement);
    EXPECT_EQ(hitAt({300, 150}).error, AXError::noValue);
}

} // namespace
} // namespace barlo::sim
