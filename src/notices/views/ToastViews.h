#pragma once

#include "notices/views/NoticesViewsLibrary.h"

#include "notices/ToastViewFactory.h"

namespace barlo {

// Puts each toast's ToastView into the presenter's panel.
class ToastViews final : public ToastViewFactory {
public:
    Size showIn(Window& panel, const Toast& toast, WeakPtr<ToastPresenter> presenter) override;
};

} // namespace barlo
