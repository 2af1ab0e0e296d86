/*
 * Runs "Save Diagnostics…": saveDiagnostics asks with a save panel where to put the file,
 * defaulting to the desktop and a fixed name, then spawns saveReport. That task awaits the report,
 * writes it atomically, and either selects the file in the file viewer or shows the write error in
 * an alert.
 */
#include "hiding/DiagnosticsSaving.h"

#include "hiding/DiagnosticsReport.h"

namespace barlo {

namespace {

constexpr const char* reportFileName = "Barlo Diagnostics.txt";
constexpr const char* plainTextType = "public.plain-text";

Task<> saveReport(Platform* platform, std::weak_ptr<StatusItem> separator, AXUIElement ownApplicationElement,
                  std::filesystem::path file) {
    auto building = diagnosticsReport(platform, std::move(separator), std::move(ownApplicationElement));
    const std::optional<std::string> report = co_await building;
    // No report means the separator went; nothing is written and nothing is shown.
    if (!report) {
        co_return;
    }
    const Result<void> written = platform->files.writeAtomically(file, *report);
    if (!written) {
        platform->modal.runAlert(written.error());
        co_return;
    }
    platform->workspace.activateFileViewerSelecting({file});
}

} // namespace

DiagnosticsSaving::DiagnosticsSaving(Platform& platform, std::weak_ptr<StatusItem> separator,
                                     const AXUIElement& ownApplicationElement)
    : platform_(platform), separator_(std::move(separator)), ownApplicationElement_(ownApplicationElement) {}

void DiagnosticsSaving::saveDiagnostics() {
    const SavePanelOptions panel{.nameFieldStringValue = reportFileName,
                                 .allowedContentType = plainTextType,
                                 .directory = platform_.files.desktopDirectory()};
    // The application is activated first, so the modal panel runs with it active.
    platform_.application.activate();
    const std::optional<std::filesystem::path> file = platform_.modal.runSavePanel(panel);
    // A cancelled panel starts nothing.
    if (!file) {
        return;
    }
    // Assigning the new handle replaces any report still being built.
    saving_ = spawn(platform_.runLoop, saveReport(&platform_, separator_, ownApplicationElement_, *file));
}

} // namespace barlo
