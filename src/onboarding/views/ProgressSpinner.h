#pragma once

#include "onboarding/views/OnboardingViewsLibrary.h"

#include <QWidget>

namespace barlo {

// The small indeterminate progress indicator: a ring of ticks, the
// brightest one going round.
class ProgressSpinner : public QWidget {
public:
    static constexpr int size = 16;
    static constexpr int ticks = 8;
    static constexpr int stepMilliseconds = 100;

    explicit ProgressSpinner(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int step_ = 0;
};

} // namespace barlo
