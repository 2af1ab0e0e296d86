// Other apps, as scripts launch and change them:
//   app launch BUNDLE "Name" [item "Title" [width W]]… [menus "Title"…] [latency SECONDS] [unresponsive]
//              [background]
//   app activate BUNDLE
//   app quit BUNDLE
//   app item BUNDLE add "Title" [width W] | remove "Title" | rename "Old" "New" | hide "Title" | show "Title"
//                   | immovable "Title" | movable "Title"   (whether the system lets a ⌘-drag move it)
#include "desktop/script/ScriptCommands.h"

#include "platform/sim/SimMac.h"

namespace barlo::script {

namespace {

constexpr double defaultItemWidth = 22;
// Far past the 10,000 points beyond which an item is off the bar.
constexpr double widestItem = 100'000;
// Far past any messaging timeout.
constexpr double slowestLatency = 3600;

// Looks up the first running app with this bundle identifier and fails the line if there is none,
// so every verb that names a running app reports a missing one the same way.
const sim::SimApplication& runningApp(sim::SimMac& mac, const std::string& bundle) {
    const sim::SimApplication* app = mac.applications().firstWithBundleIdentifier(bundle);
    if (!app) {
        throw ScriptFailure("no running app " + bundle);
    }
    return *app;
}

// Walks the status area in its order and returns the first entry that belongs to this process and
// has exactly this title. If two items of one app share a title, only the earlier one is ever
// found. Ids without an entry are skipped.
int itemOf(sim::SimMac& mac, pid_t pid, const std::string& title, const std::string& bundle) {
    const sim::StatusArea& area = mac.menuBar().statusArea();
    for (const int id : area.order()) {
        const sim::StatusAreaEntry* entry = area.entry(id);
        if (entry && entry->pid == pid && entry->title == title) {
            return id;
        }
    }
    throw ScriptFailure(bundle + " has no item \"" + title + "\"");
}

// Consumes an optional `width W`, with W between 0 and widestItem. Without the word the item is 22
// points wide.
double optionalWidth(ScriptArguments& args) {
    return args.accept("width") ? args.number("a width", 0, widestItem) : defaultItemWidth;
}

// The bundle identifier and name come first. The options follow in any order and may repeat until
// the line ends. Each `item` adds one more status item, and the app and its items reach the
// machine together in one launchApplication call.
void launch(sim::SimMac& mac, ScriptArguments& args) {
    sim::SimApplication app;
    app.bundleIdentifier = args.word("a bundle identifier");
    if (mac.applications().firstWithBundleIdentifier(*app.bundleIdentifier)) {
        throw ScriptFailure(*app.bundleIdentifier + " is running already");
    }
    app.localizedName = args.text("the app's name");
    std::vector<sim::StatusAreaEntry> items;
    while (!args.atEnd()) {
        if (args.accept("item")) {
            sim::StatusAreaEntry item;
            item.title = args.text("the item's title");
            item.length = optionalWidth(args);
            items.push_back(item);
        } else if (args.accept("menus")) {
            // The app's own menu comes first, titled with its name.
            app.menuTitles = {*app.localizedName};
            do {
                app.menuTitles.push_back(args.text("a menu title"));
            } while (args.peekIsText());
        } else if (args.accept("latency")) {
            app.accessibilityLatency = seconds(args.number("the latency in seconds", 0, slowestLatency));
        } else if (args.accept("unresponsive")) {
            app.unresponsive = true;
        } else if (args.accept("background")) {
            // A prohibited app is one that `app activate` later refuses to bring to the front.
            app.activationPolicy = ActivationPolicy::prohibited;
        } else {
            throw ScriptFailure("unexpected \"" + args.peek() + "\"");
        }
    }
    mac.launchApplication(std::move(app), std::move(items));
}

// The title is read for every verb. `add` never checks for an item of that title already there, so
// duplicates can be made, and the other verbs then reach only the first of them.
void changeItem(sim::SimMac& mac, ScriptArguments& args) {
    const std::string bundle = args.word("a bundle identifier");
    const pid_t pid = runningApp(mac, bundle).pid;
    sim::StatusArea& area = mac.menuBar().statusArea();
    const std::string verb = args.word("add, remove, rename, hide, show, immovable or movable");
    const std::string title = args.text("the item's title");
    if (verb == "add") {
        sim::StatusAreaEntry item;
        item.pid = pid;
        item.title = title;
        item.length = optionalWidth(args);
        args.end();
        area.add(item);
        return;
    }
    // Every verb but `add` needs an existing item. Because this lookup comes first, an unknown
    // verb with a missing title fails with "has no item" rather than with "unknown item verb".
    const int id = itemOf(mac, pid, title, bundle);
    if (verb == "rename") {
        const std::string newTitle = args.text("the new title");
        args.end();
        area.setTitle(id, newTitle);
        return;
    }
    // Trailing words fail the line before anything in the status area changes.
    args.end();
    if (verb == "remove") {
        area.remove(id);
    } else if (verb == "hide" || verb == "show") {
        area.setShown(id, verb == "show");
    } else if (verb == "immovable" || verb == "movable") {
        // Movability lives with the drag input, not in the status area entry.
        mac.input().drag().setMovable(id, verb == "movable");
    } else {
        throw ScriptFailure("unknown item verb \"" + verb + "\"");
    }
}

} // namespace

void addAppCommands(ScriptCommands& commands) {
    commands.addCommand("app", [](ScriptContext& context, ScriptArguments& args) {
        sim::SimMac& mac = context.session.mac();
        const std::string verb = args.word("launch, activate, quit or item");
        if (verb == "launch") {
            launch(mac, args);
        } else if (verb == "activate") {
            const std::string bundle = args.word("a bundle identifier");
            args.end();
            const sim::SimApplication& app = runningApp(mac, bundle);
            // Background apps stay as they are, and the line fails instead of doing nothing.
            if (app.activationPolicy == ActivationPolicy::prohibited) {
                throw ScriptFailure(bundle + " runs in the background and cannot come to the front");
            }
            mac.applications().activate(app.pid);
        } else if (verb == "quit") {
            const std::string bundle = args.word("a bundle identifier");
            args.end();
            mac.applications().quit(runningApp(mac, bundle).pid);
        } else if (verb == "item") {
            changeItem(mac, args);
        } else {
            throw ScriptFailure("unknown app verb \"" + verb + "\": use launch, activate, quit or item");
        }
    });
}

} // namespace barlo::script
