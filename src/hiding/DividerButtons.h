#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/InputEvent.h"
#include "platform/StatusBar.h"

namespace barlo {

// Both dividers' buttons send their action on left and right mouse up.
constexpr EventMask dividerActionMask = eventMask(EventType::leftMouseUp) | eventMask(EventType::rightMouseUp);

// What the two dividers' buttons tell the user and VoiceOver. The
// accessibility titles also identify the dividers to Barlo itself.
void describeDividerButton(StatusBarButton& button);
void describeAlwaysHiddenButton(StatusBarButton& button);

} // namespace barlo
