#pragma once

#include "app/AppLibrary.h"

#include <optional>
#include <string_view>

namespace barlo {

// One command that other software sends: through a barlo:// URL or a
// shortcut action.
enum class AutomationAction { show, hide, toggle, showAll, search, settings };

// barlo://HOST, scheme and host compared without regard to case; the host is
// taken as written (percent escapes are not decoded) and nothing else of the
// URL counts. Nothing when the URL is no command.
std::optional<AutomationAction> automationActionFromURL(std::string_view url);

} // namespace barlo
