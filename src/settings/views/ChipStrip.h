#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QScrollArea>

namespace barlo {

// A strip of chips that scrolls sideways. It is as tall as its content, and
// its scroll bar shows only when the chips do not fit: the machine has no
// scroll wheel to reach them otherwise.
class ChipStrip : public QScrollArea {
public:
    explicit ChipStrip(int minimumHeight, QWidget* parent = nullptr);

    // The strip takes the content; the previous one goes once the event
    // that asked for it has ended.
    void setContent(QWidget* content);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();

    int minimumHeight_;
};

} // namespace barlo
