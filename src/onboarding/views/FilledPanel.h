#pragma once

#include "onboarding/views/OnboardingViewsLibrary.h"

#include <QWidget>

namespace barlo {

// A rounded rectangle behind its children: the quaternary label colour at
// half opacity, as the guide's panels have it.
class FilledPanel : public QWidget {
public:
    static constexpr double radius = 10;
    static constexpr double opacity = 0.5;

    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace barlo
