// The controller's saveDiagnostics: the divider menu's "Save Diagnostics…".
#include "hiding/DiagnosticsReport.h"
#include "hiding/MenuBarController.h"

namespace barlo {

namespace {

constexpr const char* reportFileName = "Barlo Diagnostics.txt";
constexpr const char* plainTextType = "public.plain-text";

// Writes the report where the user chose; the user sees the error or the file.
Task<> saveReport(Platform* platform, std::weak_ptr<StatusItem> separator, AXUIElement ownApplicationElement,
                  std::filesystem::path file) {
    auto building = diagnosticsReport(platform, std::move(separator), std::move(ownApplicationElement));
    const std::optional<std::string> report = co_await building;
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

void MenuBarController::saveDiagnostics() {
    const SavePanelOptions panel{.nameFieldStringValue = reportFileName,
                                 .allowedContentType = plainTextType,
                                 .directory = platform_.files.desktopDirectory()};
    platform_.application.activate();
    const std::optional<std::filesystem::path> file = platform_.modal.runSavePanel(panel);
    if (!file) {
        return;
    }
    diagnosticsTask_ = spawn(platform_.runLoop, saveReport(&platform_, separatorItem_, ownApplicationElement_, *file));
}

} // namespace barlo
