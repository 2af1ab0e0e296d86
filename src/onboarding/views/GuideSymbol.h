#pragma once

#include "onboarding/views/OnboardingViewsLibrary.h"

#include "onboarding/views/GuideColour.h"

#include <QLabel>
#include <string>

namespace barlo {

// A system symbol at a point size in a colour role, tinted again when the
// appearance changes. Decorative: it has no accessibility label.
class GuideSymbol : public QLabel {
public:
    GuideSymbol(std::string name, double pointSize, GuideColour colour, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    std::string name_;
    double pointSize_;
    GuideColour colour_;
};

} // namespace barlo
