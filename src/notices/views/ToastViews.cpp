#include "notices/views/ToastViews.h"

#include "notices/views/ToastView.h"

#include <QLayout>
#include <QVBoxLayout>

namespace barlo {

Size ToastViews::showIn(Window& panel, const Toast& toast, WeakPtr<ToastPresenter> presenter) {
    QWidget* container = panel.contentContainer();
    auto* layout = qobject_cast<QVBoxLayout*>(container->layout());
    if (!layout) {
        layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        // The panel's frame is the presenter's to set.
        layout->setSizeConstraint(QLayout::SetNoConstraint);
    }
    // The previous toast's view goes: the panel shows this toast's.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto* view = new ToastView(toast, std::move(presenter), container);
    layout->addWidget(view);
    view->show();
    const int height = view->heightForWidth(ToastView::width);
    return {static_cast<double>(ToastView::width),
            static_cast<double>(height > 0 ? height : view->sizeHint().height())};
}

} // namespace barlo
