#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace barlo {

namespace WindowStyle {
constexpr std::uint64_t borderless = 0;
constexpr std::uint64_t titled = 1U << 0;
constexpr std::uint64_t closable = 1U << 1;
constexpr std::uint64_t miniaturizable = 1U << 2;
constexpr std::uint64_t resizable = 1U << 3;
constexpr std::uint64_t nonactivatingPanel = 1U << 7;
constexpr std::uint64_t fullSizeContentView = 1U << 15;
} // namespace WindowStyle

namespace WindowLevel {
constexpr int normal = 0;
constexpr int floating = 3;
constexpr int statusBar = 25;
constexpr int popUpMenu = 101;
} // namespace WindowLevel

// The title bar's standard buttons.
enum class WindowButton { close, miniaturize, zoom };

class WindowDelegate {
public:
    virtual ~WindowDelegate() = default;
    // Another window became key, or the user clicked elsewhere.
    virtual void windowDidResignKey() {}
    virtual void windowWillClose() {}
};

// NSWindow / NSPanel. The content is a Qt widget container the platform
// hosts; frames are in screen space.
class Window {
public:
    virtual ~Window() = default;

    virtual QWidget* contentContainer() = 0;
    virtual Rect frame() const = 0;
    // convertPointToScreen:, for a point of the content container (origin
    // at its top left, y down).
    virtual Point convertPointToScreen(Point contentPoint) const = 0;
    virtual void setFrame(const Rect& frame) = 0;
    virtual void setFrameOrigin(Point origin) = 0;
    // Sizes the window to its content's fitting size.
    virtual void sizeToFitContent() = 0;
    virtual void center() = 0;
    virtual void setLevel(int level) = 0;
    virtual int level() const = 0;
    virtual void setAlphaValue(double alpha) = 0;
    virtual void setIdentifier(const std::string& identifier) = 0;
    virtual std::string identifier() const = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setTitleVisible(bool visible) = 0;
    virtual void setTitlebarAppearsTransparent(bool transparent) = 0;
    // standardWindowButton: with setHidden:.
    virtual void setStandardWindowButtonHidden(WindowButton button, bool hidden) = 0;
    virtual void setMovableByWindowBackground(bool movable) = 0;
    virtual void setFrameAutosaveName(const std::string& name) = 0;
    virtual void setReleasedWhenClosed(bool released) = 0;
    virtual void setHidesOnDeactivate(bool hides) = 0;
    virtual void setDelegate(WindowDelegate* delegate) = 0;

    virtual bool isVisible() const = 0;
    virtual bool isKeyWindow() const = 0;
    virtual void makeKeyAndOrderFront() = 0;
    virtual void orderFrontRegardless() = 0;
    virtual void orderOut() = 0;
    virtual void close() = 0;
};

// Creates windows and panels.
class WindowServer {
public:
    virtual ~WindowServer() = default;

    virtual std::shared_ptr<Window> createWindow(const Rect& contentRect, std::uint64_t styleMask) = 0;
    virtual std::shared_ptr<Window> createPanel(const Rect& contentRect, std::uint64_t styleMask) = 0;
    // NSApplication windows: the application's windows, in the order it lists them.
    virtual std::vector<std::shared_ptr<Window>> windows() const = 0;
};

} // namespace barlo
