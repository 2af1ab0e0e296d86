#pragma once

#include "onboarding/views/OnboardingViewsLibrary.h"

#include "onboarding/WelcomeGuide.h"
#include "platform/Platform.h"
#include "platform/core/Signal.h"
#include "settings/Preferences.h"

#include <QWidget>

#include <vector>

class QPushButton;
class QVBoxLayout;

namespace barlo {

// The welcome window's content: the current step of `guide` above a footer
// with the step counter and the step's buttons, the last of them the
// default (Return). It follows the guide: a new step, access granted on the
// choose step, a hide on the try-it step.
class WelcomeView : public QWidget {
public:
    static constexpr int width = 520;
    static constexpr int margin = 28;
    static constexpr int spacing = 20;
    static constexpr int stepSpacing = 14;
    static constexpr int headingSpacing = 6;
    static constexpr int panelMargin = 14;
    static constexpr int rowSpacing = 10;
    static constexpr int panelTextSpacing = 2;

    WelcomeView(Platform& platform, WelcomeGuide& guide, Preferences& preferences, QWidget* parent = nullptr);

    // "Open Settings" and "Done".
    const Signal<>& settingsRequested() const { return settingsRequested_; }
    const Signal<>& doneRequested() const { return doneRequested_; }
    // After the content changed its size: the window follows it.
    const Signal<>& contentChanged() const { return contentChanged_; }

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showStep();
    QWidget* makeIntro();
    QWidget* makeChoose();
    QWidget* makeManualPanel(QWidget* parent);
    QWidget* makeTryIt();
    QWidget* makeLaunchAtLogin(QWidget* parent);
    QWidget* makeFooter();

    void back() { guide_.goBack(); }
    void forward() { guide_.goForward(); }
    void openSettings() { settingsRequested_.emit(); }
    void done() { doneRequested_.emit(); }

    Platform& platform_;
    WelcomeGuide& guide_;
    Preferences& preferences_;
    QVBoxLayout* column_;
    QWidget* step_ = nullptr;
    QWidget* footer_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    // The phase the try-it step shows.
    TryItPhase shownPhase_ = TryItPhase::shown;
    // What the step on screen follows; renewed with each step.
    std::vector<Subscription> stepObservations_;
    Subscription stepChanges_;
    Signal<> settingsRequested_;
    Signal<> doneRequested_;
    Signal<> contentChanged_;
};

} // namespace barlo
