#pragma once

#include "notices/NoticesLibrary.h"

#include "platform/Image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace barlo {

// One transient notice under the menu bar, with at most one button.
struct Toast {
    // Random, 128 bits: matches a view's events to the toast on screen.
    using ID = std::array<std::uint64_t, 2>;

    struct Action {
        std::string label;
        // Runs on the main thread; holds whatever it acts on weakly.
        std::function<void()> perform;
    };

    ID id = freshID();
    std::optional<PlatformImage> icon;
    std::string title;
    std::optional<std::string> detail;
    std::optional<Action> action;

    static ID freshID();
    // What assistive technologies announce: the title and the detail.
    std::string announcement() const;
};

} // namespace barlo
