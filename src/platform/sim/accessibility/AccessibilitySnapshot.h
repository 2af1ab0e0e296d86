#pragma once

#include "platform/Accessibility.h"
#include "platform/Geometry.h"
#include "platform/core/Time.h"
#include "platform/sim/SimMacOnly.h"
#include "platform/sim/accessibility/SimAXElement.h"
#include "platform/sim/menubar/MenuTitleLayout.h"
#include "platform/sim/menubar/StatusArea.h"

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace barlo::sim {

class SimMenuBar;

// The machine as accessibility requests see it at one moment. It is taken on
// the main thread after every change and then only read, from any thread, so
// background readers never touch the live model.
//
// Rules:
// - What stands at a point (accessibility space):
//   - on the primary screen's menu bar strip: the status item or overflow
//     button whose frame holds it, else the frontmost app's menu title under
//     it, else the bare menu bar, owned by the frontmost app. Overflowed and
//     off-bar items stand left of the screen, so they cannot be hit;
//   - on another screen's strip: the bare menu bar of the frontmost app
//     (only the primary screen carries status items and menu titles);
//   - elsewhere: the frontmost published window holding it, else nothing.
// - Who answers for an element: the system for the system-wide element, the
//   bare menu bar and the overflow button, and for anything whose owner is
//   not a running app; otherwise the owning app, at its latency (never, when
//   it is unresponsive).
// - An element is gone, and answers nothing, once what it names is: its app
//   quit; its status item was removed or is not shown (no frame); its menu
//   title's app is no longer frontmost or has no such menu; its window was
//   withdrawn.
class AccessibilitySnapshot {
public:
    // What a request the system answers itself costs.
    static constexpr Duration systemLatency = std::chrono::milliseconds(1);

    // How a process answers requests.
    struct Responder {
        Duration latency{0};
        bool unresponsive = false;
    };

    // A window as the window server publishes it, in accessibility space.
    struct Window {
        int id = 0;
        pid_t pid = 0;
        Rect frame;
    };

    // One attribute of one status item (by id), as the knobs name it.
    struct AttributeKey {
        int item = 0;
        std::string attribute;
        auto operator<=>(const AttributeKey&) const = default;
    };

    // What the machine's accessibility knobs are set to.
    struct Knobs {
        bool trusted = false;
        // How apps answer from now on, instead of as they were launched.
        std::map<pid_t, Responder> responders;
        // Answered instead of the attribute's real value.
        std::map<AttributeKey, AXAttributeValue> answers;
        // Attributes that have no value.
        std::set<AttributeKey> withheld;
        std::vector<Window> windows; // front to back
        // The menu bar agent does not list its overflow button (nor does a
        // hit test find it), though it stands and can be clicked.
        bool overflowButtonWithheld = false;
    };

    // An element as it stands: who answers for it and what it reports.
    struct Element {
        Responder responder;
        std::string role;
        std::optional<std::string> title;
        std::optional<Rect> frame;
        // An application's status-item bar, while the app shows status items.
        std::optional<SimAXElement::Target> extrasMenuBar;
        // A status-item bar's items, in the app's order.
        std::optional<std::vector<SimAXElement::Target>> children;
    };

    AccessibilitySnapshot(const SimMenuBar& menuBar, Knobs knobs);

    const Knobs& knobs() const { return knobs_; }
    // Nothing when the element is gone.
    std::optional<Element> element(const SimAXElement::Target& target) const;
    // What stands at `point`; nothing when nothing does.
    std::optional<SimAXElement::Target> elementAt(Point point) const;

private:
    std::optional<Responder> responderOf(pid_t pid) const;
    Responder responderOrSystem(pid_t pid) const;

    Knobs knobs_;
    std::map<pid_t, Responder> responders_; // running apps
    pid_t frontmost_ = 0;
    std::vector<MenuTitleFrame> menuTitles_;
    std::map<int, StatusArea::Placement> items_; // by id, the overflow button included
    std::map<pid_t, std::vector<int>> extras_;   // item ids per owner, in its order
    std::vector<Rect> strips_;                   // the screens' menu bar strips, the primary's first
};

} // namespace barlo::sim
