#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/Platform.h"
#include "platform/Windows.h"
#include "settings/FeatureTipStore.h"
#include "settings/Preferences.h"
#include "settings/SettingsNavigation.h"
#include "settings/SystemSpacingStore.h"
#include "settings/panes/PowerSourceCheck.h"
#include "settings/panes/SoftwareUpdates.h"

#include <memory>
#include <optional>

namespace barlo {

class MenuBarController;
class SettingsView;

// The one settings window of the process. It is made with its controller,
// the first time anybody asks for it, and closing only orders it out: the
// same window, at the same pane, comes back on the next request.
class SettingsWindowController final : public WindowDelegate {
public:
    static constexpr const char* title = "Barlo Settings";
    static constexpr const char* identifier = "com.quillfen.Barlo.settings";
    static constexpr std::uint64_t styleMask =
        WindowStyle::titled | WindowStyle::closable | WindowStyle::fullSizeContentView;
    static constexpr const char* frameAutosaveName = "BarloSettings";

    // `controller` is absent only when asked before start-up made it.
    SettingsWindowController(Platform& platform, Preferences& preferences, FeatureTipStore& featureTips,
                             SoftwareUpdates& updates, MenuBarController* controller);
    ~SettingsWindowController() override;
    SettingsWindowController(const SettingsWindowController&) = delete;
    SettingsWindowController& operator=(const SettingsWindowController&) = delete;

    SettingsNavigation& navigation() { return navigation_; }
    Window& window() { return *window_; }

    // Selects `pane` when given, then brings the window forward, in front
    // of other apps' windows too.
    void show(std::optional<SettingsPane> pane = std::nullopt);

    // The About pane's "Show Welcome Guide".
    const Signal<>& welcomeGuideRequested() const;

    void windowWillClose() override;

private:
    Platform& platform_;
    SystemSpacingStore spacingStore_;
    PowerSourceCheck powerSources_;
    SettingsNavigation navigation_;
    std::shared_ptr<Window> window_;
    SettingsView* view_ = nullptr;
};

} // namespace barlo
