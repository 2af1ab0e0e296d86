#pragma once

#include <array>
#include <string>

namespace barlo {

// A thousand status items, ten times the busiest menu bar, with names and
// titles as apps give them; a three-letter query finds a few of them.
inline constexpr int thousandItems = 1000;

inline std::string benchAppName(int i) {
    constexpr std::array names{"Box Notes",   "Wi-Fi Tool", "Café Timer", "Weather Glass", "Clipboard History",
                               "Now Playing", "Paperbox",   "Inbox Tool", "Stats",         "Tunnel VPN",
                               "Zoë's Sync"};
    return std::string(names[static_cast<std::size_t>(i) % names.size()]) + " " + std::to_string(i);
}

inline std::string benchItemTitle(int i) {
    constexpr std::array titles{"", "Notes", "CPU", "Sky", "Tray"};
    return titles[static_cast<std::size_t>(i) % titles.size()];
}

inline std::string benchBundleID(int i) { return "com.example.app" + std::to_string(i); }

} // namespace barlo
