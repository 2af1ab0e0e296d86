#pragma once

#include "settings/panes/SettingsPanesLibrary.h"

namespace barlo {

// What the settings need of the software-update wrapper, which the
// application shell owns and implements.
class SoftwareUpdates {
public:
    virtual ~SoftwareUpdates() = default;

    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool enabled) = 0;
    // Brings Barlo forward, then checks now.
    virtual void checkForUpdates() = 0;
};

} // namespace barlo
