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

    // Raises the visible ones, in the order the application lists its
    // windows, and remembers which window of the application is key.
    static RaisedWindows raise(const WindowServer& windows);
    // Activates Barlo, gives every raised window its level back and makes the
    // window that was key when they were raised key and front again, while
    // it is still visible. Nothing when none was raised.
    void putBack(Application& application) const;

private:
    std::vector<std::pair<std::shared_ptr<Window>, int>> raised_; // with the level each had
    std::shared_ptr<Window> key_;
};

} // namespace barlo
