/*
 * Checks that Command-key presses matching an enabled main-menu item are taken by the menu before
 * the focused text field hears them, while other presses still reach the field. The fixture makes
 * a titled, closable key window holding a focused QLineEdit with "ab" typed, and counts
 * Control-carrying presses the field hears. install puts the items under one Edit submenu, and
 * press drains the loop after each key. Each test installs items, presses, then checks the field's
 * text, a counter or window visibility.
 */
#include "InputFixture.h"
#include "support/CaseName.h"
#include "support/KeyCodes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>
#include <string>

namespace barlo::sim {
namespace {

using testing::keyA;
using testing::keyB;
using testing::keyW;
using testing::keyZ;
using testing::PrintTo; // NOLINT(misc-unused-using-decls): GoogleTest finds it by argument-dependent lookup

// Redo's mask and the press every pass case sends; the otherModifiers case shows an item masked
// with command alone does not match it.
constexpr std::uint64_t commandShift = ModifierFlag::command | ModifierFlag::shift;

// Counts the key presses a widget hears that carry Qt's Control (the ⌘ key).
struct CommandKeyCounter : QObject {
    // Returning false lets every event go on to the field, so counting never changes what the
    // field does.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier) != 0) {
            ++heard;
        }
        return false;
    }
    // Stays 0 through the fixture's typing, because "a" and "b" are pressed without modifiers.
    int heard = 0;
};

// Builds an item that works through a selector rather than an action; fields left unnamed keep
// their defaults.
MenuItem editItem(std::string title, std::string selector, std::string key, std::uint64_t mask) {
    return {.title = std::move(title),
            .selector = std::move(selector),
            .keyEquivalent = std::move(key),
            .keyEquivalentModifierMask = mask};
}

// A key window holding a focused text field with "ab" typed into it.
class KeyEquivalentsTest : public InputFixture {
protected:
    // The filter goes on before "ab" is typed, but those plain presses are not counted, so each
    // test starts with heard at 0.
    KeyEquivalentsTest() {
        window = platform().windows.createWindow({{200, 300}, {400, 300}}, WindowStyle::titled | WindowStyle::closable);
        window->makeKeyAndOrderFront();
        field = new QLineEdit(window->contentContainer());
        field->setGeometry(10, 10, 200, 24);
        field->show();
        field->setFocus();
        field->installEventFilter(&counter);
        press(keyA);
        press(keyB);
    }

    // Sets a new main menu whose only item is an Edit submenu holding the given items, in order.
    void install(std::vector<MenuItem> items) {
        auto edit = std::make_shared<Menu>("Edit");
        for (MenuItem& item : items) {
            edit->addItem(std::move(item));
        }
        auto main = std::make_shared<Menu>();
        main->addItem({.title = "Edit", .submenu = edit});
        platform().application.setMainMenu(main);
    }
    void press(std::uint16_t key, std::uint64_t flags = 0) {
        user().pressKey(key, flags);
        // Draining the loop makes each press fully handled before the next press or assertion.
        loop().runUntilIdle();
    }

    std::shared_ptr<Window> window;
    QLineEdit* field = nullptr;
    CommandKeyCounter counter;
};

// Undo empties the field, so the typing is undone, and Redo brings "ab" back; heard staying 0
// shows neither key reached the field.
TEST_F(KeyEquivalentsTest, TheMainMenuPerformsItsKeysThroughTheFocusedField) {
    install({editItem("Undo", "undo:", "z", ModifierFlag::command), editItem("Redo", "redo:", "z", commandShift)});
    press(keyZ, ModifierFlag::command);
    EXPECT_EQ(field->text().toStdString(), "");
    press(keyZ, commandShift);
    EXPECT_EQ(field->text().toStdString(), "ab");
    EXPECT_EQ(counter.heard, 0) << "the menu took the keys before the field";
}

TEST_F(KeyEquivalentsTest, AnItemWithAnActionRunsIt) {
    int runs = 0;
    install({MenuItem{.title = "Run",
                      .action = [&runs] { ++runs; },
                      .keyEquivalent = "b",
                      .keyEquivalentModifierMask = ModifierFlag::command}});
    // The item has an action instead of a selector, and the press runs it exactly once.
    press(keyB, ModifierFlag::command);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(counter.heard, 0);
}

struct PassCase {
    std::string name;
    std::vector<MenuItem> items;
};

class KeysNoItemPerforms : public KeyEquivalentsTest, public ::testing::WithParamInterface<PassCase> {};

// Each case leaves Command-Shift-Z unperformed, so the field hears it exactly once.
TEST_P(KeysNoItemPerforms, GoOnToTheFocusedWidget) {
    install(GetParam().items);
    press(keyZ, commandShift);
    EXPECT_EQ(counter.heard, 1);
}

// The press passes through with no menu, with a different mask or key, with a disabled item, and
// with an item whose selector nobody answers.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeysNoItemPerforms,
    ::testing::Values(PassCase{"noMenu", {}},
                      PassCase{"otherModifiers", {editItem("Undo", "undo:", "z", ModifierFlag::command)}},
                      PassCase{"otherKey", {editItem("Copy", "copy:", "c", commandShift)}},
                      PassCase{"disabledItem",
                               {MenuItem{.title = "Redo",
                                         .selector = "redo:",
                                         .keyEquivalent = "z",
                                         .keyEquivalentModifierMask = commandShift,
                                         .enabled = false}}},
                      PassCase{"nobodyAnswers", {editItem("Frob", "frobnicate:", "z", commandShift)}}),
    testing::CaseName{});

TEST_F(KeyEquivalentsTest, PerformCloseClosesAWindowWithACloseButton) {
    install({editItem("Close", "performClose:", "w", ModifierFlag::command)});
    press(keyW, ModifierFlag::command);
    EXPECT_FALSE(window->isVisible());

    // The second window is titled but not closable, and becoming key makes it the target of the
    // next press.
    const auto plain = platform().windows.createWindow({{200, 300}, {400, 300}}, WindowStyle::titled);
    plain->makeKeyAndOrderFront();
    press(keyW, ModifierFlag::command);
    EXPECT_TRUE(plain->isVisible()) << "without a close button it cannot be closed";
}

} // namespace
} // namespace barlo::sim
