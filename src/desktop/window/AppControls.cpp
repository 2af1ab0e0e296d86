/*
 * A group box for staging other apps on the simulated Mac: a fixed catalog of five fictional apps
 * can be launched, each with one status item and its menus, and the running apps that are not
 * system agents are listed for quitting, activating or adding another status item. Every action
 * goes through SimMac's application list or its menu bar status area. A launch can also move the
 * new item beside the Barlo divider, and then refreshes the running list. Refresh runs on
 * construction and can be called from outside, and it rebuilds the combo only when the running
 * identifiers differ from those it shows.
 */
#include "desktop/window/AppControls.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/processes/AppIcon.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace barlo::desktop {

namespace {

// One catalog entry: bundle identifier, display name, and the title and width in points of the one
// status item it launches with.
struct FictionalApp {
    const char* bundleIdentifier;
    const char* name;
    const char* itemTitle;
    double itemWidth;
    // Shown after the app's own menu while it is frontmost.
    std::vector<std::string> menus;
};

// Short and long menus, so that bringing an app to the front changes the
// room of the status items.
const std::array<FictionalApp, 5>& catalog() {
    // Function-local static, built on the first call; the constructor adds one combo item per
    // entry in this order, so catalog_'s index is an index into this array.
    static const std::array<FictionalApp, 5> apps{{
        {"com.example.dropshelf", "Dropshelf", "Shelf", 22, {"File", "Edit"}},
        {"com.example.colorpicker", "Color Picker", "Picker", 22, {"Edit", "Window"}},
        {"com.example.pingmonitor", "Ping Monitor", "Ping", 40, {"File", "Edit", "View", "Hosts", "Window", "Help"}},
        {"com.example.pomodoro", "Pomodoro", "25:00", 48, {}},
        {"com.example.wideticker",
         "Stock Ticker",
         "Ticker",
         320,
         {"File", "Edit", "View", "Quotes", "Charts", "Alerts", "Portfolio", "Window", "Help"}},
    }};
    return apps;
}

// Apps with no bundle identifier, com.apple.* apps and Barlo's own domain count as system agents
// and are kept out of the running list.
bool isSystemAgent(const sim::SimApplication& app) {
    return !app.bundleIdentifier || app.bundleIdentifier->starts_with("com.apple.") ||
           *app.bundleIdentifier == sim::SimMac::barloDomain;
}

} // namespace

AppControls::AppControls(sim::SimMac& mac, QWidget* parent)
    : QGroupBox(tr("Apps"), parent), mac_(mac), catalog_(new QComboBox(this)), placement_(new QComboBox(this)),
      running_(new QComboBox(this)) {
    for (const FictionalApp& app : catalog()) {
        // For example "Ping Monitor (40 pt)".
        catalog_->addItem(QString("%1 (%2 pt)").arg(app.name).arg(app.itemWidth));
    }
    // placeNewIcon reads these by index: 0 leaves the icon where it entered, 1 puts it right of
    // the divider, 2 left of it.
    placement_->addItem(tr("New icon at the left end"));
    placement_->addItem(tr("New icon right of the divider"));
    placement_->addItem(tr("New icon left of the divider"));
    auto* launch = new QPushButton(tr("Launch"), this);
    auto* quit = new QPushButton(tr("Quit"), this);
    auto* addItem = new QPushButton(tr("Add item"), this);
    auto* front = new QPushButton(tr("Bring to front"), this);
    catalog_->setToolTip(tr("A fictional app, with the width of the icon it adds to the menu bar"));
    placement_->setToolTip(tr("Where the launched app's icon enters the menu bar: macOS puts a new icon at the "
                              "left end, where Barlo may hide it"));
    launch->setToolTip(tr("Launches the chosen app: its icon enters the menu bar"));
    running_->setToolTip(tr("The apps running now"));
    quit->setToolTip(tr("Quits the app: its icons leave the menu bar"));
    addItem->setToolTip(tr("The app adds one more icon, at the left end of the menu bar; Barlo looks for new "
                           "icons when an app launches or quits, and tells you of them under the divider"));
    front->setToolTip(tr("Makes the app frontmost: its menus take the left of the menu bar, leaving the icons "
                         "less or more room"));
    connect(launch, &QPushButton::clicked, this, [this] { launchChosen(); });
    connect(front, &QPushButton::clicked, this, [this] { activateChosen(); });
    connect(quit, &QPushButton::clicked, this, [this] { quitChosen(); });
    connect(addItem, &QPushButton::clicked, this, [this] { addItemToChosen(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(catalog_, 0, 0);
    layout->addWidget(launch, 0, 1);
    layout->addWidget(placement_, 1, 0, 1, 2);
    // The running app's actions get a row of their own: the strip is narrow.
    layout->addWidget(running_, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(quit);
    buttons->addWidget(addItem);
    buttons->addWidget(front);
    layout->addLayout(buttons, 3, 0, 1, 2);
    // Fills running_ once so the list is not empty when first shown.
    refresh();
}

// By name, with the bundle identifier in the tooltip.
void AppControls::refresh() {
    // Collects the listable apps in running order, with their identifiers, to compare against what
    // the combo already holds.
    std::vector<const sim::SimApplication*> apps;
    QStringList identifiers;
    for (const sim::SimApplication* app : mac_.applications().running()) {
        if (!isSystemAgent(*app)) {
            apps.push_back(app);
            identifiers << QString::fromStdString(*app->bundleIdentifier);
        }
    }
    QStringList shown;
    for (int i = 0; i < running_->count(); ++i) {
        shown << running_->itemData(i).toString();
    }
    // When the identifiers are unchanged, the combo is left alone, so the person's current choice
    // and an open popup stay as they are.
    if (shown == identifiers) {
        return;
    }
    // Keeps the chosen identifier across the rebuild; if that app is gone, findData gives -1 and
    // std::max falls back to the first entry.
    const QVariant chosen = running_->currentData();
    running_->clear();
    for (const sim::SimApplication* app : apps) {
        const QString identifier = QString::fromStdString(*app->bundleIdentifier);
        // The label is the localized name, else the bundle identifier; both the item data and the
        // tooltip hold the identifier.
        running_->addItem(QString::fromStdString(app->localizedName.value_or(*app->bundleIdentifier)), identifier);
        running_->setItemData(running_->count() - 1, identifier, Qt::ToolTipRole);
    }
    running_->setCurrentIndex(std::max(0, running_->findData(chosen)));
}

const sim::SimApplication* AppControls::chosenApp() const {
    // Maps the chosen combo entry back to a running app through the bundle identifier stored as
    // its item data.
    return mac_.applications().firstWithBundleIdentifier(running_->currentData().toString().toStdString());
}

void AppControls::launchChosen() {
    // catalog_ holds exactly one item per catalog entry, so its current index indexes the array
    // directly.
    const FictionalApp& app = catalog()[static_cast<std::size_t>(catalog_->currentIndex())];
    // An app that is already running is not launched a second time; the click does nothing.
    if (mac_.applications().firstWithBundleIdentifier(app.bundleIdentifier)) {
        return;
    }
    // The app's own name comes first, then its catalog menus; Pomodoro, with no menus of its own,
    // shows only "Pomodoro".
    std::vector<std::string> menus{app.name};
    menus.insert(menus.end(), app.menus.begin(), app.menus.end());
    mac_.launchApplication({.bundleIdentifier = app.bundleIdentifier,
                            .localizedName = app.name,
                            .icon = sim::appIcon(app.bundleIdentifier),
                            .menuTitles = std::move(menus)},
                           {{.title = app.itemTitle, .length = app.itemWidth}});
    placeNewIcon(app.bundleIdentifier);
    refresh();
}

// As the person would ⌘-drag it there at once.
void AppControls::placeNewIcon(const std::string& bundleIdentifier) {
    const int choice = placement_->currentIndex();
    const sim::SimApplication* app = mac_.applications().firstWithBundleIdentifier(bundleIdentifier);
    sim::StatusArea& area = mac_.menuBar().statusArea();
    // Only the app's first extra is placed; with no app or no extras there is nothing to move.
    const auto extras = app ? area.extrasOf(app->pid) : std::vector<sim::StatusArea::Placement>{};
    if (choice == 0 || extras.empty()) {
        return;
    }
    // The order without the new item, so that the divider's index there is where the item is
    // inserted.
    std::vector<int> others = area.order();
    std::erase(others, extras.front().id);
    const auto divider = std::find_if(others.begin(), others.end(), [&area](int id) {
        const sim::StatusAreaEntry* entry = area.entry(id);
        return entry->title == "Barlo divider";
    });
    if (divider == others.end()) {
        return;
    }
    // With others = [A, divider, B], the divider sits at 1: choice 1 gives position 2, right of
    // it, and choice 2 gives 1, just before it.
    const auto position = static_cast<std::size_t>(divider - others.begin()) + (choice == 1 ? 1 : 0);
    area.moveItem(extras.front().id, position);
}

void AppControls::quitChosen() {
    if (const sim::SimApplication* app = chosenApp()) {
        mac_.applications().quit(app->pid);
    }
    // Refreshes even when nothing was chosen, so a list left stale by an app that quit on its own
    // is brought up to date.
    refresh();
}

void AppControls::activateChosen() {
    if (const sim::SimApplication* app = chosenApp()) {
        mac_.applications().activate(app->pid);
    }
}

// Each added item gets a new title, "Extra 1", "Extra 2" and so on, counted across all apps for
// this control's lifetime, each 22 pt wide.
void AppControls::addItemToChosen() {
    if (const sim::SimApplication* app = chosenApp()) {
        mac_.menuBar().statusArea().add(
            {.pid = app->pid, .title = "Extra " + std::to_string(++addedItems_), .length = 22});
    }
}

} // namespace barlo::desktop
