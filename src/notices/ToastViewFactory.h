#pragma once

#include "notices/NoticesLibrary.h"

#include "notices/Toast.h"
#include "platform/Geometry.h"
#include "platform/Windows.h"
#include "platform/core/WeakPtr.h"

namespace barlo {

class ToastPresenter;

// Draws toasts: the views library implements it, since the presenter's
// logic knows no widgets.
class ToastViewFactory {
public:
    virtual ~ToastViewFactory() = default;
    // Makes `toast`'s view the panel's whole content, in place of the
    // previous toast's, and returns its fitting size. The view tells
    // `presenter` of its button, close control and hover, with the toast's id.
    virtual Size showIn(Window& panel, const Toast& toast, WeakPtr<ToastPresenter> presenter) = 0;
};

} // namespace barlo
