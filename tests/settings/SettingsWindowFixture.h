#pragma once

#include "app/AppDelegate.h"
#include "hiding/MenuBarController.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/windows/SimWindow.h"
#include "settings/views/SettingsWindowController.h"
#include "support/KeyCodes.h"
#include "support/RanBefore.h"
#include "support/SimMacFixture.h"
#include "support/WidgetText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barlo::testing {

// Barlo launched on the bare machine, where it ran before; the settings window is opened the way
// the divider menu opens it. Controls are found by their words, as a person
// finds them, and clicked through the machine's input.
class SettingsWindowFixture : public SimMacFixture {
protected:
    explicit SettingsWindowFixture(bool trusted = true) {
        sim::installBarePreset(*mac);
        mac->accessibility().setTrusted(trusted);
        markBarloRanBefore(*mac);
    }

    void launch() {
        running.launch(*mac);
        loop().fastForwardBy(seconds(5));
    }
    void open() {
        controller().openSettings();
        loop().runUntilIdle();
    }

    MenuBarController& controller() { return *barlo().appDelegate().menuBarController(); }
    SettingsWindowController& settings() { return barlo().settingsWindow(); }
    sim::SimWindow& window() { return dynamic_cast<sim::SimWindow&>(settings().window()); }
    QWidget& content() { return *window().contentContainer(); }
    Preferences& preferences() { return barlo().preferences(); }

    // The visible widget of type T whose text or accessible name is `words`.
    template <class T = QWidget>
    T* find(const QString& words) {
        for (T* widget : content().findChildren<T*>()) {
            if (widget->isVisibleTo(&content()) && (widget->accessibleName() == words || textOf(*widget) == words)) {
                return widget;
            }
        }
        return nullptr;
    }
    bool shows(const QString& words) { return find(words) != nullptr; }

    // Clicks the middle of the widget, scrolled into view first.
    void click(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            if (auto* scrollArea = qobject_cast<QScrollArea*>(ancestor)) {
                scrollArea->ensureWidgetVisible(widget);
            }
        }
        clickAt(widget->mapTo(&content(), widget->rect().center()));
    }
    void click(const QString& words) { click(find(words)); }
    void clickAt(QPoint point) {
        const Point onScreen = window().convertPointToScreen({double(point.x()) + 0.5, double(point.y()) + 0.5});
        mac->user().click(mac->screens().flipped(onScreen));
        loop().runUntilIdle();
    }
    // Chooses a pane in the sidebar.
    void choosePane(const QString& title) {
        for (QAbstractItemView* list : content().findChildren<QAbstractItemView*>()) {
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                if (index.data().toString() == title) {
                    clickAt(list->viewport()->mapTo(&content(), list->visualRect(index).center()));
                    return;
                }
            }
        }
        FAIL() << "no pane " << title.toStdString();
    }
};

} // namespace barlo::testing
