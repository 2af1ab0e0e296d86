/*
 * Produces random soak script lines, all drawn from one seeded `mt19937_64`, so a seed always
 * yields the same sequence. `next()` draws one of 24 equally likely slots and turns it into a
 * command kind. Its arguments come from fixed tables through `any()` or from `pick()` ranges.
 * Slots 0–1 both give clicks and slots 22–23 both give waits, so these two kinds come twice as
 * often as the others. `screenLine()` updates `screens_` in step with each screen line it emits.
 */
#include "soak/SoakActions.h"

#include <array>
#include <string_view>

namespace barlo::soak {

namespace {

constexpr std::array<std::string_view, 6> urls{"show", "hide", "toggle", "show-all", "search", "settings"};
constexpr std::array<std::string_view, 4> shortcuts{"Show Hidden Items", "Hide Items", "Toggle Hidden Items",
                                                    "Search Menu Bar Items"};
constexpr std::array<std::string_view, 9> keys{"⌃⌥⌘M", "⌃⌥⌘F", "esc", "return", "down", "⌘Z", "⌘Q", "⌘,", "⌘W"};
constexpr std::array<std::string_view, 5> targets{"divider", "overflow", "empty-menubar", "desktop",
                                                  "always-hidden-divider"};
// The empty first modifier gives a plain click. The others end in a space, as in "click ⌥
// divider".
constexpr std::array<std::string_view, 4> modifiers{"", "⌥ ", "⌃ ", "⌘ "};
constexpr std::array<std::string_view, 6> menuChoices{"Show Hidden Items",      "Hide Items",  "Show All Items",
                                                      "Search Menu Bar Items…", "Recalibrate", "Launch at Login"};
constexpr std::array<std::string_view, 6> waits{"0", "0.05", "0.3", "1", "5", "30"};
constexpr std::array<std::string_view, 3> screenSizes{"1920x1080", "2560x1440", "1024x768"};
constexpr std::array<std::string_view, 4> preferences{"showOnEmptyClick -bool", "alwaysHiddenSection -bool",
                                                      "showOnHover -bool", "rehideOnOutsideClick -bool"};

// `count` is deduced from the array, so the range 0..count-1 covers every element of whichever
// table is passed, each with equal chance.
template <std::size_t count>
std::string any(std::mt19937_64& random, const std::array<std::string_view, count>& choices) {
    return std::string(choices[std::uniform_int_distribution<std::size_t>(0, count - 1)(random)]);
}

} // namespace

// The result is uniform and inclusive over 0..count-1, so `count` must be at least 1; for example,
// pick(2) is a coin flip between 0 and 1.
int SoakActions::pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

// Only four bundle ids exist, com.soak.app0 to com.soak.app3, so later lines keep naming apps that
// an earlier line may or may not have launched.
std::string SoakActions::app() { return "com.soak.app" + std::to_string(pick(4)); }

// The quotes are part of the result, e.g. "Item2" in quotes. Titles run from Item0 to Item2.
std::string SoakActions::itemTitle() { return "\"Item" + std::to_string(pick(3)) + "\""; }

std::string SoakActions::waitLine() { return "wait " + any(random_, waits); }

std::string SoakActions::screenLine() {
    constexpr int mostScreens = 3;
    // With one screen this always adds. At three it always removes. At two it flips a coin. So
    // `screens_` stays between 1 and 3.
    if (screens_ < mostScreens && (screens_ == 1 || pick(2) == 0)) {
        ++screens_;
        return "screen add " + any(random_, screenSizes);
    }
    // The current count is printed before the decrement. At three screens this emits "screen
    // remove 3" and leaves 2, so the last one connected goes first.
    return "screen remove " + std::to_string(screens_--);
}

std::string SoakActions::next() {
    switch (pick(24)) {
    case 0:
    case 1:
        return "click " + any(random_, modifiers) + any(random_, targets);
    case 2:
        return "rightclick " + any(random_, targets);
    case 3:
        return "choose \"" + any(random_, menuChoices) + "\"";
    case 4:
        return "key " + any(random_, keys);
    case 5:
        return "open barlo://" + any(random_, urls);
    case 6:
        return "shortcut \"" + any(random_, shortcuts) + "\"";
    case 7:
        return "move item " + app() + " " + itemTitle() + (pick(2) == 0 ? " to hidden" : " to shown");
    case 8:
        return "cmddrag item " + app() + (pick(2) == 0 ? " to left-of divider" : " to right-of divider");
    case 9: {
        // `substr(9)` drops the nine characters "com.soak." and gives a name such as "app2".
        const std::string bundle = app();
        // Width runs from 10 to 69. Menus are added one time in three, and the 0.4 latency one
        // time in five.
        return "app launch " + bundle + " \"" + bundle.substr(9) + "\" item \"Item0\" item \"Item1\" width " +
               std::to_string(10 + pick(60)) + (pick(3) == 0 ? " menus \"File\" \"Edit\" \"View\"" : "") +
               (pick(5) == 0 ? " latency 0.4" : "");
    }
    case 10:
        return "app quit " + app();
    case 11:
        return "app item " + app() + (pick(2) == 0 ? " add " : " remove ") + itemTitle();
    case 12:
        return "app activate " + app();
    case 13:
        return screenLine();
    case 14:
        // Sleep comes one time in four; every other time it is wake, so the machine is mostly
        // awake.
        return pick(4) == 0 ? "sleep" : "wake";
    case 15:
        return pick(4) == 0 ? "trust off" : "trust on";
    case 16:
        // `pick(101)` gives a charge from 0 to 100 inclusive.
        return "battery " + std::to_string(pick(101)) + (pick(2) == 0 ? " on-battery" : " on-ac");
    case 17:
        return pick(2) == 0 ? "network up" : "network down";
    case 18:
        return pick(2) == 0 ? "hotkey set toggle ⌃⌥⌘M" : "hotkey clear toggle";
    case 19:
        return "defaults write com.quillfen.Barlo " + any(random_, preferences) + (pick(2) == 0 ? " true" : " false");
    case 20:
        // A relaunch takes only one in twenty of this slot's draws; the rest hover over a target.
        return pick(20) == 0 ? "barlo relaunch" : "hover " + any(random_, targets);
    case 21:
        // The pointer goes to x 0..1599 and y 0..39.
        return "move " + std::to_string(pick(1600)) + " " + std::to_string(pick(40));
    // Reached by slots 22 and 23.
    default:
        return waitLine();
    }
}

} // namespace barlo::soak
