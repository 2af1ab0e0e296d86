#pragma once

#include "hiding/views/HidingViewsLibrary.h"

#include "hiding/DividerGlyph.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/core/WeakPtr.h"

#include <QWidget>

namespace barlo {

// The glyph at the right end of the divider while the hidden section is
// shown: the style's symbol in the label colour of the menu bar (the host's
// window-text colour). It never takes the mouse: clicks go to the button.
class DividerGlyphView final : public QWidget, public DividerGlyph {
public:
    static constexpr Duration fadeInDuration = seconds(0.12);

    // Drawn in the style the controller gives it.
    explicit DividerGlyphView(RunLoop& loop);
    ~DividerGlyphView() override;

    DividerStyle style() const { return style_; }
    double alphaValue() const { return alpha_; }

    void attach(StatusBarButton& button) override;
    void setStyle(DividerStyle style) override;
    void hide() override { QWidget::hide(); }
    // Over fadeInDuration.
    void fadeIn() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The button's resizes keep the glyph at its right end.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Covers the right-hand dividerLength points of the button, full height.
    void layout();
    static Task<> fade(WeakPtr<DividerGlyphView> view, MonotonicInstant start);
    void setAlphaValue(double alpha);

    DividerStyle style_ = DividerStyle::doubleChevron;
    RunLoop& loop_;
    double alpha_ = 1.0;
    TaskHandle fade_;
    WeakPtrFactory<DividerGlyphView> weak_{this};
};

} // namespace barlo
