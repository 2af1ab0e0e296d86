/*
 * Builds the General settings pane as a vertical column of sections, added by the constructor in a
 * fixed order. Most controls are bound both ways. The control starts from the stored preference,
 * its change writes the preference back, and an observer copies later preference changes into the
 * control with its signals blocked, so they are not written back again. The returned subscriptions
 * are handed to observe. The status poll made with the view drives the accessibility footers,
 * which show only while the process is not trusted, and it asks the preferences to refresh the
 * login-item state each second.
 */
#include "settings/views/GeneralSettingsView.h"

#include "platform/NumberFormat.h"
#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "settings/views/FeatureTipsView.h"
#include "settings/views/FormSection.h"
#include "settings/views/LinkButton.h"
#include "settings/views/PopUpButton.h"
#include "settings/views/RehideDelayRow.h"
#include "settings/views/SecondaryText.h"
#include "settings/views/SegmentedControl.h"
#include "settings/views/SpacingSettingsView.h"
#include "settings/views/ToggleSwitch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace barlo {

namespace {

// Text first, then its link, on one row.
QWidget* footerWithLink(const QString& text, const QString& link, QWidget* parent, LinkButton** button) {
    // The link button is returned through button so the caller can connect its click; both widgets
    // belong to the footer.
    auto* footer = new QWidget(parent);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(new SecondaryText(text, footer));
    *button = new LinkButton(link, footer);
    row->addWidget(*button);
    row->addStretch();
    return footer;
}

// A label on the left, its control on the right.
QWidget* labelledRow(const QString& label, QWidget* control, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(label, row);
    title->setFont(SystemStyle::body());
    layout->addWidget(title);
    layout->addStretch();
    control->setParent(row);
    // The label stands beside the control as a separate widget, so the control also carries the
    // label text as its accessible name.
    control->setAccessibleName(label);
    layout->addWidget(control);
    return row;
}

} // namespace

GeneralSettingsView::GeneralSettingsView(const SettingsContext& context, QWidget* parent)
    : QWidget(parent), context_(context), preferences_(context.preferences),
      status_(context.platform.runLoop, context.platform.accessibility, context.preferences) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(margin, margin, margin, margin);
    column_->setSpacing(sectionSpacing);
    // The order of these calls is the order of the sections on screen.
    addTips();
    addDivider();
    addReveal();
    addAutomaticShowing();
    addNewIcon();
    addAlwaysHidden();
    addRehide();
    addSpacing();
    addStartup();
    // The final stretch keeps the sections at the top when the pane is taller than they are.
    column_->addStretch();
}

FormSection* GeneralSettingsView::addSection(const QString& header) {
    auto* section = new FormSection(header, this);
    column_->addWidget(section);
    return section;
}

void GeneralSettingsView::toggle(const QString& title, StoredProperty<bool>& property, FormSection& section) {
    auto* control = new ToggleSwitch(title);
    control->setChecked(property.get());
    // The preference is captured by reference, so it must outlive the switch.
    connect(control, &ToggleSwitch::toggled, this, [&property](bool on) { property.set(on); });
    observe(property.observe([control](bool on) {
        // Blocking the switch's signals keeps a change made elsewhere from being written straight
        // back to the preference.
        const QSignalBlocker quiet(control);
        control->setChecked(on);
    }));
    section.addRow(control);
}

void GeneralSettingsView::addAccessFooter(const QString& text, FormSection& section) {
    LinkButton* grant = nullptr;
    QWidget* footer = footerWithLink(text, "Grant Access…", &section, &grant);
    // The returned value is not used; the footer follows the poll's next reading instead.
    connect(grant, &LinkButton::clicked, this,
            [this] { context_.platform.accessibility.isProcessTrustedWithOptions(true); });
    section.addFooter(footer);
    // Set now from the last reading; the observer below hides the footer once the poll finds the
    // process trusted.
    footer->setVisible(!status_.trusted().get());
    observe(status_.trusted().observe([footer](bool trusted) { footer->setVisible(!trusted); }));
}

void GeneralSettingsView::addTips() {
    // The tips view hides itself while no tip is due, so this slot then takes no room.
    column_->addWidget(
        new FeatureTipsView(context_.platform, preferences_, context_.featureTips, context_.controller, this));
}

void GeneralSettingsView::addDivider() {
    FormSection* section = addSection("Divider");
    auto* picker = new SegmentedControl;
    std::vector<SegmentedControl::Segment> segments;
    for (const DividerStyle style : DividerStyles::allCases) {
        // Each segment has only an image and an accessible name; a symbol that cannot be drawn
        // gives an empty segment.
        segments.push_back({.image = symbolImage(DividerStyles::symbolImage(style)).value_or(QImage()),
                            .accessibleName = QString::fromStdString(DividerStyles::title(style))});
    }
    picker->setSegments(segments);
    // The segment index is the enum's value, and a chosen index maps back through allCases, so
    // allCases must list the styles in enum order for the two mappings to agree.
    const auto select = [picker](DividerStyle style) { picker->setSelectedIndex(static_cast<int>(style)); };
    select(preferences_.dividerStyle.get());
    observe(preferences_.dividerStyle.observe(select));
    observe(picker->segmentChosen().connect([this](int index) {
        // at() throws for an index outside allCases.
        preferences_.dividerStyle.set(DividerStyles::allCases.at(static_cast<std::size_t>(index)));
    }));
    section->addRow(labelledRow("Icon while expanded", picker, section));
    section->addRow(new SecondaryText(
        "Items ⌘-dragged to the left of the divider are the hidden section. Click the divider to collapse them. "
        "While collapsed, macOS shows its own « button in the same spot; that icon cannot be changed. Click it "
        "to expand again."));
}

void GeneralSettingsView::addReveal() {
    FormSection* section = addSection("Reveal");
    toggle("Click an empty part of the menu bar to show or hide", preferences_.showOnEmptyClick, *section);
    toggle("Show when the pointer rests on an empty part of the menu bar", preferences_.showOnHover, *section);
    addAccessFooter("Needs Accessibility access to tell empty space from icons.", *section);
}

void GeneralSettingsView::addAutomaticShowing() {
    FormSection* section = addSection("Show hidden items automatically");
    // Without a power source, the battery toggle and level row are left out entirely; the check
    // caches its answer after the first query.
    if (context_.powerSources.hasPowerSource()) {
        toggle("When the battery drops below", preferences_.showOnLowBattery, *section);
        auto* level = new PopUpButton(context_.platform.menus, context_.window);
        std::vector<QString> options;
        for (const std::int64_t percent : batteryLevels) {
            options.push_back(QString::fromStdString(formatInteger(percent) + "%"));
        }
        level->setOptions(std::move(options));
        const auto showLevel = [level, this] {
            const auto found =
                std::find(batteryLevels.begin(), batteryLevels.end(), preferences_.lowBatteryThreshold.get());
            // A stored threshold that is not one of batteryLevels selects nothing, which is index
            // -1.
            level->setCurrentIndex(found == batteryLevels.end() ? -1 : static_cast<int>(found - batteryLevels.begin()));
            // The level can be chosen only while the low-battery toggle is on, which is why both
            // preferences run showLevel again.
            level->setEnabled(preferences_.showOnLowBattery.get());
        };
        showLevel();
        observe(preferences_.lowBatteryThreshold.observe([showLevel](std::int64_t) { showLevel(); }));
        observe(preferences_.showOnLowBattery.observe([showLevel](bool) { showLevel(); }));
        observe(level->chosen().connect([this](int index) {
            preferences_.lowBatteryThreshold.set(batteryLevels.at(static_cast<std::size_t>(index)));
        }));
        section->addRow(labelledRow("Battery level", level, section));
    }
    toggle("When the network connection is lost or restored", preferences_.showOnNetworkChange, *section);
    section->addFooter(new SecondaryText("Hidden items show for a few seconds, then hide again."));
}

void GeneralSettingsView::addNewIcon() {
    FormSection* section = addSection("New icon");
    toggle("Tell me when an app adds a menu bar icon", preferences_.notifyNewItems, *section);
    addAccessFooter("Needs Accessibility access to see other apps’ icons.", *section);
}

void GeneralSettingsView::addAlwaysHidden() {
    // An empty header, so this section shows no title.
    FormSection* section = addSection({});
    toggle("Always-hidden section", preferences_.alwaysHiddenSection, *section);
    section->addRow(new SecondaryText(
        "Adds a second divider with an eye icon. Icons ⌘-dragged to its left stay hidden even when the others "
        "are shown. ⌥-click the divider, choose Show All Items, or click « while shown to see them."));
}

void GeneralSettingsView::addRehide() {
    FormSection* section = addSection("Rehide");
    toggle("Rehide automatically", preferences_.autoRehideEnabled, *section);
    auto* delay = new RehideDelayRow(preferences_.rehideDelay);
    // The delay row follows the rehide toggle and is enabled only while automatic rehiding is on.
    delay->setEnabled(preferences_.autoRehideEnabled.get());
    observe(preferences_.autoRehideEnabled.observe([delay](bool on) { delay->setEnabled(on); }));
    section->addRow(delay);
    toggle("Rehide when clicking outside the menu bar", preferences_.rehideOnOutsideClick, *section);
}

void GeneralSettingsView::addSpacing() {
    column_->addWidget(new SpacingSettingsView(context_.spacingStore, context_.controller, this));
}

void GeneralSettingsView::addStartup() {
    FormSection* section = addSection("Startup");
    auto* launch = new ToggleSwitch("Launch at login");
    // Not bound through toggle: the state is read through launchAtLogin() rather than a stored
    // property, and showState below sets it again.
    launch->setChecked(preferences_.launchAtLogin());
    connect(launch, &ToggleSwitch::toggled, this, [this](bool on) { preferences_.setLaunchAtLogin(on); });
    section->addRow(launch);

    // Read once, when the pane appears; written on every change after that.
    auto* updates = new ToggleSwitch("Check for updates automatically");
    updates->setChecked(context_.updates.automaticallyChecksForUpdates());
    connect(updates, &ToggleSwitch::toggled, this,
            [this](bool on) { context_.updates.setAutomaticallyChecksForUpdates(on); });
    section->addRow(updates);

    LinkButton* open = nullptr;
    QWidget* footer = footerWithLink("macOS needs your approval before Barlo can open at login.", "Open Login Items…",
                                     section, &open);
    connect(open, &LinkButton::clicked, this, [this] { context_.platform.loginItems.openSystemSettingsLoginItems(); });
    section->addFooter(footer);
    // Runs for each new login-item state. It resets the switch to what the preferences now report,
    // with its signals blocked, and shows the footer only while approval is required.
    const auto showState = [this, launch, footer](LoginItemState state) {
        const QSignalBlocker quiet(launch);
        launch->setChecked(preferences_.launchAtLogin());
        footer->setVisible(state == LoginItemState::requiresApproval);
    };
    // Shows the current state at once, before the first change arrives.
    showState(preferences_.loginItemState().get());
    observe(preferences_.loginItemState().observe(showState));
}

} // namespace barlo
