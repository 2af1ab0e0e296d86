#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/core/Signal.h"
#include "settings/StoredProperty.h"

#include <QWidget>

class QLabel;
class QSlider;

namespace barlo {

// "After" and a slider over the rehide delay, 1 to 60 seconds, with the
// delay in whole seconds beside it. The slider moves smoothly; what it
// writes is rounded to whole seconds.
class RehideDelayRow : public QWidget {
public:
    static constexpr int minimumSeconds = 1;
    static constexpr int maximumSeconds = 60;
    // The slider's steps per second: it moves smoothly between whole seconds.
    static constexpr int stepsPerSecond = 10;
    static constexpr int valueWidth = 36;

    RehideDelayRow(StoredProperty<double>& delay, QWidget* parent = nullptr);

private:
    void showDelay(double seconds);

    StoredProperty<double>& delay_;
    QSlider* slider_;
    QLabel* value_;
    Subscription observation_;
};

} // namespace barlo
