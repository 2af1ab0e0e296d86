#pragma once

#include "hiding/HidingLibrary.h"

#include "platform/Platform.h"
#include "platform/core/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace barlo {

// The plain-text report a user sends along with a problem: versions, the
// accessibility permission, the screens, the divider, hit tests across the
// menu bar and every status item as accessibility reports it. One line each,
// every line ending with a line feed.
//
// Reads everything but the other applications' items at once, then waits
// while those are read. Holds the separator weakly: nothing when it is gone
// before the report is done.
Task<std::optional<std::string>> diagnosticsReport(Platform* platform, std::weak_ptr<StatusItem> separator,
                                                   AXUIElement ownApplicationElement);

} // namespace barlo
