#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/Image.h"
#include "settings/views/ColouredText.h"

#include <QLabel>

namespace barlo {

// A system symbol drawn in one of the platform's colours, drawn again in
// the new appearance when the window's changes.
class SymbolLabel : public QLabel {
public:
    SymbolLabel(SymbolImage symbol, ColouredText::Colour colour, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void draw();

    SymbolImage symbol_;
    ColouredText::Colour colour_;
};

} // namespace barlo
