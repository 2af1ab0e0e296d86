#pragma once

#include "onboarding/views/OnboardingViewsLibrary.h"

#include <QPushButton>

namespace barlo {

// The button Return presses: filled with the accent of the appearance it is
// shown in, its title in the colour that reads on the accent.
class DefaultButton : public QPushButton {
public:
    static constexpr double cornerRadius = 5;

    explicit DefaultButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace barlo
