/*
 * A status-bar button whose Qt container follows its item's placement in the status area. Clicks
 * and input events first give the menu opener a chance; the action runs if no menu opens.
 */
#include "platform/sim/SimStatusBarButton.h"

#include "platform/sim/InputEventKinds.h"

#include <QWidget>

#include <cmath>

namespace barlo::sim {

SimStatusBarButton::SimStatusBarButton(StatusArea& area, const SimScreens& screens, int id)
    : area_(area), screens_(screens), id_(id), container_(std::make_unique<QWidget>()) {
    // The desktop paints the container at the item's frame; it never becomes a window.
    container_->setAttribute(Qt::WA_DontShowOnScreen);
    // The container is sized now and again after every layout of the area.
    fitContainer();
    laidOut_ = area_.laidOut().connect([this] { fitContainer(); });
}

SimStatusBarButton::~SimStatusBarButton() = default;

void SimStatusBarButton::performClick() {
    // If a menu opener exists and reports that it opened a menu, the click stops there; otherwise
    // the action runs.
    if (menuOpener_ && menuOpener_()) {
        return;
    }
    if (action_) {
        action_();
    }
}

void SimStatusBarButton::receive(const InputEvent& event) {
    // Only mouse-down events try the menu. The action runs only for event types that actionMask_
    // holds.
    if (isMouseDown(event.type) && menuOpener_ && menuOpener_()) {
        return;
    }
    if (action_ && maskHolds(actionMask_, event.type)) {
        action_();
    }
}

Rect SimStatusBarButton::windowFrame() const {
    const auto placement = area_.placement(id_);
    // An item that has no placement gives an empty frame.
    return placement ? screens_.flipped(placement->frame) : Rect{};
}

void SimStatusBarButton::fitContainer() {
    if (const auto placement = area_.placement(id_)) {
        // Sizes are rounded to whole pixels; a width of 22.5 becomes 23, because lround rounds
        // halves away from zero. An item with no placement leaves the container's size as it was.
        container_->resize(static_cast<int>(std::lround(placement->frame.size.width)),
                           static_cast<int>(std::lround(placement->frame.size.height)));
    }
}

} // namespace barlo::sim
