/*
 * Tests the modal services that stand in for save panels and alerts. The test prepares save panel
 * answers in a queue, and each run takes the oldest one. When none is prepared, the panel is
 * cancelled. Every panel and alert is recorded for the test to inspect, and a change signal fires
 * whenever an answer is prepared or used, or an alert is shown.
 */
#include "MachineFixture.h"

namespace barlo::sim {
namespace {

class ModalServicesTest : public MachineFixture {
protected:
    ModalServices& modal() { return mac->modalServices(); }
    // The options a diagnostics export would pass, including a default directory on the desktop.
    SavePanelOptions diagnosticsPanel() const {
        return {.nameFieldStringValue = "Barlo Diagnostics.txt",
                .allowedContentType = "public.plain-text",
                .directory = mac->files().desktopDirectory()};
    }
};

// The panel answers at once. Neither the posted work nor virtual time moves, so nothing else can
// run while it is "open".
TEST_F(ModalServicesTest, SavePanelReturnsThePreparedAnswerWithoutRunningTheLoop) {
    const auto chosen = home.path() / "Desktop" / "report.txt";
    mac->modalServices().prepareSavePanelAnswer(chosen);
    bool otherWorkRan = false;
    loop().post([&] { otherWorkRan = true; });
    const MonotonicInstant before = loop().monotonicNow();

    EXPECT_EQ(modal().runSavePanel(diagnosticsPanel()), chosen);
    EXPECT_FALSE(otherWorkRan);
    EXPECT_EQ(loop().monotonicNow(), before);

    const auto& shown = mac->modalServices().savePanelsShown();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].nameFieldStringValue, "Barlo Diagnostics.txt");
    EXPECT_EQ(shown[0].allowedContentType, "public.plain-text");
    EXPECT_EQ(shown[0].directory, mac->files().desktopDirectory());
}

// The second prepared answer is a cancel. The third panel has no answer left and is cancelled too,
// yet all three panels are recorded.
TEST_F(ModalServicesTest, AnswersAreUsedOldestFirstAndAnUnpreparedPanelIsCancelled) {
    const auto first = home.path() / "one.txt";
    mac->modalServices().prepareSavePanelAnswer(first);
    mac->modalServices().prepareSavePanelAnswer(std::nullopt);

    EXPECT_EQ(modal().runSavePanel(diagnosticsPanel()), first);
    EXPECT_EQ(modal().runSavePanel(diagnosticsPanel()), std::nullopt);
    EXPECT_EQ(modal().runSavePanel(diagnosticsPanel()), std::nullopt);
    EXPECT_EQ(mac->modalServices().savePanelsShown().size(), 3U);
}

TEST_F(ModalServicesTest, AlertsAreRecordedInOrder) {
    const PlatformError full{"The disk is full.", 640};
    const PlatformError denied{"You don’t have permission.", 513};
    modal().runAlert(full);
    modal().runAlert(denied);
    EXPECT_EQ(mac->modalServices().alertsShown(), (std::vector<PlatformError>{full, denied}));
}

// Tracing the count after each call: prepare gives 1, prepare gives 2, the panel uses one and
// gives 1, the alert leaves 1, and the panel gives 0. The unprepared panel still signals, at 0.
TEST_F(ModalServicesTest, TellsWhenAnAnswerIsPreparedOrUsedAndWhenAnAlertComesUp) {
    std::vector<std::size_t> waiting;
    const Subscription changes =
        mac->modalServices().changed().connect([&] { waiting.push_back(mac->modalServices().preparedAnswerCount()); });
    mac->modalServices().prepareSavePanelAnswer(home.path() / "one.txt");
    mac->modalServices().prepareSavePanelAnswer(std::nullopt);
    modal().runSavePanel(diagnosticsPanel());
    modal().runAlert({"The disk is full.", 640});
    modal().runSavePanel(diagnosticsPanel());
    modal().runSavePanel(diagnosticsPanel());

    EXPECT_EQ(waiting, (std::vector<std::size_t>{1, 2, 1, 1, 0, 0}));
}

} // namespace
} // namespace barlo::sim
