#pragma once

#include "notices/views/NoticesViewsLibrary.h"

#include "notices/Toast.h"
#include "notices/ToastPresenter.h"
#include "platform/core/WeakPtr.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace barlo {

// One toast: its app's icon, the title over the detail, its button and a
// close control, on a rounded background. Tells the presenter of its
// button, its close control and the pointer entering and leaving it.
class ToastView final : public QWidget {
public:
    static constexpr int width = 320;
    static constexpr int padding = 12;
    static constexpr int spacing = 10;
    static constexpr int textSpacing = 2;
    static constexpr int iconSize = 28;
    static constexpr double cornerRadius = 14;
    static constexpr const char* closeLabel = "Dismiss";

    ToastView(const Toast& toast, WeakPtr<ToastPresenter> presenter, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QWidget* makeTexts(const Toast& toast);
    QToolButton* makeCloseButton();
    void applyAppearance();

    Toast::ID id_;
    WeakPtr<ToastPresenter> presenter_;
    QLabel* detail_ = nullptr;
    QToolButton* close_ = nullptr;
};

} // namespace barlo
