#pragma once

#include "onboarding/views/OnboardingViewsLibrary.h"

#include <QColor>

class QWidget;

namespace barlo {

// The colours the guide's texts and symbols take, by role.
enum class GuideColour { primary, secondary, tint, green, orange };

// The role's colour in the appearance `widget` is shown in.
QColor guideColour(GuideColour role, const QWidget& widget);

} // namespace barlo
