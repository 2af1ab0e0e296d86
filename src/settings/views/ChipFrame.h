#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QWidget>

namespace barlo {

// The rounded outline of an item's chip, on the window's background or on
// nothing.
class ChipFrame : public QWidget {
public:
    static constexpr double cornerRadius = 8;

    explicit ChipFrame(bool filled, QWidget* parent = nullptr) : QWidget(parent), filled_(filled) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool filled_;
};

} // namespace barlo
