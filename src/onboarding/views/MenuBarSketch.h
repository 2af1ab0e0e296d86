#pragma once

#include "onboarding/views/OnboardingViewsLibrary.h"

#include "settings/DividerStyle.h"

#include <QLabel>

namespace barlo {

// A drawing of a menu bar: four icons left of Barlo's divider, marked
// hidden, and the usual system icons and clock right of it. One picture for
// accessibility, named by what it shows; its parts are not elements.
class MenuBarSketch : public QLabel {
public:
    static constexpr const char* accessibilityLabel =
        "A menu bar with four icons left of Barlo’s divider marked hidden, and Wi-Fi, battery, search and the "
        "clock to its right.";
    static constexpr int spacing = 14;
    static constexpr int topMargin = 10;
    // Room for the caption under the hidden group.
    static constexpr int bottomMargin = 24;
    static constexpr int groupSpacing = 12;
    static constexpr int captionOffset = 18;

    explicit MenuBarSketch(DividerStyle style, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DividerStyle style_;
};

} // namespace barlo
