#pragma once

#include "desktop/script/ScriptSession.h"

#include <optional>
#include <string>

namespace barlo::soak {

// What must hold after every step of a soak, whatever came before.
// `settled` is true when the step let enough time pass for a collapse to end.
// Gives the first broken rule, in words.
std::optional<std::string> brokenInvariant(script::ScriptSession& session, bool settled);

// After the last Barlo process quit and every background answer it awaited
// has arrived: no task of it is left.
std::optional<std::string> tasksLeftAfterQuit(script::ScriptSession& session);

} // namespace barlo::soak
