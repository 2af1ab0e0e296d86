#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QMargins>
#include <QScrollArea>

namespace barlo {

// A strip of chips that scrolls sideways. Its chips stand inside its
// margins and are cut off there, so that whatever the strip stands on keeps
// its edges however far they scroll. It is as tall as its content, and its
// scroll bar shows, below the chips' area, only when the chips do not fit:
// the machine has no scroll wheel to reach them otherwise.
class ChipStrip : public QScrollArea {
public:
    // Between the scroll bar and the chips' area above it.
    static constexpr int scrollBarGap = 4;

    ChipStrip(QMargins margins, int minimumHeight, QWidget* parent = nullptr);

    // The strip takes the content; the previous one goes once the event
    // that asked for it has ended.
    void setContent(QWidget* content);
    // The chips' area with its margins: the whole strip but its scroll bar
    // and the gap above it. At least the minimum height.
    QRect chipArea() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();

    QMargins margins_;
    int minimumHeight_;
    // The scroll bar and its gap, when the chips do not fit.
    int belowChipArea_ = 0;
};

} // namespace barlo
