/*
 * Exercises the feature-tips section of the pane the settings window opens on. A new user sees
 * three tips in a fixed vertical order, each row's Dismiss button stores the tip's name in sorted
 * order, and once none remain the section heading disappears. The tips' action buttons are driven
 * too: Use ⌃⌥⌘M assigns the toggle hotkey unless the simulated hotkey registry holds the
 * combination, Try Search marks search used and opens the panel, and Turn On enables the
 * always-hidden section. The fixture constructor launches Barlo and opens the window, so every
 * test starts on that pane.
 */
#include "platform/qt/SystemStyle.h"
#include "platform/sim/input/SimHotkeyRegistry.h"
#include "search/views/MenuBarSearchPanel.h"
#include "settings/FeatureTipStore.h"
#include "settings/SettingsWindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace barlo::testing {

namespace {

const QString shortcutTip = "Show and hide your icons from the keyboard.";
const QString searchTip = "Find any menu bar icon by name, even a hidden one.";
const QString alwaysHiddenTip = "Keep some icons hidden even when the rest are shown.";
const QString takenMessage = QString::fromUtf8("⌃⌥⌘M is already taken. Choose another in Hotkeys.");

class FeatureTipsPaneTest : public SettingsWindowFixture {
protected:
    FeatureTipsPaneTest() {
        launch();
        open();
    }
    // The tips shown, top to bottom.
    std::vector<QString> tips() {
        // Pairs each found label with its y offset inside the content widget, so sorting puts the
        // tips in on-screen order. Tips that are not shown are left out, so the result can hold
        // fewer than three.
        std::vector<std::pair<int, QString>> found;
        for (const QString& tip : {shortcutTip, searchTip, alwaysHiddenTip}) {
            if (QWidget* label = find(tip)) {
                found.emplace_back(label->mapTo(&content(), QPoint()).y(), tip);
            }
        }
        std::sort(found.begin(), found.end());
        std::vector<QString> out;
        out.reserve(found.size());
        for (const auto& [y, tip] : found) {
            out.push_back(tip);
        }
        return out;
    }
    // The dismiss button on the tip's row.
    QWidget* dismissOf(const QString& tip) {
        // Searches the whole subtree of the tip label's parent for a widget whose accessible name
        // is Dismiss; returns null if there is none.
        QWidget* row = find(tip)->parentWidget();
        for (QWidget* child : row->findChildren<QWidget*>()) {
            if (child->accessibleName() == "Dismiss") {
                return child;
            }
        }
        return nullptr;
    }
    std::vector<std::string> storedDismissals() {
        std::vector<std::string> out;
        for (const PropertyValue& value : services()
                                              .platform()
                                              .standardUserDefaults.arrayForKey(FeatureTipStore::dismissedTipsKey)
                                              .value_or(PropertyArray{})) {
            out.push_back(*value.get<std::string>());
        }
        return out;
    }
};

TEST_F(FeatureTipsPaneTest, ANewUserSeesThreeTipsInOrderAndDismissalsAreStoredSorted) {
    EXPECT_TRUE(shows("Get more from Barlo"));
    EXPECT_EQ(tips(), (std::vector<QString>{shortcutTip, searchTip, alwaysHiddenTip}));
    QWidget* dismiss = dismissOf(searchTip);
    ASSERT_NE(dismiss, nullptr);
    EXPECT_EQ(dismiss->toolTip(), "Dismiss");
    click(dismiss);
    EXPECT_EQ(storedDismissals(), (std::vector<std::string>{"search"}));
    click(dismissOf(shortcutTip));
    EXPECT_EQ(storedDismissals(), (std::vector<std::string>{"search", "toggleShortcut"}));
    EXPECT_EQ(tips(), (std::vector<QString>{alwaysHiddenTip}));
}

TEST_F(FeatureTipsPaneTest, WithNoTipDueTheSectionIsGoneAndDividerComesFirst) {
    for (const QString& tip : {shortcutTip, searchTip, alwaysHiddenTip}) {
        click(dismissOf(tip));
    }
    EXPECT_FALSE(shows("Get more from Barlo"));
    EXPECT_TRUE(shows("Divider"));
}

TEST_F(FeatureTipsPaneTest, ATakenShortcutShowsTheRedMessageAndStoresNothing) {
    // Reserving the combination in the simulated registry makes the Use button's registration
    // attempt fail.
    mac->hotkeys().takeCombination(keyM, 0x1900);
    click(QString::fromUtf8("Use ⌃⌥⌘M"));
    QWidget* message = find(takenMessage);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->palette().color(QPalette::WindowText), SystemStyle::coloursOf(*message).red);
    EXPECT_EQ(preferences().toggleHotkey.get(), std::nullopt);
    EXPECT_FALSE(services().platform().standardUserDefaults.objectForKey("toggleHotkey"));
    // The shortcut tip stays at the top because no hotkey was stored.
    EXPECT_EQ(tips().front(), shortcutTip);
}

TEST_F(FeatureTipsPaneTest, AFreeShortcutBecomesTheToggleHotkeyAndItsTipLeaves) {
    click(QString::fromUtf8("Use ⌃⌥⌘M"));
    ASSERT_TRUE(preferences().toggleHotkey.get());
    EXPECT_EQ(*preferences().toggleHotkey.get(), (Hotkey{.keyCode = keyM, .modifiers = 0x1C0000}));
    const auto holdings = mac->hotkeys().holdings();
    EXPECT_TRUE(std::ranges::any_of(holdings, [](const sim::SimHotkeyRegistry::Holding& holding) {
        // Holding id 1 is the slot the test expects the toggle hotkey to be registered under.
        return holding.id && holding.id->id == 1 && holding.combination.keyCode == keyM;
    })) << "registered as the toggle hotkey";
    EXPECT_EQ(tips(), (std::vector<QString>{searchTip, alwaysHiddenTip}));

    preferences().toggleHotkey.set(std::nullopt);
    EXPECT_EQ(tips().front(), shortcutTip) << "clearing the hotkey brings the tip back";
}

TEST_F(FeatureTipsPaneTest, TrySearchOpensThePanelAndTurnOnAddsTheSecondDivider) {
    click("Try Search");
    EXPECT_TRUE(barlo().featureTips().state().get().searchUsed);
    ASSERT_NE(barlo().searchPanel().panel(), nullptr);
    EXPECT_TRUE(barlo().searchPanel().panel()->isVisible());

    settings().show();
    click("Turn On");
    EXPECT_TRUE(preferences().alwaysHiddenSection.get());
    EXPECT_NE(controller().alwaysHiddenItem(), nullptr);
    // Only the shortcut tip is left, because search was used and the section is now on.
    EXPECT_EQ(tips(), (std::vector<QString>{shortcutTip}));
}

} // namespace

} // namespace barlo::testing
