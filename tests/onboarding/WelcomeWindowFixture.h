#pragma once

#include "app/AppDelegate.h"
#include "hiding/MenuBarController.h"
#include "onboarding/views/WelcomeWindowController.h"
#include "platform/InputEvent.h"
#include "platform/sim/menubar/SimStatusItem.h"
#include "platform/sim/presets/BarePreset.h"
#include "platform/sim/windows/SimWindow.h"
#include "settings/views/SettingsWindowController.h"
#include "support/KeyCodes.h"
#include "support/SimMacFixture.h"
#include "support/WidgetText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <algorithm>

namespace barlo::testing {

// A fresh installation on the bare machine: Barlo launched through its entry
// shows the guide, and the test uses it as a person does, through the
// machine's mouse and keyboard. Controls are found by their words.
class WelcomeWindowFixture : public SimMacFixture {
protected:
    explicit WelcomeWindowFixture(bool trusted = true) {
        sim::installBarePreset(*mac);
        mac->accessibility().setTrusted(trusted);
    }

    // Barlo starts and its first collapse settles.
    void launch() {
        running.launch(*mac);
        loop().fastForwardBy(seconds(5));
    }

    MenuBarController& controller() { return *barlo().appDelegate().menuBarController(); }
    sim::SimWindow& window() { return dynamic_cast<sim::SimWindow&>(barlo().welcomeWindow().window()); }
    QWidget& content() { return *window().contentContainer(); }

    // The window server lists the guide exactly while it is on screen.
    bool listed() {
        const auto& windows = mac->windowServer().orderedWindows();
        return std::ranges::any_of(windows, [](const sim::SimWindow* shown) {
            return shown->identifier() == WelcomeWindowController::identifier;
        });
    }

    // In the guide unless another of Barlo's windows is given.
    template <class T = QWidget>
    T* find(const QString& words, sim::SimWindow* in = nullptr) {
        QWidget& host = *(in ? in : &window())->contentContainer();
        for (T* widget : host.findChildren<T*>()) {
            if (widget->isVisibleTo(&host) && (widget->accessibleName() == words || textOf(*widget) == words)) {
                return widget;
            }
        }
        return nullptr;
    }
    bool shows(const QString& words) { return find(words) != nullptr; }

    void click(const QString& words, sim::SimWindow* in = nullptr) {
        sim::SimWindow& host = in ? *in : window();
        QWidget* widget = find(words, &host);
        ASSERT_NE(widget, nullptr) << words.toStdString();
        for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            if (auto* scrollArea = qobject_cast<QScrollArea*>(ancestor)) {
                scrollArea->ensureWidgetVisible(widget);
            }
        }
        const QPoint point = widget->mapTo(host.contentContainer(), widget->rect().center());
        const Point onScreen = host.convertPointToScreen({double(point.x()) + 0.5, double(point.y()) + 0.5});
        mac->user().click(mac->screens().flipped(onScreen));
        loop().runUntilIdle();
    }
    void press(std::uint16_t keyCode, std::uint64_t flags = 0) {
        mac->user().pressKey(keyCode, flags);
        loop().runUntilIdle();
    }
    // The About pane's "Show Welcome Guide", as the user reaches it.
    void reopenFromAbout() {
        controller().openSettings();
        barlo().settingsWindow().show(SettingsPane::about);
        loop().runUntilIdle();
        click("Show Welcome Guide", &dynamic_cast<sim::SimWindow&>(barlo().settingsWindow().window()));
    }
    // The user clicks Barlo's divider, which shows or hides the icons.
    void clickDivider() {
        const int divider = dynamic_cast<sim::SimStatusItem&>(controller().separatorItem()).id();
        const Rect frame = mac->menuBar().statusArea().placement(divider)->frame;
        mac->user().click({frame.maxX() - 4, frame.midY()});
        loop().fastForwardBy(seconds(1));
    }
};

} // namespace barlo::testing
