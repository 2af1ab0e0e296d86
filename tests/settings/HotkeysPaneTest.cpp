/*
 * Drives the Hotkeys pane, which holds a toggle recorder followed by a search recorder. With no
 * shortcut stored, each recorder offers a Use suggestion, and Record listens for key presses from
 * the simulated user. Clear removes the stored hotkey and any message, and a taken combination
 * shows a red message without storing anything. The last test builds a ShortcutRecorder directly
 * on the toggle preference to check that recording the slot's own combination again counts as
 * unchanged.
 */
#include "platform/qt/SystemStyle.h"
#include "settings/SettingsWindowFixture.h"
#include "settings/panes/ShortcutRecorder.h"
#include "settings/views/ShortcutField.h"
#include "support/KeyCodes.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace barlo::testing {

namespace {

// Built from named flags so that the expected hotkey and the field text ⇧⌘K agree.
constexpr std::uint64_t shiftCommand = ModifierFlag::shift | ModifierFlag::command;
constexpr Hotkey controlOptionCommandM{.keyCode = keyM, .modifiers = 0x1C0000};
const QString recorderTakenMessage =
    QString::fromUtf8("⌃⌥⌘M is already taken by another app or macOS. Try a different shortcut.");

// The Hotkeys pane of a Barlo without hotkeys; the toggle recorder's
// controls come first in the pane.
class HotkeysPaneTest : public SettingsWindowFixture {
protected:
    HotkeysPaneTest() {
        launch();
        open();
        choosePane("Hotkeys");
    }
    // The first visible field: the toggle recorder's.
    ShortcutField* toggleField() {
        // Returns the first ShortcutField in findChildren order, which the tests take to be the
        // toggle recorder's; returns null if there is none.
        for (QWidget* widget : content().findChildren<QWidget*>()) {
            if (auto* field = dynamic_cast<ShortcutField*>(widget)) {
                return field;
            }
        }
        return nullptr;
    }
    QString fieldText() { return toggleField()->text(); }
    QPushButton* button(const QString& text) { return find<QPushButton>(text); }
    // Runs the loop until idle after the key event, so the recorder has handled it before the test
    // reads the field or the preferences.
    void press(std::uint16_t keyCode, std::uint64_t flags = 0) {
        mac->user().pressKey(keyCode, flags);
        loop().runUntilIdle();
    }
};

TEST_F(HotkeysPaneTest, WithoutAShortcutTheRowOffersTheSuggestionAndUseStoresIt) {
    EXPECT_EQ(fieldText(), "None");
    ASSERT_NE(button(QString::fromUtf8("Use ⌃⌥⌘M")), nullptr);
    EXPECT_TRUE(shows(QString::fromUtf8("Use ⌃⌥⌘F"))) << "the search recorder's own suggestion";
    // Clear is disabled while nothing is stored.
    EXPECT_FALSE(button("Clear")->isEnabled());

    click(QString::fromUtf8("Use ⌃⌥⌘M"));
    EXPECT_EQ(preferences().toggleHotkey.get(), controlOptionCommandM);
    EXPECT_EQ(fieldText(), QString::fromUtf8("⌃⌥⌘M"));
    EXPECT_FALSE(shows(QString::fromUtf8("Use ⌃⌥⌘M"))) << "offered only while there is none";
    EXPECT_TRUE(button("Clear")->isEnabled());
}

TEST_F(HotkeysPaneTest, ATakenSuggestionShowsTheRedMessageAndStoresNothing) {
    // Reserving the combination in the simulated registry makes the suggestion's registration
    // fail.
    mac->hotkeys().takeCombination(keyM, 0x1900);
    click(QString::fromUtf8("Use ⌃⌥⌘M"));
    QWidget* message = find(recorderTakenMessage);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->palette().color(QPalette::WindowText), SystemStyle::coloursOf(*message).red);
    EXPECT_EQ(preferences().toggleHotkey.get(), std::nullopt);
    EXPECT_FALSE(services().platform().standardUserDefaults.objectForKey("toggleHotkey"));
}

TEST_F(HotkeysPaneTest, RecordingWaitsForAModifierEscapeCancelsAndShiftCommandKIsStored) {
    click("Record");
    EXPECT_EQ(fieldText(), QString::fromUtf8("Press a shortcut…"));
    EXPECT_TRUE(shows("Cancel"));
    EXPECT_FALSE(shows(QString::fromUtf8("Use ⌃⌥⌘M"))) << "no suggestion while recording";
    press(keyA);
    // A key without modifiers keeps the recording going; Escape then cancels without storing.
    EXPECT_EQ(fieldText(), QString::fromUtf8("Press a shortcut…")) << "a bare letter is no shortcut";
    press(keyEscape);
    EXPECT_EQ(fieldText(), "None");
    EXPECT_EQ(preferences().toggleHotkey.get(), std::nullopt);

    click("Record");
    press(keyK, shiftCommand);
    EXPECT_EQ(preferences().toggleHotkey.get(), (Hotkey{.keyCode = keyK, .modifiers = shiftCommand}));
    EXPECT_EQ(fieldText(), QString::fromUtf8("⇧⌘K"));
    EXPECT_TRUE(shows("Record"));
}

TEST_F(HotkeysPaneTest, ClearRemovesTheShortcutAndTheMessage) {
    mac->hotkeys().takeCombination(keyM, 0x1900);
    click(QString::fromUtf8("Use ⌃⌥⌘M"));
    // Set elsewhere (the divider menu's tips): the message stays until the next apply or clear.
    preferences().toggleHotkey.set(Hotkey{.keyCode = keyK, .modifiers = shiftCommand});
    // The message from the failed Use outlives the outside change to the preference.
    ASSERT_TRUE(shows(recorderTakenMessage));
    click("Clear");
    EXPECT_EQ(preferences().toggleHotkey.get(), std::nullopt);
    EXPECT_FALSE(services().platform().standardUserDefaults.objectForKey("toggleHotkey"));
    EXPECT_FALSE(shows(recorderTakenMessage));
    EXPECT_EQ(fieldText(), "None");
}

TEST_F(HotkeysPaneTest, LeavingThePaneWhileRecordingStopsListening) {
    click("Record");
    choosePane("General");
    // Leaving the pane stopped the recording, so this shortcut must not reach the toggle
    // preference.
    press(keyK, shiftCommand);
    EXPECT_EQ(preferences().toggleHotkey.get(), std::nullopt);
}

TEST_F(HotkeysPaneTest, StartingOneRecorderStopsTheOther) {
    click("Record");
    click("Record"); // the search recorder's: the toggle recorder's now reads "Cancel"
    EXPECT_EQ(fieldText(), "None") << "the toggle recorder stopped";
    // The shortcut goes to the search recorder, the one started last.
    press(keyK, shiftCommand);
    EXPECT_EQ(preferences().toggleHotkey.get(), std::nullopt);
    EXPECT_EQ(preferences().searchHotkey.get(), (Hotkey{.keyCode = keyK, .modifiers = shiftCommand}));
}

// The slot's own hotkey is registered by Barlo, so the availability probe
// fails for it: the same combination, whatever other bits its event
// carries, must count as unchanged rather than taken.
TEST_F(HotkeysPaneTest, RecordingTheSlotsOwnCombinationAgainChangesNothingAndClearsTheMessage) {
    struct Case {
        std::uint64_t stored;
        std::uint64_t recorded;
    };
    // The three cases cover the same combination recorded exactly, recorded with an extra
    // caps-lock bit on the event, and stored with an extra function bit. Each must leave the
    // stored hotkey as it was.
    for (const Case& sample : {Case{0x1C0000, 0x1C0000}, Case{0x1C0000, 0x1C0000 | ModifierFlag::capsLock},
                               Case{0x1C0000 | ModifierFlag::function, 0x1C0000}}) {
        SCOPED_TRACE(sample.recorded);
        const Hotkey stored{.keyCode = keyM, .modifiers = sample.stored};
        preferences().toggleHotkey.set(stored);
        // Lets the new preference settle before the recorder is built on it.
        loop().runUntilIdle();
        ShortcutRecorder recorder(services().platform(), preferences().toggleHotkey, controlOptionCommandM);
        // Recording keyK with no modifiers fails and leaves a message, which the next apply must
        // clear.
        recorder.apply(keyK, 0);
        ASSERT_TRUE(recorder.failure().get()) << "a message to clear";
        recorder.apply(keyM, sample.recorded);
        EXPECT_EQ(recorder.failure().get(), std::nullopt);
        EXPECT_EQ(preferences().toggleHotkey.get(), stored);
    }
}

} // namespace

} // namespace barlo::testing
