#pragma once

#include "onboarding/views/OnboardingViewsLibrary.h"

#include "onboarding/WelcomeGuide.h"
#include "platform/Platform.h"
#include "platform/Windows.h"
#include "platform/core/Signal.h"
#include "platform/core/WeakPtr.h"
#include "settings/Preferences.h"

#include <memory>
#include <vector>

namespace barlo {

class MenuBarController;
class WelcomeView;

// The one welcome window of the process, made with its controller and kept
// until the process ends. A guide on screen is only brought forward; one
// that was closed starts again at the first step.
class WelcomeWindowController final : public WindowDelegate {
public:
    static constexpr const char* title = "Welcome to Barlo";
    static constexpr const char* identifier = "com.quillfen.Barlo.welcome";
    static constexpr std::uint64_t styleMask =
        WindowStyle::titled | WindowStyle::closable | WindowStyle::fullSizeContentView;

    WelcomeWindowController(Platform& platform, Preferences& preferences);
    ~WelcomeWindowController() override;
    WelcomeWindowController(const WelcomeWindowController&) = delete;
    WelcomeWindowController& operator=(const WelcomeWindowController&) = delete;

    Window& window() { return *window_; }

    // Presents the guide for `controller`, absent before start-up made it,
    // and brings it in front of other apps' windows.
    void show(MenuBarController* controller);

    // "Open Settings": the guide has closed; the settings window is due.
    const Signal<>& settingsRequested() const { return settingsRequested_; }

    void windowWillClose() override;

private:
    void present(MenuBarController* controller);
    void dismantle();

    Platform& platform_;
    Preferences& preferences_;
    std::shared_ptr<Window> window_;
    // One presentation: the guide's state and the view that shows it.
    std::unique_ptr<WelcomeGuide> guide_;
    WelcomeView* view_ = nullptr;
    std::vector<Subscription> viewRequests_;
    Signal<> settingsRequested_;
    WeakPtrFactory<WelcomeWindowController> weak_{this};
};

} // namespace barlo
