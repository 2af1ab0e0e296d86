#pragma once

#include "platform/Image.h"
#include "platform/Windows.h"
#include "platform/sim/SimMacOnly.h"

#include <memory>
#include <string>

namespace barlo::sim {

class SimModalServices;

// An alert that a framework inside a Barlo process puts up in a window of
// its own and leaves there until the user answers it, as the software-update
// framework shows the result of a check.
//
// Rules:
// - Its window is one of the process's windows (it goes when the process
//   ends): titled, so that it can become key, with neither a title nor
//   standard buttons, at the modal-panel level, 260 points wide and as high
//   as its content. `show` centres it and makes it key and front.
// - It shows the application's icon, the message in bold, the informative
//   text and one button, which is the default: a click on it or Return
//   closes the alert.
// - While it exists SimModalServices lists it (see `alertsOnScreen`).
class SimAlert {
public:
    static constexpr double width = 260;
    // NSModalPanelWindowLevel.
    static constexpr int level = 8;

    struct Content {
        std::string messageText;
        std::string informativeText;
        std::string button;
        PlatformImage icon;
    };

    SimAlert(WindowServer& windows, SimModalServices& modal, Content content);
    ~SimAlert();
    SimAlert(const SimAlert&) = delete;
    SimAlert& operator=(const SimAlert&) = delete;

    void show();
    bool isVisible() const { return window_->isVisible(); }
    const Content& content() const { return content_; }
    const Window& window() const { return *window_; }

private:
    SimModalServices& modal_;
    Content content_;
    std::shared_ptr<Window> window_;
};

} // namespace barlo::sim
