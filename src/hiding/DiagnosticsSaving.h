#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/Platform.h"
#include "platform/core/Task.h"

#include <memory>

namespace barlo {

// The divider menu's "Save Diagnostics…": asks where to save, then builds
// the report and writes it there; the user sees the file, or the error.
// Owned by the controller.
class DiagnosticsSaving {
public:
    DiagnosticsSaving(Platform& platform, std::weak_ptr<StatusItem> separator,
                      const AXUIElement& ownApplicationElement);
    DiagnosticsSaving(const DiagnosticsSaving&) = delete;
    DiagnosticsSaving& operator=(const DiagnosticsSaving&) = delete;

    // A new request replaces a report still being built.
    void saveDiagnostics();

private:
    Platform& platform_;
    std::weak_ptr<StatusItem> separator_;
    const AXUIElement& ownApplicationElement_;
    TaskHandle saving_;
};

} // namespace barlo
