/*
 * Picks a screen by horizontal span only; edges are half-open, so an x equal to one frame's maxX
 * falls to a frame starting there.
 */
#include "notices/ToastAnchor.h"

namespace barlo {

std::optional<std::size_t> anchorScreenIndex(std::optional<double> x, const std::vector<Rect>& screenFrames,
                                             std::optional<std::size_t> preferred) {
    if (!x) {
        return preferred;
    }
    const auto spans = [&x](const Rect& frame) { return frame.minX() <= *x && *x < frame.maxX(); };
    // An out-of-range preferred index is skipped here but is still returned when nothing spans x.
    if (preferred && *preferred < screenFrames.size() && spans(screenFrames[*preferred])) {
        return preferred;
    }
    for (std::size_t index = 0; index < screenFrames.size(); ++index) {
        if (spans(screenFrames[index])) {
            return index;
        }
    }
    return preferred;
}

} // namespace barlo
