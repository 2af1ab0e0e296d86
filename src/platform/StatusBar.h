#pragma once

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/InputEvent.h"
#include "platform/Menu.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace barlo {

struct AccessibilityCustomAction {
    std::string name;
    std::function<bool()> handler;
};

// The button of a status item (NSStatusBarButton). Its container is a Qt
// widget the platform hosts and draws at the item's place; it is never a
// window of its own. The container's palette carries the menu bar's
// appearance: its window-text colour is the label colour there.
class StatusBarButton {
public:
    virtual ~StatusBarButton() = default;

    virtual QWidget* container() = 0;
    virtual void setToolTip(const std::string& text) = 0;
    virtual void setImage(const std::optional<PlatformImage>& image) = 0;
    virtual void setAccessibilityTitle(const std::string& title) = 0;
    virtual void setAccessibilityHelp(const std::string& help) = 0;
    virtual void setAccessibilityCustomActions(std::vector<AccessibilityCustomAction> actions) = 0;
    // Target and action: sent on the event kinds of the mask.
    virtual void setAction(std::function<void()> action) = 0;
    virtual void sendActionOn(EventMask mask) = 0;
    virtual void performClick() = 0;
    // The frame of the button's window, in screen space.
    virtual Rect windowFrame() const = 0;
};

// NSStatusItem.
class StatusItem {
public:
    virtual ~StatusItem() = default;

    virtual double length() const = 0;
    virtual void setLength(double length) = 0;
    virtual void setAutosaveName(const std::string& name) = 0;
    virtual StatusBarButton& button() = 0;
    // A menu shown when the button is clicked; nothing for none.
    virtual void setMenu(std::shared_ptr<Menu> menu) = 0;
};

// NSStatusBar systemStatusBar.
class StatusBar {
public:
    static constexpr double variableLength = -1;
    static constexpr double squareLength = -2;

    virtual ~StatusBar() = default;

    virtual std::shared_ptr<StatusItem> statusItem(double length) = 0;
    virtual void removeStatusItem(const std::shared_ptr<StatusItem>& item) = 0;
    virtual double thickness() const = 0;
};

} // namespace barlo
