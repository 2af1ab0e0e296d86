/*
 * Backs one status item's button with an offscreen container widget that is resized after every
 * status-area layout. Clicks and received mouse events go to the item's menu opener first and to
 * the action second.
 */
#include "platform/sim/menubar/SimStatusBarButton.h"

#include "platform/sim/input/InputEventKinds.h"

#include <QWidget>

#include <cmath>

namespace barlo::sim {

SimStatusBarButton::SimStatusBarButton(SimMenuBar& menuBar, int id)
    : menuBar_(menuBar), area_(menuBar.statusArea()), screens_(menuBar.screens()), id_(id),
      container_(std::make_unique<QWidget>()) {
    // The desktop paints the container at the item's frame; it never becomes a
    // window. Shown, so that what it hosts asks for repaints through it.
    container_->setAttribute(Qt::WA_DontShowOnScreen);
    container_->show();
    fitContainer();
    // laidOut_ is declared after container_, so it is destroyed first and the callback never runs
    // against a deleted widget.
    laidOut_ = area_.laidOut().connect([this] { fitContainer(); });
    appearance_ = menuBar_.appearance().dress(*container_);
}

SimStatusBarButton::~SimStatusBarButton() = default;

void SimStatusBarButton::performClick() {
    if (menuOpener_ && menuOpener_()) {
        return;
    }
    if (action_) {
        action_();
    }
}

void SimStatusBarButton::receive(const InputEvent& event) {
    // Only a mouse down can open the menu; every other type falls through to the mask check.
    if (isMouseDown(event.type) && menuOpener_ && menuOpener_()) {
        return;
    }
    if (action_ && maskHolds(actionMask_, event.type)) {
        action_();
    }
}

Rect SimStatusBarButton::windowFrame() const {
    const auto placement = area_.placement(id_);
    return placement ? screens_.flipped(placement->frame) : Rect{};
}

void SimStatusBarButton::fitContainer() {
    const auto placement = area_.placement(id_);
    // A removed or unplaced item leaves the container at its last size.
    if (!placement) {
        return;
    }
    // lround rounds halves away from zero, so a width of 22.5 points becomes 23 pixels.
    container_->resize(static_cast<int>(std::lround(placement->frame.size.width)),
                       static_cast<int>(std::lround(placement->frame.size.height)));
}

} // namespace barlo::sim
