#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QPushButton>

namespace barlo {

// A button drawn as a link: text in the accent of the appearance it is
// shown in, without a bezel.
class LinkButton : public QPushButton {
public:
    explicit LinkButton(const QString& text, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();
};

} // namespace barlo
