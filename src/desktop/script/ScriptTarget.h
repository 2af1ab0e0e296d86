#pragma once

#include "desktop/script/ScriptArguments.h"
#include "desktop/script/ScriptSession.h"
#include "platform/Geometry.h"

#include <string>

namespace barlo::script {

// How far from the primary screen's corner a script may point: past every screen there can be.
inline constexpr double farthestCoordinate = 1'000'000;

// What a user command aims at, where it stands now (accessibility space).
struct ScriptTarget {
    std::string name;
    Rect frame;

    Point centre() const { return {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2}; }
};

// Reads a target from the arguments and finds it on the machine:
//   divider | always-hidden-divider | overflow | item BUNDLE ["Title"]
//   menu-title "Name" | empty-menubar | desktop | control "Text" | toast "Text"
//   close-button "Window title" | alert "Text" | at X Y
// A target that does not exist, or stands where nobody could reach it,
// fails the line.
ScriptTarget readTarget(ScriptSession& session, ScriptArguments& args);

} // namespace barlo::script
