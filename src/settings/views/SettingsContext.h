#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/Platform.h"
#include "settings/FeatureTipStore.h"
#include "settings/Preferences.h"
#include "settings/SpacingStore.h"
#include "settings/panes/PowerSourceCheck.h"
#include "settings/panes/SoftwareUpdates.h"

namespace barlo {

class MenuBarController;

// What the panes of the settings window work with: the process's single
// instances, the window that hosts them, and the controller, which is
// absent only before start-up has made it.
struct SettingsContext {
    Platform& platform;
    Preferences& preferences;
    FeatureTipStore& featureTips;
    SoftwareUpdates& updates;
    SpacingStore& spacingStore;
    PowerSourceCheck& powerSources;
    const Window& window;
    MenuBarController* controller;
};

} // namespace barlo
