#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/core/RunLoop.h"
#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/core/WeakPtr.h"
#include "settings/DividerStyle.h"

#include <QWidget>

namespace barlo {

// The glyph at the right end of the divider while the hidden section is
// shown: the style's symbol in the label colour of the menu bar (the host's
// window-text colour). It never takes the mouse: clicks go to the button.
class DividerGlyphView final : public QWidget {
public:
    static constexpr Duration fadeInDuration = seconds(0.12);

    DividerGlyphView(DividerStyle style, RunLoop& loop);
    ~DividerGlyphView() override;

    DividerStyle style() const { return style_; }
    void setStyle(DividerStyle style) { style_ = style; }

    // Covers the right-hand dividerLength points of the button, full height.
    void layout();
    // From transparent to opaque over fadeInDuration.
    void fadeIn();
    double alphaValue() const { return alpha_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The button's resizes keep the glyph at its right end.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static Task<> fade(WeakPtr<DividerGlyphView> view, MonotonicInstant start);
    void setAlphaValue(double alpha);

    DividerStyle style_;
    RunLoop& loop_;
    double alpha_ = 1.0;
    TaskHandle fade_;
    WeakPtrFactory<DividerGlyphView> weak_{this};
};

} // namespace barlo
