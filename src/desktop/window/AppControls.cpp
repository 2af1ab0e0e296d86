#include "desktop/window/AppControls.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/processes/AppIcon.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

#include <array>
#include <string>
#include <vector>

namespace barlo::desktop {

namespace {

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

bool isSystemAgent(const sim::SimApplication& app) {
    return !app.bundleIdentifier || app.bundleIdentifier->starts_with("com.apple.") ||
           *app.bundleIdentifier == sim::SimMac::barloDomain;
}

} // namespace

AppControls::AppControls(sim::SimMac& mac, QWidget* parent)
    : QGroupBox(tr("Apps"), parent), mac_(mac), catalog_(new QComboBox(this)), running_(new QComboBox(this)) {
    for (const FictionalApp& app : catalog()) {
        catalog_->addItem(QString("%1 (%2 pt)").arg(app.name).arg(app.itemWidth));
    }
    auto* launch = new QPushButton(tr("Launch"), this);
    auto* quit = new QPushButton(tr("Quit"), this);
    auto* addItem = new QPushButton(tr("Add item"), this);
    auto* front = new QPushButton(tr("Bring to front"), this);
    connect(launch, &QPushButton::clicked, this, [this] { launchChosen(); });
    connect(front, &QPushButton::clicked, this, [this] { activateChosen(); });
    connect(quit, &QPushButton::clicked, this, [this] { quitChosen(); });
    connect(addItem, &QPushButton::clicked, this, [this] { addItemToChosen(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(catalog_, 0, 0);
    layout->addWidget(launch, 0, 1);
    // The running app's actions get a row of their own: the strip is narrow.
    layout->addWidget(running_, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(quit);
    buttons->addWidget(addItem);
    buttons->addWidget(front);
    layout->addLayout(buttons, 2, 0, 1, 2);
    refresh();
}

void AppControls::refresh() {
    QStringList names;
    for (const sim::SimApplication* app : mac_.applications().running()) {
        if (!isSystemAgent(*app)) {
            names << QString::fromStdString(*app->bundleIdentifier);
        }
    }
    QStringList shown;
    for (int i = 0; i < running_->count(); ++i) {
        shown << running_->itemText(i);
    }
    if (shown != names) {
        const QString chosen = running_->currentText();
        running_->clear();
        running_->addItems(names);
        running_->setCurrentText(chosen);
    }
}

void AppControls::launchChosen() {
    const FictionalApp& app = catalog()[static_cast<std::size_t>(catalog_->currentIndex())];
    if (mac_.applications().firstWithBundleIdentifier(app.bundleIdentifier)) {
        return;
    }
    std::vector<std::string> menus{app.name};
    menus.insert(menus.end(), app.menus.begin(), app.menus.end());
    mac_.launchApplication({.bundleIdentifier = app.bundleIdentifier,
                            .localizedName = app.name,
                            .icon = sim::appIcon(app.bundleIdentifier),
                            .menuTitles = std::move(menus)},
                           {{.title = app.itemTitle, .length = app.itemWidth}});
    refresh();
}

void AppControls::quitChosen() {
    if (const sim::SimApplication* app =
            mac_.applications().firstWithBundleIdentifier(running_->currentText().toStdString())) {
        mac_.applications().quit(app->pid);
    }
    refresh();
}

void AppControls::activateChosen() {
    if (const sim::SimApplication* app =
            mac_.applications().firstWithBundleIdentifier(running_->currentText().toStdString())) {
        mac_.applications().activate(app->pid);
    }
}

void AppControls::addItemToChosen() {
    if (const sim::SimApplication* app =
            mac_.applications().firstWithBundleIdentifier(running_->currentText().toStdString())) {
        mac_.menuBar().statusArea().add(
            {.pid = app->pid, .title = "Extra " + std::to_string(++addedItems_), .length = 22});
    }
}

} // namespace barlo::desktop
