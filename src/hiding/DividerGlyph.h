#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/StatusBar.h"
#include "settings/DividerStyle.h"

namespace barlo {

// What the controller needs of the glyph at the divider's right end, which
// the hiding engine's views draw: it is shown while the hidden section is,
// in the divider's style.
class DividerGlyph {
public:
    DividerGlyph() = default;
    virtual ~DividerGlyph() = default;
    DividerGlyph(const DividerGlyph&) = delete;
    DividerGlyph& operator=(const DividerGlyph&) = delete;

    // Puts the glyph, hidden, at the right end of the divider's button.
    virtual void attach(StatusBarButton& button) = 0;
    virtual void setStyle(DividerStyle style) = 0;
    virtual void hide() = 0;
    // From transparent to opaque.
    virtual void fadeIn() = 0;
};

} // namespace barlo
