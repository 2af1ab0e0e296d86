#pragma once

#include "platform/Windows.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

class QWidget;

namespace barlo::sim {

class SimWindowServer;

// A window or panel of a Barlo process (NSWindow, NSPanel). Frames are in
// screen space.
//
// Rules:
// - Its container is a parentless widget that is never a window on screen:
//   Qt shows it off screen while the window is visible, so that its widgets
//   lay out and can be hit. It is as large as the content: the frame less a
//   28-point title bar when the window is titled without a full-size content
//   view. Its palette follows the system appearance (SimAppearance).
// - A new window is not visible, at the normal level, opaque, with the frame
//   that holds the content rectangle it was created with. A window is
//   released when closed unless told otherwise; a panel is not. A panel
//   hides on deactivation unless told otherwise; a window does not.
// - `sizeToFitContent` gives the content the container's size hint (nothing
//   changes without one), keeping the top left corner where it is.
// - `center` centres the window in the main screen's visible frame, rounded
//   to whole points.
// - An autosave name takes the frame saved under it, if any; from then on
//   every frame change is saved under it.
// - Only titled windows can become key; a click on a window activates Barlo
//   unless it is a non-activating panel.
// - A titled window shows its standard buttons at the left of its title bar,
//   12-point circles 8 points in from the left and the top, 20 points apart:
//   close, miniaturize, zoom. A click on the close button of a closable
//   window whose close button is not hidden closes it, as performClose:
//   does; the widgets under it never see the click.
// - `close` tells the delegate windowWillClose and orders the window out. A
//   window released when closed leaves the window server for good: it is no
//   longer listed and ordering it does nothing. So does every window of a
//   process that ends.
class SimWindow final : public Window {
public:
    static constexpr double titleBarHeight = 28;
    static constexpr double standardButtonSize = 12;
    static constexpr double standardButtonInset = 8;
    static constexpr double standardButtonSpacing = 20;

    SimWindow(SimWindowServer& server, int id, pid_t pid, Rect contentRect, std::uint64_t styleMask, bool panel);
    ~SimWindow() override;
    SimWindow(const SimWindow&) = delete;
    SimWindow& operator=(const SimWindow&) = delete;

    QWidget* contentContainer() override { return container_.get(); }
    Rect frame() const override { return frame_; }
    Point convertPointToScreen(Point contentPoint) const override;
    void setFrame(const Rect& frame) override;
    void setFrameOrigin(Point origin) override { setFrame({origin, frame_.size}); }
    void sizeToFitContent() override;
    void center() override;
    void setLevel(int level) override;
    int level() const override { return level_; }
    void setAlphaValue(double alpha) override { alpha_ = alpha; }
    void setIdentifier(const std::string& identifier) override { identifier_ = identifier; }
    std::string identifier() const override { return identifier_; }
    void setTitle(const std::string& title) override { title_ = title; }
    void setTitleVisible(bool visible) override { titleVisible_ = visible; }
    void setTitlebarAppearsTransparent(bool transparent) override { titlebarTransparent_ = transparent; }
    void setStandardWindowButtonHidden(WindowButton button, bool hidden) override {
        hiddenButtons_[static_cast<std::size_t>(button)] = hidden;
    }
    void setMovableByWindowBackground(bool movable) override { movableByBackground_ = movable; }
    void setFrameAutosaveName(const std::string& name) override;
    void setReleasedWhenClosed(bool released) override { releasedWhenClosed_ = released; }
    void setHidesOnDeactivate(bool hides) override { hidesOnDeactivate_ = hides; }
    void setDelegate(WindowDelegate* delegate) override { delegate_ = delegate; }

    bool isVisible() const override { return visible_; }
    bool isKeyWindow() const override;
    void makeKeyAndOrderFront() override;
    void orderFrontRegardless() override;
    void orderOut() override;
    void close() override;

    // What the machine, the desktop and the tests read back.
    int id() const { return id_; }
    pid_t pid() const { return pid_; }
    std::uint64_t styleMask() const { return styleMask_; }
    bool isPanel() const { return panel_; }
    double alphaValue() const { return alpha_; }
    const std::string& title() const { return title_; }
    bool isTitleVisible() const { return titleVisible_; }
    bool titlebarAppearsTransparent() const { return titlebarTransparent_; }
    bool isStandardWindowButtonHidden(WindowButton button) const {
        return hiddenButtons_[static_cast<std::size_t>(button)];
    }
    bool isMovableByWindowBackground() const { return movableByBackground_; }
    const std::string& frameAutosaveName() const { return autosaveName_; }
    bool isReleasedWhenClosed() const { return releasedWhenClosed_; }
    bool hidesOnDeactivate() const { return hidesOnDeactivate_; }
    WindowDelegate* delegate() const { return delegate_; }
    // Where the title bar shows `button`, in screen space; absent for a window
    // without a title bar or with the button hidden.
    std::optional<Rect> standardButtonFrame(WindowButton button) const;
    // The close button works: the window is closable and the button shown.
    bool hasCloseButton() const;
    bool canBecomeKey() const { return (styleMask_ & WindowStyle::titled) != 0; }
    bool activatesOnClick() const { return !panel_ || (styleMask_ & WindowStyle::nonactivatingPanel) == 0; }
    // Still in the window server.
    bool isAttached() const { return server_ != nullptr; }
    // A screen point in the container's coordinates.
    Point contentPoint(Point screenPoint) const;

    // From the window server.
    void setVisible(bool visible);
    void detach();

private:
    double titleBar() const;
    void fitContainer();

    SimWindowServer* server_;
    int id_;
    pid_t pid_;
    std::uint64_t styleMask_;
    bool panel_;
    std::unique_ptr<QWidget> container_;
    Subscription appearance_;
    Rect frame_;
    int level_ = WindowLevel::normal;
    double alpha_ = 1;
    bool visible_ = false;
    std::string identifier_;
    std::string title_;
    bool titleVisible_ = true;
    bool titlebarTransparent_ = false;
    std::array<bool, 3> hiddenButtons_{};
    bool movableByBackground_ = false;
    std::string autosaveName_;
    bool releasedWhenClosed_;
    bool hidesOnDeactivate_;
    WindowDelegate* delegate_ = nullptr;
};

} // namespace barlo::sim
