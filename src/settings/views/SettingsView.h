#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/core/Signal.h"
#include "settings/SettingsNavigation.h"
#include "settings/views/SettingsContext.h"

#include <QWidget>

class QLabel;
class QScrollArea;

namespace barlo {

// The settings window's content: the sidebar of panes and, beside it, the
// selected pane under its title. A pane is made anew each time it is shown,
// and goes away, with what it runs, when another is chosen or the window
// closes.
class SettingsView : public QWidget {
public:
    static constexpr int width = 720;
    static constexpr int height = 480;
    // The unified title bar and toolbar above the content of both columns.
    static constexpr int toolbarHeight = 52;

    SettingsView(const SettingsContext& context, SettingsNavigation& navigation, QWidget* parent = nullptr);

    // The window comes on screen: the selected pane is made.
    void appear();
    // The window goes away: the pane goes with it.
    void disappear();

    // The About pane's "Show Welcome Guide".
    const Signal<>& welcomeGuideRequested() const { return welcomeGuideRequested_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPane(SettingsPane pane);
    QWidget* makePane(SettingsPane pane);

    SettingsContext context_;
    SettingsNavigation& navigation_;
    QLabel* title_;
    QScrollArea* detail_;
    bool onScreen_ = false;
    Signal<> welcomeGuideRequested_;
    Subscription navigationObservation_;
    Subscription paneObservation_;
};

} // namespace barlo
