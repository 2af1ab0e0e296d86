#pragma once

#include "notices/ToastPresenter.h"
#include "platform/Platform.h"

namespace barlo::testing {

// The toasts' panel among Barlo's windows; null before the first toast.
inline Window* toastWindow(Platform& platform) {
    for (const auto& window : platform.windows.windows()) {
        if (window->identifier() == ToastPresenter::panelIdentifier) {
            return window.get();
        }
    }
    return nullptr;
}

} // namespace barlo::testing
