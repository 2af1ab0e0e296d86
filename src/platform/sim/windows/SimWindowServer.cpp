/*
 * Keeps the windows of all processes, their front-to-back order, the key window and the active
 * process. It routes mouse, hover and key events to the window under them and then to its widgets.
 * Windows call back through orderFront, orderOut, makeKey, relevel, moved and forget; these emit
 * changed and republish the key window's frame when it changes. windows_ and order_ hold raw
 * pointers that forget removes before a window goes.
 */
#include "platform/sim/windows/SimWindowServer.h"

#include "platform/sim/input/InputEventKinds.h"
#include "platform/sim/input/KeyEquivalents.h"

#include <algorithm>

namespace barlo::sim {

std::shared_ptr<SimWindow> SimWindowServer::create(pid_t pid, Rect contentRect, std::uint64_t styleMask, bool panel) {
    // Ids come from a counter that only increases, so they are not reused.
    auto window = std::make_shared<SimWindow>(*this, nextId_++, pid, contentRect, styleMask, panel);
    windows_.push_back(window.get());
    return window;
}

void SimWindowServer::removeWindowsOf(pid_t pid) {
    // Iterates a copy, because forget erases from windows_.
    const auto leaving = windows_;
    for (SimWindow* window : leaving) {
        if (window->pid() == pid) {
            forget(*window);
            window->detach();
        }
    }
}

void SimWindowServer::activate(pid_t pid) {
    if (active_ == pid) {
        return;
    }
    // The process leaving hides its windows that hide on deactivation. This process's windows
    // hidden that way are then collected and ordered front again.
    deactivate();
    active_ = pid;
    std::vector<SimWindow*> returning;
    std::erase_if(hiddenByDeactivation_, [pid, &returning](SimWindow* window) {
        const bool ours = window->pid() == pid;
        if (ours) {
            returning.push_back(window);
        }
        return ours;
    });
    for (SimWindow* window : returning) {
        orderFront(*window);
    }
}

SimWindow* SimWindowServer::find(int id) const {
    const auto found = std::find_if(windows_.begin(), windows_.end(), [id](SimWindow* w) { return w->id() == id; });
    return found == windows_.end() ? nullptr : *found;
}

SimWindow* SimWindowServer::windowAt(Point point) const {
    const auto found = std::find_if(order_.begin(), order_.end(), [point](SimWindow* window) {
        // order_ runs front to back, so the frontmost window containing the point wins; fully
        // transparent windows are passed over.
        return window->alphaValue() > 0 && window->frame().contains(point);
    });
    return found == order_.end() ? nullptr : *found;
}

void SimWindowServer::mouse(const InputEvent& event, SimWindow& window) {
    const int id = window.id();
    if (isMouseDown(event.type)) {
        if (window.activatesOnClick()) {
            activate(window.pid());
        }
        // makeKey ignores windows that cannot become key or are not visible.
        makeKey(window);
    }
    if (closeButtonTakes(event, window)) {
        return;
    }
    // Activation or a delegate may have taken the window away.
    if (SimWindow* still = find(id)) {
        widgets_.mouse(event, *still->contentContainer(), still->contentPoint(screens_.flipped(event.location)));
    }
}

// The press on the close button and what follows it, up to the release
// that closes the window when it is still over the button.
bool SimWindowServer::closeButtonTakes(const InputEvent& event, SimWindow& window) {
    const auto button = window.standardButtonFrame(WindowButton::close);
    // hasCloseButton holds only when the close button has a frame, so `button` is dereferenced
    // only then.
    const bool over = window.hasCloseButton() && button->contains(screens_.flipped(event.location));
    if (isMouseDown(event.type)) {
        // Each press sets or clears the pressed window. While it matches, drags and the release go
        // to the button, not to the widgets.
        closePressed_ = over ? window.id() : 0;
    }
    if (closePressed_ != window.id()) {
        return false;
    }
    if (isMouseUp(event.type)) {
        closePressed_ = 0;
        // A release away from the button ends the press without closing.
        if (over) {
            window.close();
        }
    }
    return true;
}

void SimWindowServer::key(const InputEvent& event, SimWindow& window) {
    widgets_.key(event, *window.contentContainer());
}

void SimWindowServer::keyEquivalent(const InputEvent& event, SimWindow& window, const Menu* mainMenu) {
    const auto character = layout_.translate(event.keyCode);
    const MenuItem* item = mainMenu && character ? KeyEquivalents::match(*mainMenu, *character, event.flags) : nullptr;
    // The event goes to the window's widgets as an ordinary key in any of these cases: no
    // translatable character, no main menu, no matching item, or an item that perform declines.
    if (!item || !KeyEquivalents::perform(*item, window)) {
        key(event, window);
    }
}

void SimWindowServer::hover(Point location) {
    const Point point = screens_.flipped(location);
    SimWindow* window = windowAt(point);
    // With no window under the point, the widgets get a null container and a zero point; the
    // untranslated location is passed as well.
    widgets_.hover(window ? window->contentContainer() : nullptr, window ? window->contentPoint(point) : Point{},
                   location);
}

void SimWindowServer::userClickedElsewhere() {
    resignKey();
    deactivate();
}

void SimWindowServer::orderFront(SimWindow& window) {
    std::erase(order_, &window);
    // A window goes in front of the first one at its level or lower. With levels 8, 0, 0, a
    // level-0 window goes second and a level-8 window goes first.
    const auto place = std::find_if(order_.begin(), order_.end(),
                                    [&window](SimWindow* other) { return other->level() <= window.level(); });
    order_.insert(place, &window);
    window.setVisible(true);
    changed_.emit();
}

void SimWindowServer::orderOut(SimWindow& window) {
    std::erase(order_, &window);
    window.setVisible(false);
    // Hiding the key window leaves no key window.
    if (key_ == &window) {
        resignKey();
    }
    changed_.emit();
}

void SimWindowServer::makeKey(SimWindow& window) {
    if (key_ == &window || !window.canBecomeKey() || !window.isVisible()) {
        return;
    }
    // The new key frame is published before the previous window's delegate hears that it resigned.
    SimWindow* previous = std::exchange(key_, &window);
    publishKeyFrame();
    if (previous && previous->delegate()) {
        previous->delegate()->windowDidResignKey();
    }
    changed_.emit();
}

void SimWindowServer::relevel(SimWindow& window) {
    // A hidden window keeps its new level and takes its place when it is next ordered front.
    if (window.isVisible()) {
        orderFront(window);
    }
}

void SimWindowServer::moved(SimWindow& window) {
    if (!window.frameAutosaveName().empty()) {
        // Each move of a window with an autosave name overwrites the frame saved under that name.
        savedFrames_.insert_or_assign(window.frameAutosaveName(), window.frame());
    }
    if (key_ == &window) {
        publishKeyFrame();
    }
    changed_.emit();
}

// The window is going away: nobody is told it resigns.
void SimWindowServer::forget(SimWindow& window) {
    std::erase(windows_, &window);
    std::erase(order_, &window);
    std::erase(hiddenByDeactivation_, &window);
    if (key_ == &window) {
        key_ = nullptr;
        publishKeyFrame();
    }
    changed_.emit();
}

std::optional<Rect> SimWindowServer::savedFrame(const std::string& name) const {
    const auto found = savedFrames_.find(name);
    return found == savedFrames_.end() ? std::nullopt : std::optional<Rect>(found->second);
}

void SimWindowServer::resignKey() {
    SimWindow* previous = std::exchange(key_, nullptr);
    if (!previous) {
        return;
    }
    publishKeyFrame();
    if (previous->delegate()) {
        previous->delegate()->windowDidResignKey();
    }
    changed_.emit();
}

void SimWindowServer::deactivate() {
    // An active_ of 0 means no process is active.
    const pid_t leaving = std::exchange(active_, 0);
    if (leaving == 0) {
        return;
    }
    // Iterates a copy, because orderOut erases from order_; the hidden windows are remembered so
    // that activate can bring them back.
    const auto visible = order_;
    for (SimWindow* window : visible) {
        if (window->pid() == leaving && window->hidesOnDeactivate()) {
            hiddenByDeactivation_.push_back(window);
            orderOut(*window);
        }
    }
}

void SimWindowServer::publishKeyFrame() {
    screens_.setKeyWindowFrame(key_ ? std::optional<Rect>(key_->frame()) : std::nullopt);
}

} // namespace barlo::sim
