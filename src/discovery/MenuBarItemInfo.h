#pragma once

#include "discovery/DiscoveryLibrary.h"

#include "discovery/MenuBarItemID.h"
#include "platform/Geometry.h"
#include "platform/Image.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <variant>

namespace barlo {

// One classified item of a scan. The flags are the scan's and never change;
// a later scan makes new values.
struct MenuBarItemInfo {
    MenuBarItemID id;
    // The running application the scan found the item under.
    pid_t pid = 0;
    // Its localized name, else its bundle identifier: the item's display name
    // everywhere. The item's own title never is.
    std::string appName;
    // The application's icon, the same for all its items.
    std::optional<PlatformImage> icon;
    // Accessibility space, as MenuBarExtra.
    Rect frame;
    // On screen and clickable: a hit test at its centre finds it.
    bool isReachable = false;
    // Reachable, or in the system's overflow while the overflow button exists.
    bool isDisplayed = false;
    // Left of the divider.
    bool isHidden = false;
    // Left of the always-hidden divider.
    bool isAlwaysHidden = false;

    // The icon as pixels, which is how every app's icon comes; else none.
    const PixelImage* pixelIcon() const { return icon ? std::get_if<PixelImage>(&*icon) : nullptr; }

    bool operator==(const MenuBarItemInfo&) const = default;
};

} // namespace barlo
