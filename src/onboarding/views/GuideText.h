#pragma once

#include "onboarding/views/OnboardingViewsLibrary.h"

#include "onboarding/views/GuideColour.h"

#include <QLabel>

namespace barlo {

// A text of the guide in one font and colour role, wrapped to the width it
// is given; it takes its colour again when the appearance changes.
class GuideText : public QLabel {
public:
    GuideText(const QString& text, const QFont& font, GuideColour colour, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    GuideColour colour_;
};

} // namespace barlo
