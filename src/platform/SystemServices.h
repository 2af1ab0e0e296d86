#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace barlo {

struct SavePanelOptions {
    std::string nameFieldStringValue;
    // A uniform type identifier, e.g. "public.plain-text".
    std::string allowedContentType;
    std::optional<std::filesystem::path> directory;
};

// Modal platform services. They answer without a nested event loop.
class ModalServices {
public:
    virtual ~ModalServices() = default;

    // NSSavePanel runModal: the chosen file, or nothing when cancelled.
    virtual std::optional<std::filesystem::path> runSavePanel(const SavePanelOptions& options) = 0;
    // NSAlert alertWithError runModal.
    virtual void runAlert(const PlatformError& error) = 0;
};

// Files as NSFileManager and NSString writeToURL:atomically: reach them.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The first URL NSFileManager gives for the desktop directory in the
    // user domain; nothing when it gives none.
    virtual std::optional<std::filesystem::path> desktopDirectory() const = 0;
    virtual Result<void> writeAtomically(const std::filesystem::path& file, const std::string& utf8Text) = 0;
};

// Stands for the application's name in a shortcut phrase.
inline constexpr const char* applicationNameToken = "${applicationName}";

// An action the system offers to the user (App Intents shortcut), with the
// app shortcut that offers it: its phrase, short title and system image.
struct ShortcutAction {
    std::string title;
    std::function<void()> perform;
    // The application comes to the front when the action runs.
    bool openAppWhenRun = false;
    std::string phrase;
    std::string shortTitle;
    std::string systemImageName;
};

// The app-shortcuts provider: the actions this application offers.
class AppShortcuts {
public:
    virtual ~AppShortcuts() = default;
    virtual void offer(std::vector<ShortcutAction> actions) = 0;
};

// The software-update framework.
class SoftwareUpdater {
public:
    virtual ~SoftwareUpdater() = default;

    virtual void start(bool supportsGentleReminders) = 0;
    virtual void checkForUpdates() = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool enabled) = 0;
};

} // namespace barlo
