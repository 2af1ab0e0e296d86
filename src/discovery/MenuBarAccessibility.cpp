/*
 * Wraps the platform's accessibility, workspace, event, run-loop and background services behind
 * pointers, so a copy is cheap and can be handed to a background job. Reading an app's status
 * items runs through extrasChildren, then readItem, then extras. extrasByProcess and
 * readExtrasByProcess run those reads per process, and allExtras flattens the results back into
 * running-applications order. The overflow-button lookups, hit tests and synthetic clicks reuse
 * the same readers. The application and system-wide elements made here get the short messaging
 * timeout.
 */
#include "discovery/MenuBarAccessibility.h"

#include <algorithm>
#include <cassert>
#include <functional>

namespace barlo {

MenuBarAccessibility::MenuBarAccessibility(Platform& platform)
    : accessibility_(&platform.accessibility), workspace_(&platform.workspace), quartzEvents_(&platform.quartzEvents),
      runLoop_(&platform.runLoop), background_(&platform.background) {
    assert(accessibility_ && workspace_ && quartzEvents_);
}

std::optional<MenuBarAccessibility::ItemReading> MenuBarAccessibility::readItem(const AXUIElement& element) const {
    std::vector<AXAttributeValue> values;
    // Title, position and size are fetched in one batched request, and the index reads below
    // depend on the reply coming back in that order.
    if (accessibility_->copyMultipleAttributeValues(element, {"AXTitle", "AXPosition", "AXSize"}, 0, values) !=
        AXError::success) {
        return std::nullopt;
    }
    // A reply that lacks any of the three slots counts as an unreadable element.
    if (values.size() != 3) {
        return std::nullopt;
    }
    const auto* position = std::get_if<AXValue>(&values[1]);
    const auto* size = std::get_if<AXValue>(&values[2]);
    if (!position || !size) {
        return std::nullopt;
    }
    // A value of another kind leaves its half of the frame at zero.
    ItemReading reading;
    if (position->type == AXValue::Type::cgPoint) {
        reading.frame.origin = position->point;
    }
    if (size->type == AXValue::Type::cgSize) {
        reading.frame.size = size->size;
    }
    // A missing or non-text title leaves the title empty instead of failing the reading.
    if (const auto* title = std::get_if<std::string>(&values[0])) {
        reading.title = *title;
    }
    return reading;
}

std::vector<AXUIElement> MenuBarAccessibility::extrasChildren(const AXUIElement& application) const {
    AXAttributeValue bar;
    // Any failure along the chain gives an empty list: no bar attribute, a bar that is not an
    // element or is null, or no list of children.
    if (accessibility_->copyAttributeValue(application, "AXExtrasMenuBar", bar) != AXError::success) {
        return {};
    }
    const auto* barElement = std::get_if<AXUIElement>(&bar);
    if (!barElement || !*barElement) {
        return {};
    }
    AXAttributeValue children;
    if (accessibility_->copyAttributeValue(*barElement, "AXChildren", children) != AXError::success) {
        return {};
    }
    const auto* list = std::get_if<std::vector<AXUIElement>>(&children);
    return list ? *list : std::vector<AXUIElement>{};
}

std::vector<MenuBarExtra> MenuBarAccessibility::extras(const AXUIElement& application) const {
    std::vector<MenuBarExtra> found;
    for (const AXUIElement& child : extrasChildren(application)) {
        const auto reading = readItem(child);
        if (!reading) {
            continue;
        }
        // An element whose pid cannot be read is still kept, with pid 0.
        pid_t pid = 0;
        if (accessibility_->getPid(child, pid) != AXError::success) {
            pid = 0;
        }
        found.push_back({pid, reading->title, reading->frame});
    }
    return found;
}

std::optional<Rect> MenuBarAccessibility::extraFrame(const AXUIElement& application, std::string_view title) const {
    // The first item whose title matches exactly wins, so a later item with the same title is
    // never returned.
    for (const MenuBarExtra& extra : extras(application)) {
        if (extra.title == title) {
            return extra.frame;
        }
    }
    return std::nullopt;
}

BackgroundAwaiter<MenuBarAccessibility::ExtrasByProcess>
MenuBarAccessibility::extrasByProcess(std::vector<pid_t> pids) const {
    // The lambda copies *this, which holds only pointers, so the platform objects must outlive the
    // job.
    return inBackground(*background_,
                        [self = *this, pids = std::move(pids)] { return self.readExtrasByProcess(pids); });
}

MenuBarAccessibility::ExtrasByProcess
MenuBarAccessibility::readExtrasByProcess(const std::vector<pid_t>& pids, const AfterReading& afterReading) const {
    // Each reader writes only its own slot and makes its own element.
    std::vector<std::vector<MenuBarExtra>> lists(pids.size());
    std::vector<std::function<void()>> readers;
    readers.reserve(pids.size());
    for (std::size_t i = 0; i < pids.size(); ++i) {
        // Each reader captures its own index and slot. The lists are read right after fanOut
        // returns, which depends on fanOut having run every reader by then.
        readers.emplace_back([this, &afterReading, i, pid = pids[i], list = &lists[i]] {
            *list = extras(applicationElement(pid));
            if (afterReading) {
                afterReading(i, *list);
            }
        });
    }
    background::fanOut(std::move(readers));
    ExtrasByProcess byProcess;
    for (std::size_t i = 0; i < pids.size(); ++i) {
        // A process that listed nothing, or whose bar could not be read, gets no entry. If a pid
        // appears twice, the first non-empty list stays, because emplace does not overwrite.
        if (!lists[i].empty()) {
            byProcess.emplace(pids[i], std::move(lists[i]));
        }
    }
    return byProcess;
}

// The static coroutine takes the object by value, so the task does not depend on this instance
// staying alive.
Task<std::vector<MenuBarExtra>> MenuBarAccessibility::allExtras() const { return collectAllExtras(*this); }

Task<std::vector<MenuBarExtra>> MenuBarAccessibility::collectAllExtras(MenuBarAccessibility accessibility) {
    std::vector<pid_t> pids;
    for (const RunningApplication& app : accessibility.workspace_->runningApplications()) {
        pids.push_back(app.processIdentifier);
    }
    auto reading = accessibility.extrasByProcess(pids);
    const ExtrasByProcess byProcess = co_await reading;
    std::vector<MenuBarExtra> all;
    // Walking pids instead of the map restores running-applications order, since the map is sorted
    // by pid.
    for (const pid_t pid : pids) {
        if (const auto found = byProcess.find(pid); found != byProcess.end()) {
            all.insert(all.end(), found->second.begin(), found->second.end());
        }
    }
    co_return all;
}

std::optional<MenuBarAccessibility::Hit> MenuBarAccessibility::hitTest(Point point) const {
    const AXUIElement systemWide = accessibility_->createSystemWide();
    // The system-wide element also gets the short timeout, so an app under the point that does not
    // respond cannot stall the hit test for long.
    accessibility_->setMessagingTimeout(systemWide, messagingTimeout);
    AXUIElement element;
    if (accessibility_->copyElementAtPosition(systemWide, static_cast<float>(point.x), static_cast<float>(point.y),
                                              element) != AXError::success ||
        !element) {
        return std::nullopt;
    }
    Hit hit;
    AXAttributeValue role;
    if (accessibility_->copyAttributeValue(element, "AXRole", role) == AXError::success) {
        if (const auto* text = std::get_if<std::string>(&role)) {
            hit.role = *text;
        }
    }
    // When the pid cannot be read the hit still comes back, with pid 0; the role stays empty when
    // it cannot be read.
    if (accessibility_->getPid(element, hit.pid) != AXError::success) {
        hit.pid = 0;
    }
    return hit;
}

std::optional<pid_t> MenuBarAccessibility::overflowButtonOwnerPid() const {
    const auto apps = workspace_->runningApplications();
    const auto owner = std::ranges::find_if(
        apps, [](const RunningApplication& app) { return app.bundleIdentifier == overflowButtonOwner; });
    return owner == apps.end() ? std::nullopt : std::optional(owner->processIdentifier);
}

AXUIElement MenuBarAccessibility::overflowButtonElement() const {
    const auto owner = overflowButtonOwnerPid();
    return owner ? overflowButtonElementOf(*owner) : nullptr;
}

AXUIElement MenuBarAccessibility::overflowButtonElementOf(pid_t owner) const {
    for (const AXUIElement& child : extrasChildren(applicationElement(owner))) {
        const auto reading = readItem(child);
        // The first readable child narrower than overflowButtonMaxWidth counts as the button. For
        // example, a 16-wide child qualifies and a 22-wide one does not. The title is not checked.
        if (reading && reading->frame.size.width < overflowButtonMaxWidth) {
            return child;
        }
    }
    return nullptr;
}

bool MenuBarAccessibility::pressOverflowButton() const {
    const AXUIElement button = overflowButtonElement();
    if (!button) {
        return false;
    }
    const auto reading = readItem(button);
    if (!reading) {
        return false;
    }
    // The click uses synthetic mouse events at the centre of the frame just read.
    return click(reading->frame.center());
}

bool MenuBarAccessibility::click(Point point) const {
    const auto down = quartzEvents_->createMouseEvent(EventType::leftMouseDown, point);
    const auto up = quartzEvents_->createMouseEvent(EventType::leftMouseUp, point);
    // Both events are created before either one is posted, so a failure never leaves a lone
    // mouse-down.
    if (!down || !up) {
        return false;
    }
    quartzEvents_->post(*down);
    runLoop_->blockFor(clickPause);
    quartzEvents_->post(*up);
    return true;
}

bool MenuBarAccessibility::isTrusted() const { return accessibility_->isProcessTrusted(); }

// Passing true asks for the prompt; the trust state it returns is ignored here, and callers ask
// isTrusted.
void MenuBarAccessibility::requestAccess() const { accessibility_->isProcessTrustedWithOptions(true); }

AXUIElement MenuBarAccessibility::applicationElement(pid_t pid) const {
    AXUIElement element = accessibility_->createApplication(pid);
    accessibility_->setMessagingTimeout(element, messagingTimeout);
    return element;
}

} // namespace barlo
