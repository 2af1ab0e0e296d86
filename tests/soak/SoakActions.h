#pragma once

#include <random>
#include <string>

namespace barlo::soak {

// A seeded stream of script lines standing for the user and the rest of the
// system: clicks of every kind, hotkeys, URLs, shortcut actions, menus,
// moves, search, apps, items, screens, sleep, permission, battery, network,
// preferences and relaunches. Some lines do not apply to the moment they
// meet (an app that is not running); the runner skips those.
// Displays come and go as on a desk: up to two beside the built-in one, the
// last connected unplugged first, so that the arrangements Barlo calibrates
// for stay few, as a user's do.
class SoakActions {
public:
    explicit SoakActions(std::uint64_t seed) : random_(seed) {}

    std::string next();

private:
    int pick(int count);
    std::string app();
    std::string itemTitle();
    std::string waitLine();
    std::string screenLine();

    std::mt19937_64 random_;
    // Screens connected: the machine starts with its built-in one only.
    int screens_ = 1;
};

} // namespace barlo::soak
