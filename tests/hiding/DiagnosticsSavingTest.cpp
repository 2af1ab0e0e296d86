/*
 * Drives Save Diagnostics from the controller through the simulated save panel and file system,
 * checking what lands on the desktop, what the file viewer selects and which alerts appear. Each
 * test queues the panel's answer, calls saveDiagnostics, then advances the clock one second so the
 * report's item readers finish before the write. The helpers read and write files byte for byte,
 * so contents compare exactly.
 */
#include "ControllerFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace barlo::testing {
namespace {

// The trusted bare machine with Barlo collapsed; the user answers the save
// panel of "Save Diagnostics…".
class DiagnosticsSavingTest : public ControllerFixture {
protected:
    // Long enough for every app's items to be read.
    static constexpr Duration untilReportWritten = std::chrono::seconds(1);

    // Every test begins from the collapsed state.
    DiagnosticsSavingTest() { startCollapsed(); }

    std::filesystem::path desktop() { return *mac->files().desktopDirectory(); }
    std::filesystem::path report() { return desktop() / "Barlo Diagnostics.txt"; }

    // The user picks `file` in the panel, or cancels with nothing.
    void saveDiagnosticsAnswering(std::optional<std::filesystem::path> file) {
        // Queued before the call, since the panel takes its answer when it is shown.
        mac->modalServices().prepareSavePanelAnswer(std::move(file));
        controller->saveDiagnostics();
        loop().fastForwardBy(untilReportWritten);
    }

    static std::string contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        // Reads the whole file in binary so line feeds come back unchanged; a file that cannot be
        // opened gives an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::filesystem::path& file, const std::string& text) {
        // The temporary stream is flushed and closed at the end of this statement, before the test
        // goes on.
        std::ofstream(file, std::ios::binary) << text;
    }
    std::vector<std::string> desktopEntries() {
        std::vector<std::string> names;
        // Entries come in no specified order, which these comparisons tolerate because they expect
        // at most one.
        for (const auto& entry : std::filesystem::directory_iterator(desktop())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(DiagnosticsSavingTest, AsksForAPlainTextFileOnTheDesktopWithBarloInFront) {
    int activations = 0;
    // Counts the app's activations: the save brings Barlo to the front exactly once, even when the
    // panel is cancelled.
    const Subscription activated = services().application().activated().connect([&] { ++activations; });
    saveDiagnosticsAnswering(std::nullopt);

    EXPECT_EQ(activations, 1);
    const auto& panels = mac->modalServices().savePanelsShown();
    ASSERT_EQ(panels.size(), 1U);
    EXPECT_EQ(panels[0].nameFieldStringValue, "Barlo Diagnostics.txt");
    EXPECT_EQ(panels[0].allowedContentType, "public.plain-text");
    EXPECT_EQ(panels[0].directory, desktop());
}

TEST_F(DiagnosticsSavingTest, CancellingThePanelWritesAndShowsNothing) {
    saveDiagnosticsAnswering(std::nullopt);

    EXPECT_EQ(desktopEntries(), std::vector<std::string>{});
    EXPECT_TRUE(mac->fileViewer().selections().empty());
    EXPECT_TRUE(mac->modalServices().alertsShown().empty());
}

TEST_F(DiagnosticsSavingTest, SavingOverAnExistingFileReplacesItAndSelectsItInTheFileManager) {
    write(report(), "an older report\n");
    saveDiagnosticsAnswering(report());

    const std::string text = contents(report());
    // The report starts with the fixture bundle's version line.
    EXPECT_TRUE(text.starts_with("Barlo 0.1.0 (1) diagnostics ")) << text;
    EXPECT_NE(text.find("\n  Barlo divider {{"), std::string::npos) << "Barlo's own divider is listed:\n" << text;
    EXPECT_TRUE(text.ends_with("\n"));
    // Replaced, not appended: nothing of the older text remains.
    EXPECT_EQ(text.find("an older report"), std::string::npos);
    EXPECT_EQ(desktopEntries(), std::vector<std::string>{"Barlo Diagnostics.txt"});
    // After a successful write the file viewer selects exactly the written file.
    EXPECT_EQ(mac->fileViewer().selections(), std::vector<sim::SimFileViewer::Selection>{{report()}});
    EXPECT_TRUE(mac->modalServices().alertsShown().empty());
}

struct FailedWriteCase {
    std::string name;
    std::optional<std::string> existing;
    std::vector<std::string> desktopAfter;
};

class FailedDiagnosticsWrite : public DiagnosticsSavingTest, public ::testing::WithParamInterface<FailedWriteCase> {};

TEST_P(FailedDiagnosticsWrite, ShowsTheAlertAndLeavesNoPartialFile) {
    if (GetParam().existing) {
        write(report(), *GetParam().existing);
    }
    // The simulated file system fails writes with this error, and the alert must show that same
    // error.
    const PlatformError diskFull{"The disk is full.", 640};
    mac->files().setWriteFailure(diskFull);
    saveDiagnosticsAnswering(report());

    EXPECT_EQ(mac->modalServices().alertsShown(), std::vector<PlatformError>{diskFull});
    // A failed new file leaves the desktop empty; over an older report only that file remains, its
    // contents unchanged.
    EXPECT_EQ(desktopEntries(), GetParam().desktopAfter) << "no temporary file is left behind";
    if (GetParam().existing) {
        EXPECT_EQ(contents(report()), *GetParam().existing);
    }
    EXPECT_TRUE(mac->fileViewer().selections().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedDiagnosticsWrite,
                         ::testing::Values(FailedWriteCase{"newFile", std::nullopt, {}},
                                           FailedWriteCase{
                                               "overAnOlderReport", "an older report\n", {"Barlo Diagnostics.txt"}}),
                         CaseName());

TEST_F(DiagnosticsSavingTest, AFolderThatIsGoneShowsTheAlert) {
    // No Reports folder exists under home, so the chosen file's parent directory is absent.
    saveDiagnosticsAnswering(home.path() / "Reports" / "Barlo Diagnostics.txt");
    ASSERT_EQ(mac->modalServices().alertsShown().size(), 1U);
    EXPECT_EQ(mac->modalServices().alertsShown()[0].description, "The folder “Reports” doesn’t exist.");
    EXPECT_TRUE(mac->fileViewer().selections().empty());
}

TEST_F(DiagnosticsSavingTest, BarloQuittingWhileTheItemsAreReadWritesNothing) {
    mac->modalServices().prepareSavePanelAnswer(report());
    // The panel is answered and the report begins; resetting the controller before the one-second
    // advance ends it before anything is written.
    controller->saveDiagnostics();
    loop().runUntilIdle();
    controller.reset();
    loop().fastForwardBy(untilReportWritten);

    EXPECT_EQ(desktopEntries(), std::vector<std::string>{});
    EXPECT_TRUE(mac->fileViewer().selections().empty());
}

TEST_F(DiagnosticsSavingTest, ASecondSaveWritesItsOwnFile) {
    const auto other = desktop() / "second.txt";
    saveDiagnosticsAnswering(report());
    saveDiagnosticsAnswering(other);

    EXPECT_TRUE(contents(other).starts_with("Barlo "));
    // Selections accumulate, one per successful save, in the order of the saves.
    EXPECT_EQ(mac->fileViewer().selections(), (std::vector<sim::SimFileViewer::Selection>{{report()}, {other}}));
}

} // namespace
} // namespace barlo::testing
