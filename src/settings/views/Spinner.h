#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QTimer>
#include <QWidget>

namespace barlo {

// The small indeterminate progress indicator: twelve spokes, turning while
// it is on screen.
class Spinner : public QWidget {
public:
    static constexpr int size = 16;
    static constexpr int spokes = 12;

    explicit Spinner(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer turn_;
    int step_ = 0;
};

} // namespace barlo
