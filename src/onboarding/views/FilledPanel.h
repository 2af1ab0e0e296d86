#pragma once

#include "onboarding/views/OnboardingViewsLibrary.h"

#include "onboarding/views/GuideColour.h"

#include <QWidget>

#include <optional>

namespace barlo {

// A rounded rectangle behind its children: the quaternary label colour at
// half opacity, as the guide's panels have it, or a tint.
class FilledPanel : public QWidget {
public:
    struct Fill {
        double radius = 10;
        // Absent: the quaternary label colour.
        std::optional<GuideColour> colour;
        double opacity = 0.5;
    };

    explicit FilledPanel(QWidget* parent = nullptr) : FilledPanel(Fill{}, parent) {}
    FilledPanel(Fill fill, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fill fill_;
};

} // namespace barlo
