#pragma once

#include "platform/StatusBar.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/menubar/SimMenuBar.h"

#include <memory>

namespace barlo::sim {

// The button of one of Barlo's status items.
//
// Rules:
// - Its container is a widget without a parent that is never shown as a
//   window, but visible, so that a hosted widget's repaint reaches it as an
//   update request, as a window's container's does; a widget added to it
//   shows when told to, as one added to a window on screen. Every layout
//   sizes it to the item's frame, and what it hosts lays out. Its palette is
//   the system appearance's (SimAppearance): the window-text colour is the
//   menu bar's label colour, and follows it when the appearance changes.
// - The accessibility title is the item's title in the menu bar: what
//   accessibility reports for it.
// - It sends its action on left mouse up unless told otherwise;
//   `performClick` sends it whatever the mask.
// - A mouse event the user aims at it (`receive`) sends the action when its
//   type is in the mask.
// - Where its item has a menu, a click opens the menu instead (see
//   SimStatusItem): `performClick`, or a left or right mouse down it receives.
// - Its window frame is the item's frame in screen space; an empty rectangle
//   while the item has no frame.
class SimStatusBarButton final : public StatusBarButton {
public:
    SimStatusBarButton(SimMenuBar& menuBar, int id);
    ~SimStatusBarButton() override;
    SimStatusBarButton(const SimStatusBarButton&) = delete;
    SimStatusBarButton& operator=(const SimStatusBarButton&) = delete;

    QWidget* container() override { return container_.get(); }
    void setToolTip(const std::string& text) override { toolTip_ = text; }
    void setImage(const std::optional<PlatformImage>& image) override { image_ = image; }
    void setAccessibilityTitle(const std::string& title) override { area_.setTitle(id_, title); }
    void setAccessibilityHelp(const std::string& help) override { help_ = help; }
    void setAccessibilityCustomActions(std::vector<AccessibilityCustomAction> actions) override {
        customActions_ = std::move(actions);
    }
    void setAction(std::function<void()> action) override { action_ = std::move(action); }
    void sendActionOn(EventMask mask) override { actionMask_ = mask; }
    void performClick() override;
    Rect windowFrame() const override;

    // What the desktop, accessibility and input read back.
    const std::string& toolTip() const { return toolTip_; }
    const std::optional<PlatformImage>& image() const { return image_; }
    const std::string& accessibilityHelp() const { return help_; }
    const std::vector<AccessibilityCustomAction>& accessibilityCustomActions() const { return customActions_; }
    EventMask actionMask() const { return actionMask_; }

    // From the machine's input.
    void receive(const InputEvent& event);
    // Set by the item: opens its menu and says so, or says it has none.
    void setMenuOpener(std::function<bool()> opener) { menuOpener_ = std::move(opener); }

private:
    void fitContainer();

    const SimMenuBar& menuBar_;
    StatusArea& area_;
    const SimScreens& screens_;
    int id_;
    std::unique_ptr<QWidget> container_;
    std::string toolTip_;
    std::optional<PlatformImage> image_;
    std::string help_;
    std::vector<AccessibilityCustomAction> customActions_;
    std::function<void()> action_;
    EventMask actionMask_ = eventMask(EventType::leftMouseUp);
    std::function<bool()> menuOpener_;
    Subscription laidOut_;
    Subscription appearance_;
};

} // namespace barlo::sim
