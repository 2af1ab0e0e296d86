/*
 * Keeps a window's frame, level, visibility and flags, along with an off-screen Qt container sized
 * to the content area. Changes that affect the stack, the key window or saved frames go to the
 * SimWindowServer through server_. Once detach clears server_, each of those calls does nothing.
 */
#include "platform/sim/windows/SimWindow.h"

#include "platform/sim/windows/SimWindowServer.h"

#include <QWidget>

#include <cmath>

namespace barlo::sim {

SimWindow::SimWindow(SimWindowServer& server, int id, pid_t pid, Rect contentRect, std::uint64_t styleMask, bool panel)
    : server_(&server), id_(id), pid_(pid), styleMask_(styleMask), panel_(panel),
      container_(std::make_unique<QWidget>()), releasedWhenClosed_(!panel), hidesOnDeactivate_(panel) {
    // The desktop paints the container at the window's frame; it never becomes a window of its own.
    container_->setAttribute(Qt::WA_DontShowOnScreen);
    appearance_ = server.appearance().dress(*container_);
    // The frame adds the title bar above the content, so a titled 300×200 content rectangle gives
    // a 300×228 frame with the same origin.
    frame_ = {contentRect.origin, {contentRect.size.width, contentRect.size.height + titleBar()}};
    fitContainer();
}

SimWindow::~SimWindow() {
    // A detached window has already been forgotten, so it is not removed twice.
    if (server_) {
        server_->forget(*this);
    }
}

void SimWindow::setFrame(const Rect& frame) {
    frame_ = frame;
    fitContainer();
    if (server_) {
        server_->moved(*this);
    }
}

void SimWindow::sizeToFitContent() {
    const QSize hint = container_->sizeHint();
    if (!hint.isValid()) {
        return;
    }
    const Size size{static_cast<double>(hint.width()), hint.height() + titleBar()};
    // Screen-space y grows upward, so the top edge stays at maxY: a frame at y 100 that is 200
    // high, shrunk to 150, moves to y 150.
    setFrame({{frame_.minX(), frame_.maxY() - size.height}, size});
}

std::optional<Rect> SimWindow::standardButtonFrame(WindowButton button) const {
    if ((styleMask_ & WindowStyle::titled) == 0 || isStandardWindowButtonHidden(button)) {
        return std::nullopt;
    }
    // The button's enum value picks its slot: with the window's left edge at 100, slot 1 starts at
    // 100 + 8 + 20 = 128.
    const double left = frame_.minX() + standardButtonInset + static_cast<int>(button) * standardButtonSpacing;
    const double bottom = frame_.maxY() - standardButtonInset - standardButtonSize;
    return Rect{{left, bottom}, {standardButtonSize, standardButtonSize}};
}

bool SimWindow::hasCloseButton() const {
    return (styleMask_ & WindowStyle::closable) != 0 && standardButtonFrame(WindowButton::close).has_value();
}

void SimWindow::center() {
    // Without a server or a main screen, the window stays put.
    const auto screen = server_ ? server_->screens().mainScreen() : std::nullopt;
    if (!screen) {
        return;
    }
    const Rect& visible = screen->visibleFrame;
    setFrameOrigin(
        {std::round(visible.midX() - frame_.size.width / 2), std::round(visible.midY() - frame_.size.height / 2)});
}

void SimWindow::setLevel(int level) {
    level_ = level;
    if (server_) {
        server_->relevel(*this);
    }
}

void SimWindow::setFrameAutosaveName(const std::string& name) {
    autosaveName_ = name;
    const auto saved = server_ ? server_->savedFrame(name) : std::nullopt;
    // setFrame reports the move, which saves the frame again; otherwise moved saves the current
    // frame under the new name.
    if (saved) {
        setFrame(*saved);
    } else if (server_) {
        server_->moved(*this);
    }
}

bool SimWindow::isKeyWindow() const { return server_ && server_->keyWindow() == this; }

void SimWindow::makeKeyAndOrderFront() {
    if (server_) {
        server_->orderFront(*this);
        server_->makeKey(*this);
    }
}

void SimWindow::orderFrontRegardless() {
    if (server_) {
        server_->orderFront(*this);
    }
}

void SimWindow::orderOut() {
    if (server_) {
        server_->orderOut(*this);
    }
}

void SimWindow::close() {
    if (delegate_) {
        // The delegate hears of the close before the window is ordered out.
        delegate_->windowWillClose();
    }
    orderOut();
    // forget drops the window from the server's lists. detach then hides it and clears server_, so
    // later ordering and the destructor skip the server.
    if (releasedWhenClosed_ && server_) {
        server_->forget(*this);
        detach();
    }
}

Point SimWindow::contentPoint(Point screenPoint) const {
    // Content y runs downward from the content's top. For a titled frame from y 100 to 300 the
    // content top is 272, so screen y 262 is content y 10. convertPointToScreen is the inverse.
    return {screenPoint.x - frame_.minX(), frame_.maxY() - titleBar() - screenPoint.y};
}

Point SimWindow::convertPointToScreen(Point contentPoint) const {
    return {frame_.minX() + contentPoint.x, frame_.maxY() - titleBar() - contentPoint.y};
}

void SimWindow::setVisible(bool visible) {
    visible_ = visible;
    container_->setVisible(visible);
}

void SimWindow::detach() {
    setVisible(false);
    server_ = nullptr;
}

double SimWindow::titleBar() const {
    const bool titled = (styleMask_ & WindowStyle::titled) != 0;
    return titled && (styleMask_ & WindowStyle::fullSizeContentView) == 0 ? titleBarHeight : 0;
}

void SimWindow::fitContainer() {
    // Qt sizes are integers, so the frame is rounded.
    container_->resize(static_cast<int>(std::lround(frame_.size.width)),
                       static_cast<int>(std::lround(frame_.size.height - titleBar())));
}

} // namespace barlo::sim
