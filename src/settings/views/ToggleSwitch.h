#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QAbstractButton>

namespace barlo {

// A form row with its label on the left and a switch on the right; a click
// anywhere on the row flips it.
class ToggleSwitch : public QAbstractButton {
public:
    static constexpr int switchWidth = 26;
    static constexpr int switchHeight = 15;

    explicit ToggleSwitch(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect labelRect(int width) const;
};

} // namespace barlo
