#pragma once

#include "moving/MovingLibrary.h"

#include "platform/Application.h"
#include "platform/Windows.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace barlo {

// Barlo's settings and welcome windows, floated for the length of a drag so
// that the drag, which deactivates Barlo, does not bury them.
class RaisedWindows {
public:
    static constexpr std::string_view settingsWindowIdentifier = "com.quillfen.Barlo.settings";
    static constexpr std::string_view welcomeWindowIdentifier = "com.quillfen.Barlo.welcome";

    // Raises the visible ones, in the order the application lists its windows.
    static RaisedWindows raise(const WindowServer& windows);
    // Activates Barlo, makes the first raised window key and front again, and
    // gives every raised window its level back. Nothing when none was raised.
    void putBack(Application& application) const;

private:
    std::vector<std::pair<std::shared_ptr<Window>, int>> raised_; // with the level each had
};

} // namespace barlo
