#pragma once

#include "platform/Image.h"
#include "platform/InputEvent.h"
#include "platform/Menu.h"
#include "platform/Workspace.h"

#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace barlo {

// What the application learns from the system (NSApplicationDelegate).
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual void applicationDidFinishLaunching() = 0;
    // URLs of a scheme the bundle declares, in the order they were opened.
    virtual void openURLs(const std::vector<std::string>& urls) = 0;
};

// NSApplication sharedApplication.
class Application {
public:
    virtual ~Application() = default;

    // The delegate is not owned and must live as long as the process.
    virtual void setDelegate(ApplicationDelegate* delegate) = 0;
    virtual void setActivationPolicy(ActivationPolicy policy) = 0;
    virtual void setMainMenu(std::shared_ptr<Menu> menu) = 0;
    // Finishes launching and hands control to the event loop, which the
    // process entry already drives; returns at once.
    virtual void run() = 0;
    // The event being handled, while an action runs.
    virtual std::optional<InputEvent> currentEvent() const = 0;
    virtual void activate() = 0;
    virtual void terminate() = 0;
    virtual pid_t processIdentifier() const = 0;
    // NSAccessibility announcement, for VoiceOver.
    virtual void postAccessibilityAnnouncement(const std::string& text) = 0;
    // NSApp applicationIconImage.
    virtual PlatformImage applicationIconImage() const = 0;
};

} // namespace barlo
