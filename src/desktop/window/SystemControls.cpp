/*
 * A panel of check boxes, buttons and a slider that sets the simulated machine's system state:
 * accessibility trust and its prompt, login item approval, battery, network, sleep, a second
 * display, appearance and a hotkey held by another app. Each control writes to the machine from
 * its own signal. refresh reads the machine back into most controls with their signals blocked, so
 * that reading does not write again. The battery row is seeded in powerRow from the machine's
 * power source descriptions and rewritten as a whole by applyBattery on any change.
 */
#include "desktop/window/SystemControls.h"

#include "platform/Hotkeys.h"
#include "platform/sim/SimMac.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace barlo::desktop {

namespace {

// The same size the second display's tooltip states.
constexpr Size secondDisplaySize{2560, 1440};
// ⌃⌥⌘F, Barlo's suggested search hotkey, as another app registers it.
constexpr std::uint32_t searchHotkeyKeyCode = 3;
// Together with the key code above, this is the combination the check box takes and releases in
// the machine's hotkeys.
constexpr std::uint32_t searchHotkeyModifiers =
    CarbonModifier::control | CarbonModifier::option | CarbonModifier::command;

} // namespace

// Every widget is created with this group box as parent, so Qt owns and deletes them.
SystemControls::SystemControls(sim::SimMac& mac, QWidget* parent)
    : QGroupBox(tr("System"), parent), mac_(mac), trusted_(new QCheckBox(tr("Barlo may use accessibility"), this)),
      loginItemApproved_(new QCheckBox(tr("Barlo’s login item is approved"), this)),
      prompt_(new QLabel(tr("Barlo asks for accessibility access"), this)), grant_(new QPushButton(tr("Allow"), this)),
      deny_(new QPushButton(tr("Deny"), this)), hasBattery_(new QCheckBox(tr("Battery"), this)),
      level_(new QSlider(Qt::Horizontal, this)), levelText_(new QLabel(this)),
      onBattery_(new QCheckBox(tr("On battery"), this)), network_(new QCheckBox(tr("Network connected"), this)),
      sleep_(new QPushButton(tr("Sleep"), this)), secondDisplay_(new QCheckBox(tr("Second display"), this)),
      dark_(new QCheckBox(tr("Dark menu bar"), this)),
      searchHotkeyTaken_(new QCheckBox(tr("Another app holds ⌃⌥⌘F"), this)) {
    connect(trusted_, &QCheckBox::toggled, this, [this](bool on) { mac_.accessibility().setTrusted(on); });
    connect(loginItemApproved_, &QCheckBox::toggled, this, [this](bool approved) {
        // Unchecking leaves the login item waiting for approval, not disabled.
        mac_.loginItems().setStatus(approved ? LoginServiceStatus::enabled : LoginServiceStatus::requiresApproval);
    });
    connect(grant_, &QPushButton::clicked, this, [this] { mac_.accessibility().answerPrompt(true); });
    connect(deny_, &QPushButton::clicked, this, [this] { mac_.accessibility().answerPrompt(false); });
    connect(network_, &QCheckBox::toggled, this, [this](bool up) {
        mac_.network().setPathStatus(up ? NetworkPathStatus::satisfied : NetworkPathStatus::unsatisfied);
    });
    connect(sleep_, &QPushButton::clicked, this, [this] {
        // One button toggles sleep by the run loop's current state; its label follows in refresh,
        // not here.
        if (mac_.runLoop().isMachineAsleep()) {
            mac_.wake();
        } else {
            mac_.sleep();
        }
    });
    connect(secondDisplay_, &QCheckBox::toggled, this, [this](bool connected) {
        const auto ids = mac_.screens().ids();
        // A display is added only when exactly one is connected, and the last id is removed only
        // when there are more. Checking with two connected does nothing, and the first screen is
        // never removed.
        if (connected && ids.size() == 1) {
            mac_.screens().connect(secondDisplaySize);
        } else if (!connected && ids.size() > 1) {
            mac_.screens().disconnect(ids.back());
        }
    });
    connect(dark_, &QCheckBox::toggled, this,
            [this](bool dark) { mac_.appearance().set(dark ? Appearance::dark : Appearance::light); });

    trusted_->setToolTip(tr("Privacy & Security › Accessibility: whether Barlo may read and move other apps' icons"));
    prompt_->setToolTip(tr("The system's request for accessibility access, while Barlo asks for it"));
    grant_->setToolTip(tr("Grants Barlo accessibility access from the system's request"));
    deny_->setToolTip(tr("Refuses Barlo accessibility access from the system's request"));
    hasBattery_->setToolTip(tr("Whether the Mac has a battery, as a laptop does"));
    level_->setToolTip(tr("The battery's charge"));
    onBattery_->setToolTip(tr("Off the charger: the battery runs the Mac"));
    network_->setToolTip(tr("Whether the Mac has a network connection"));
    sleep_->setToolTip(tr("Puts the Mac to sleep, or wakes it"));
    connect(searchHotkeyTaken_, &QCheckBox::toggled, this, [this](bool taken) {
        // The same combination is taken on check and released on uncheck, so the two calls always
        // pair up.
        taken ? mac_.hotkeys().takeCombination(searchHotkeyKeyCode, searchHotkeyModifiers)
              : mac_.hotkeys().releaseCombination(searchHotkeyKeyCode, searchHotkeyModifiers);
    });
    secondDisplay_->setToolTip(tr("Connects a 2560 × 1440 display right of the laptop's screen"));
    searchHotkeyTaken_->setToolTip(tr("Another app registers ⌃⌥⌘F: Barlo cannot take it (clear the search hotkey "
                                      "in the settings' Hotkeys pane, then press Use ⌃⌥⌘F)"));
    dark_->setToolTip(tr("The system appearance: light or dark"));

    auto* promptRow = new QHBoxLayout;
    promptRow->addWidget(prompt_, 1);
    promptRow->addWidget(grant_);
    promptRow->addWidget(deny_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(trusted_);
    layout->addLayout(promptRow);
    layout->addWidget(loginItemApproved_);
    layout->addWidget(powerRow());
    layout->addWidget(network_);
    layout->addWidget(searchHotkeyTaken_);
    auto* machineRow = new QHBoxLayout;
    machineRow->addWidget(sleep_);
    machineRow->addWidget(secondDisplay_);
    machineRow->addWidget(dark_);
    layout->addLayout(machineRow);
    // Puts the controls in line with the machine once all of them exist; this also sets the
    // battery level label, which powerRow does not.
    refresh();
}

namespace {

// The machine's first internal battery, as the strip sets one.
std::optional<sim::SimPowerSources::Battery> internalBattery(sim::SimPowerSources& power) {
    for (const PropertyDictionary& description :
         power.copyPowerSourceDescriptions().value_or(std::vector<PropertyDictionary>{})) {
        // Yields null for an absent key, so each lookup below can be checked before it is read.
        const auto value = [&description](const char* key) -> const PropertyValue* {
            const auto found = description.find(key);
            return found == description.end() ? nullptr : &found->second;
        };
        const PropertyValue* type = value("Type");
        const PropertyValue* current = value("Current Capacity");
        const PropertyValue* state = value("Power Source State");
        // A description counts only when its type is the string "InternalBattery" and its capacity
        // is an integer; the first such one wins.
        if (type && type->get<std::string>() && *type->get<std::string>() == "InternalBattery" && current &&
            current->get<std::int64_t>()) {
            // A missing or different state string means not on battery.
            const std::string* stateText = state ? state->get<std::string>() : nullptr;
            return sim::SimPowerSources::Battery{.currentCapacity = static_cast<int>(*current->get<std::int64_t>()),
                                                 .onBattery = stateText && *stateText == "Battery Power"};
        }
    }
    return std::nullopt;
}

} // namespace

QWidget* SystemControls::powerRow() {
    level_->setRange(0, 100);
    // With no battery found the slider shows 80. The controls are set before the connections
    // below, so seeding them does not call applyBattery.
    level_->setValue(80);
    if (const auto battery = internalBattery(mac_.powerSources())) {
        hasBattery_->setChecked(true);
        level_->setValue(battery->currentCapacity);
        onBattery_->setChecked(battery->onBattery);
    }
    // Any of the three controls rewrites the battery as a whole.
    connect(hasBattery_, &QCheckBox::toggled, this, [this] { applyBattery(); });
    connect(level_, &QSlider::valueChanged, this, [this] { applyBattery(); });
    connect(onBattery_, &QCheckBox::toggled, this, [this] { applyBattery(); });
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(hasBattery_);
    layout->addWidget(level_, 1);
    layout->addWidget(levelText_);
    layout->addWidget(onBattery_);
    return row;
}

void SystemControls::applyBattery() {
    // A slider at 80 shows "80 %".
    levelText_->setText(QString("%1 %").arg(level_->value()));
    level_->setEnabled(hasBattery_->isChecked());
    onBattery_->setEnabled(hasBattery_->isChecked());
    if (!hasBattery_->isChecked()) {
        // Clearing every description leaves no battery for internalBattery to find; the slider and
        // the on-battery box keep their values for when the battery is checked again.
        mac_.powerSources().setDescriptions({});
        return;
    }
    mac_.powerSources().setInternalBattery(
        {.currentCapacity = level_->value(), .maxCapacity = 100, .onBattery = onBattery_->isChecked()});
}

void SystemControls::refresh() {
    // The blockers last until refresh returns. The battery boxes and the hotkey box are neither
    // blocked nor set here; only the battery label and enabled states are recomputed.
    const QSignalBlocker blockTrust(trusted_);
    const QSignalBlocker blockLoginItem(loginItemApproved_);
    const QSignalBlocker blockNetwork(network_);
    const QSignalBlocker blockDisplay(secondDisplay_);
    const QSignalBlocker blockDark(dark_);
    trusted_->setChecked(mac_.accessibility().isTrusted());
    loginItemApproved_->setChecked(mac_.loginItems().status() == LoginServiceStatus::enabled);
    const bool prompting = mac_.accessibility().isPromptShown();
    // The prompt row is usable only while the machine shows its accessibility prompt.
    prompt_->setEnabled(prompting);
    grant_->setEnabled(prompting);
    deny_->setEnabled(prompting);
    network_->setChecked(mac_.network().pathStatus() == NetworkPathStatus::satisfied);
    sleep_->setText(mac_.runLoop().isMachineAsleep() ? tr("Wake") : tr("Sleep"));
    // Checked whenever more than one screen is connected, however it was connected.
    secondDisplay_->setChecked(mac_.screens().ids().size() > 1);
    dark_->setChecked(mac_.appearance().current() == Appearance::dark);
    levelText_->setText(QString("%1 %").arg(level_->value()));
    level_->setEnabled(hasBattery_->isChecked());
    onBattery_->setEnabled(hasBattery_->isChecked());
}

} // namespace barlo::desktop
