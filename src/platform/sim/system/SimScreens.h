#pragma once

#include "platform/Screens.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"

#include <optional>
#include <vector>

namespace barlo::sim {

using ScreenId = int;

// The machine's displays, the same for every process.
//
// Rules:
// - `screens` lists the primary screen first, then the others in the order
//   they were connected. The primary screen's frame has its origin at (0, 0);
//   it alone carries the status items.
// - A screen connected without a position stands right of the last screen of
//   the list, top edges aligned. The first screen connected is the primary
//   one, wherever it was asked to stand.
// - Disconnecting the primary screen makes the next one primary, and every
//   frame moves so that the new primary's origin is (0, 0).
// - Every screen has a menu bar strip `statusBarThickness` high at its top;
//   its visible frame is its frame less that strip (there is no Dock). A
//   notch spans the strip.
// - `mainScreen` is the screen holding the largest part of the key window,
//   or the primary screen when no window is key or the key window is on no
//   screen; nothing when no screen is connected.
// - Accessibility space is screen space flipped about the primary screen's
//   top edge: y_ax = maxY(primary) - y, and back. So the pointer on the
//   topmost row of its screen reports y = maxY of that screen, just outside
//   the screen's frame, whose maximum edges are exclusive.
// - Connecting or disconnecting a screen emits `changed`.
class SimScreens final : public Screens {
public:
    static constexpr double statusBarThickness = 24;

    // The camera housing's horizontal span, from the screen's left edge.
    struct Notch {
        double minX = 0;
        double width = 0;
    };

    std::vector<ScreenInfo> screens() const override;
    std::optional<ScreenInfo> mainScreen() const override;

    std::optional<ScreenInfo> primary() const;
    // The ids of the connected screens, in the order of `screens`.
    std::vector<ScreenId> ids() const;
    ScreenId connect(Size size, std::optional<Point> origin = std::nullopt, std::optional<Notch> notch = std::nullopt);
    void disconnect(ScreenId id);
    // Set by the window server: the key window's frame, in screen space.
    void setKeyWindowFrame(std::optional<Rect> frame) { keyWindowFrame_ = frame; }

    // A point or rectangle of one space in the other (the flip is its own inverse).
    Point flipped(Point point) const;
    Rect flipped(Rect rect) const;

    const Signal<>& changed() const { return changed_; }

private:
    struct Screen {
        ScreenId id = 0;
        Rect frame;
        std::optional<Notch> notch;
    };

    static ScreenInfo describe(const Screen& screen);

    std::vector<Screen> screens_;
    std::optional<Rect> keyWindowFrame_;
    ScreenId nextId_ = 1;
    Signal<> changed_;
};

} // namespace barlo::sim
