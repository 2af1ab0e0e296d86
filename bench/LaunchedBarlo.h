#pragma once

#include "TrustedMac.h"
#include "hiding/MenuBarController.h"
#include "support/CollapseSettles.h"

namespace barlo {

// Barlo started through its process entry, its first collapse settled.
class LaunchedBarlo : public TrustedMac {
public:
    template <class Preset>
    explicit LaunchedBarlo(Preset install) : TrustedMac(install) {
        running_.launch(*mac_);
        loop().fastForwardBy(testing::untilCollapseSettles());
    }
    ~LaunchedBarlo() { running_.quit(); }

    // Null when start-up made none.
    MenuBarController* controller() { return running_.controller().get(); }
};

} // namespace barlo
