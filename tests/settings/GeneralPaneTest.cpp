/*
 * Covers the General pane's rows against the simulated Mac. Toggles read and write preferences and
 * follow changes made elsewhere, and the Accessibility and login-item footers change after one
 * SettingsStatusPoll interval. The rehide slider rounds to whole seconds, and the battery rows
 * appear only when an internal battery is set up. The spacing choice writes two global-preference
 * keys and drops the stored calibration, so icon widths are measured again. Each test arranges the
 * simulated state before launchAndOpen, so the pane reads that state when it is built.
 */
#include "hiding/CalibrationStore.h"
#include "platform/sim/defaults/SimGlobalPreferences.h"
#include "platform/sim/processes/SimLoginItems.h"
#include "settings/SettingsWindowFixture.h"
#include "settings/SystemSpacingStore.h"
#include "settings/panes/SettingsStatusPoll.h"

#include <QSlider>

#include <gtest/gtest.h>

namespace barlo::testing {

namespace {

const QString revealFooter = "Needs Accessibility access to tell empty space from icons.";
const QString newIconFooter = QString::fromUtf8("Needs Accessibility access to see other apps’ icons.");
const QString approvalFooter = "macOS needs your approval before Barlo can open at login.";

class GeneralPaneTest : public SettingsWindowFixture {
protected:
    void launchAndOpen() {
        launch();
        open();
    }
    QAbstractButton* toggle(const QString& title) { return find<QAbstractButton>(title); }
    // Writes both spacing keys straight to the simulated global preferences, bypassing the pane,
    // and synchronizes them so a later read sees the values.
    void writeSpacingByHand(const std::optional<PropertyValue>& spacing, const std::optional<PropertyValue>& padding) {
        sim::SimGlobalPreferences global(mac->preferences());
        global.setValue(SystemSpacingStore::spacingKey, spacing);
        global.setValue(SystemSpacingStore::selectionPaddingKey, padding);
        ASSERT_TRUE(global.synchronize());
    }
    // Returns nullopt when the key is absent, which the reset test compares against.
    std::optional<PropertyValue> globalValue(const char* key) {
        return sim::SimGlobalPreferences(mac->preferences()).copyValue(key);
    }
};

TEST_F(GeneralPaneTest, TogglesShowAndWriteTheirPreferences) {
    launchAndOpen();
    QAbstractButton* hover = toggle("Show when the pointer rests on an empty part of the menu bar");
    ASSERT_NE(hover, nullptr);
    EXPECT_FALSE(hover->isChecked());
    click(hover);
    EXPECT_TRUE(preferences().showOnHover.get());
    EXPECT_TRUE(hover->isChecked());

    preferences().notifyNewItems.set(false);
    // Setting the preference directly, not through the pane, checks that the toggle follows the
    // store.
    EXPECT_FALSE(toggle("Tell me when an app adds a menu bar icon")->isChecked()) << "follows a change made elsewhere";
}

TEST_F(GeneralPaneTest, TheAccessibilityFootersFollowThePermissionWithinASecond) {
    mac->accessibility().setTrusted(false);
    launchAndOpen();
    EXPECT_TRUE(shows(revealFooter));
    EXPECT_TRUE(shows(newIconFooter));
    EXPECT_TRUE(shows("Grant Access…"));

    mac->accessibility().setTrusted(true);
    // Advancing the simulated clock by exactly one poll interval is enough for the footers to
    // react; no real time passes.
    loop().fastForwardBy(SettingsStatusPoll::interval);
    EXPECT_FALSE(shows(revealFooter));
    EXPECT_FALSE(shows(newIconFooter));

    mac->accessibility().setTrusted(false);
    loop().fastForwardBy(SettingsStatusPoll::interval);
    EXPECT_TRUE(shows(revealFooter));
}

TEST_F(GeneralPaneTest, GrantAccessAsksTheSystemToPrompt) {
    mac->accessibility().setTrusted(false);
    launchAndOpen();
    // The click must raise the system prompt; answering it does not hide the footer until the next
    // poll.
    ASSERT_FALSE(mac->accessibility().isPromptShown());
    click(find<QAbstractButton>("Grant Access…"));
    EXPECT_TRUE(mac->accessibility().isPromptShown());
    mac->accessibility().answerPrompt(true);
    loop().fastForwardBy(SettingsStatusPoll::interval);
    EXPECT_FALSE(shows(revealFooter)) << "gone once the poll sees the access";
}

TEST_F(GeneralPaneTest, ApprovingTheLoginItemRemovesItsFooterAndTheToggleFollows) {
    mac->loginItems().setStatus(LoginServiceStatus::requiresApproval);
    launchAndOpen();
    EXPECT_TRUE(shows(approvalFooter));
    // requiresApproval reads as checked, while notRegistered reads as unchecked once it has been
    // polled.
    EXPECT_TRUE(toggle("Launch at login")->isChecked()) << "pending approval counts as on";
    const int opened = mac->loginItems().settingsOpened();
    click(find<QAbstractButton>("Open Login Items…"));
    EXPECT_EQ(mac->loginItems().settingsOpened(), opened + 1);

    mac->loginItems().setStatus(LoginServiceStatus::enabled);
    loop().fastForwardBy(SettingsStatusPoll::interval);
    EXPECT_FALSE(shows(approvalFooter));
    EXPECT_TRUE(toggle("Launch at login")->isChecked());

    mac->loginItems().setStatus(LoginServiceStatus::notRegistered);
    loop().fastForwardBy(SettingsStatusPoll::interval);
    EXPECT_FALSE(toggle("Launch at login")->isChecked());
}

TEST_F(GeneralPaneTest, TheRehideSliderStoresWholeSecondsAndIsInertWhileRehidingIsOff) {
    launchAndOpen();
    auto* slider = find<QSlider>("After");
    ASSERT_NE(slider, nullptr);
    // The slider works in tenths of a second, so 126 is 12.6 s, which is stored and labelled as
    // 13.
    slider->setValue(126); // 12.6 s
    EXPECT_EQ(preferences().rehideDelay.get(), 13.0);
    EXPECT_TRUE(shows("13 s"));

    click(toggle("Rehide automatically"));
    EXPECT_FALSE(preferences().autoRehideEnabled.get());
    EXPECT_FALSE(slider->isEnabled());
    // A click on the disabled slider must not move it, so the stored delay stays 13.0.
    click(slider);
    EXPECT_EQ(preferences().rehideDelay.get(), 13.0) << "a click on the inert row changes nothing";
}

TEST_F(GeneralPaneTest, WithoutAPowerSourceOnlyTheNetworkToggleAndItsFooterRemain) {
    launchAndOpen();
    // No internal battery is set up in this test, so both battery rows are hidden.
    EXPECT_FALSE(shows("When the battery drops below"));
    EXPECT_FALSE(shows("Battery level"));
    EXPECT_TRUE(shows("When the network connection is lost or restored"));
    EXPECT_TRUE(shows("Hidden items show for a few seconds, then hide again."));
}

TEST_F(GeneralPaneTest, TheBatteryLevelPickerOpensAMenuAndIsDisabledWhileTheToggleIsOff) {
    // An internal battery with default values brings in the battery rows; the level picker starts
    // at 20% and is disabled because its toggle is off.
    mac->powerSources().setInternalBattery({});
    launchAndOpen();
    QAbstractButton* level = find<QAbstractButton>("Battery level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(), "20%");
    EXPECT_FALSE(level->isEnabled());

    click(toggle("When the battery drops below"));
    ASSERT_TRUE(level->isEnabled());
    click(level);
    ASSERT_TRUE(mac->menus().openMenu());
    ASSERT_TRUE(mac->menus().chooseMenuItem("25%"));
    // Running the loop until idle lets the chosen item reach the preference before it is read.
    loop().runUntilIdle();
    EXPECT_EQ(preferences().lowBatteryThreshold.get(), 25);
    EXPECT_EQ(level->text(), "25%");

    click(toggle("When the battery drops below"));
    EXPECT_FALSE(level->isEnabled());
    EXPECT_EQ(level->text(), "25%") << "keeps its value while disabled";
}

TEST_F(GeneralPaneTest, TheDividerStylePickerShowsAndWritesTheStyle) {
    launchAndOpen();
    QAbstractButton* chevron = find<QAbstractButton>("Chevron");
    ASSERT_NE(chevron, nullptr);
    // Double chevron is selected when nothing has been stored.
    EXPECT_TRUE(find<QAbstractButton>("Double chevron")->isChecked());
    click(chevron);
    EXPECT_EQ(preferences().dividerStyle.get(), DividerStyle::chevron);
    EXPECT_TRUE(chevron->isChecked());
}

TEST_F(GeneralPaneTest, SwitchingOnTheAlwaysHiddenSectionAddsTheSecondDividerAtOnce) {
    launchAndOpen();
    ASSERT_EQ(controller().alwaysHiddenItem(), nullptr);
    click(toggle("Always-hidden section"));
    EXPECT_TRUE(preferences().alwaysHiddenSection.get());
    EXPECT_NE(controller().alwaysHiddenItem(), nullptr);
}

TEST_F(GeneralPaneTest, CheckingForUpdatesIsReadOnceAndWrittenOnEveryChange) {
    // Reads the updater's own setting rather than a Barlo preference; clicking the toggle writes
    // straight back to the updater.
    mac->softwareUpdater().setAutomaticallyChecksForUpdates(true);
    launchAndOpen();
    QAbstractButton* updates = toggle("Check for updates automatically");
    EXPECT_TRUE(updates->isChecked());
    click(updates);
    EXPECT_FALSE(mac->softwareUpdater().automaticallyChecksForUpdates());
}

TEST_F(GeneralPaneTest, TighterWritesEightToBothKeysAndRecalibrates) {
    launchAndOpen();
    EXPECT_FALSE(find<QAbstractButton>("Reset to Default")->isEnabled());
    EXPECT_FALSE(shows("Custom"));
    // A calibration is already stored after launch, and the spacing change is expected to remove
    // it.
    ASSERT_TRUE(services().platform().standardUserDefaults.objectForKey(CalibrationStore::key));

    click(find<QAbstractButton>("Tighter"));
    EXPECT_EQ(globalValue(SystemSpacingStore::spacingKey), PropertyValue(8));
    EXPECT_EQ(globalValue(SystemSpacingStore::selectionPaddingKey), PropertyValue(8));
    EXPECT_TRUE(find<QAbstractButton>("Tighter")->isChecked());
    EXPECT_TRUE(find<QAbstractButton>("Reset to Default")->isEnabled());
    EXPECT_FALSE(services().platform().standardUserDefaults.objectForKey(CalibrationStore::key))
        << "the stored widths were dropped";
    // Five simulated seconds are enough for the recalibration to store widths again.
    loop().fastForwardBy(seconds(5));
    EXPECT_TRUE(services().platform().standardUserDefaults.objectForKey(CalibrationStore::key)) << "and measured again";
}

TEST_F(GeneralPaneTest, AHandSetSpacingShowsCustomUntilResetToDefault) {
    writeSpacingByHand(PropertyValue(6), std::nullopt);
    launchAndOpen();
    QAbstractButton* custom = find<QAbstractButton>("Custom");
    ASSERT_NE(custom, nullptr);
    EXPECT_TRUE(custom->isChecked());
    // Custom only reflects a hand-set value and has no value of its own to write.
    click(custom);
    EXPECT_EQ(globalValue(SystemSpacingStore::spacingKey), PropertyValue(6)) << "choosing Custom does nothing";

    click(find<QAbstractButton>("Reset to Default"));
    EXPECT_EQ(globalValue(SystemSpacingStore::spacingKey), std::nullopt);
    EXPECT_EQ(globalValue(SystemSpacingStore::selectionPaddingKey), std::nullopt);
    EXPECT_FALSE(shows("Custom"));
    EXPECT_TRUE(find<QAbstractButton>("Default")->isChecked());
    EXPECT_FALSE(find<QAbstractButton>("Reset to Default")->isEnabled());
}

TEST_F(GeneralPaneTest, OnlyTheSelectionPaddingSetReadsAsCustom) {
    // Setting either key alone, here only the selection padding, is enough for the pane to read
    // Custom.
    writeSpacingByHand(std::nullopt, PropertyValue(8));
    launchAndOpen();
    ASSERT_NE(find<QAbstractButton>("Custom"), nullptr);
    EXPECT_TRUE(find<QAbstractButton>("Custom")->isChecked());
}

} // namespace

} // namespace barlo::testing
