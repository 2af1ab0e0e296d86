#include "desktop/window/AppControls.h"

#include "platform/sim/processes/AppIcon.h"
#include "platform/sim/SimMac.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

#include <array>

namespace barlo::desktop {

namespace {

struct FictionalApp {
    const char* bundleIdentifier;
    const char* name;
    const char* itemTitle;
    double itemWidth;
};

constexpr std::array<FictionalApp, 5> catalog{{
    {"com.example.dropshelf", "Dropshelf", "Shelf", 22},
    {"com.example.colorpicker", "Color Picker", "Picker", 22},
    {"com.example.pingmonitor", "Ping Monitor", "Ping", 40},
    {"com.example.pomodoro", "Pomodoro", "25:00", 48},
    {"com.example.wideticker", "Stock Ticker", "Ticker", 320},
}};

bool isSystemAgent(const sim::SimApplication& app) {
    return !app.bundleIdentifier || app.bundleIdentifier->starts_with("com.apple.") ||
           *app.bundleIdentifier == sim::SimMac::barloDomain;
}

} // namespace

AppControls::AppControls(sim::SimMac& mac, QWidget* parent)
    : QGroupBox(tr("Apps"), parent), mac_(mac), catalog_(new QComboBox(this)), running_(new QComboBox(this)) {
    for (const FictionalApp& app : catalog) {
        catalog_->addItem(QString("%1 (%2 pt)").arg(app.name).arg(app.itemWidth));
    }
    auto* launch = new QPushButton(tr("Launch"), this);
    auto* quit = new QPushButton(tr("Quit"), this);
    auto* addItem = new QPushButton(tr("Add item"), this);
    connect(launch, &QPushButton::clicked, this, [this] { launchChosen(); });
    connect(quit, &QPushButton::clicked, this, [this] { quitChosen(); });
    connect(addItem, &QPushButton::clicked, this, [this] { addItemToChosen(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(catalog_, 0, 0);
    layout->addWidget(launch, 0, 1);
    layout->addWidget(running_, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(quit);
    buttons->addWidget(addItem);
    layout->addLayout(buttons, 1, 1);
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
    const FictionalApp& app = catalog[static_cast<std::size_t>(catalog_->currentIndex())];
    if (mac_.applications().firstWithBundleIdentifier(app.bundleIdentifier)) {
        return;
    }
    mac_.launchApplication({.bundleIdentifier = app.bundleIdentifier,
                            .localizedName = app.name,
                            .icon = sim::appIcon(app.bundleIdentifier)},
                           {{.title = app.itemTitle, .length = app.itemWidth}});
    refresh();
}

void AppControls::quitChosen() {
    if (const sim::SimApplication* app = mac_.applications().firstWithBundleIdentifier(running_->currentText().toStdString())) {
        mac_.applications().quit(app->pid);
    }
    refresh();
}

void AppControls::addItemToChosen() {
    if (const sim::SimApplication* app = mac_.applications().firstWithBundleIdentifier(running_->currentText().toStdString())) {
        mac_.menuBar().statusArea().add(
            {.pid = app->pid, .title = "Extra " + std::to_string(++addedItems_), .length = 22});
    }
}

} // namespace barlo::desktop
