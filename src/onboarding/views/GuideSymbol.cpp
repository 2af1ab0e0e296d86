/*
 * A fixed-size label showing a template symbol tinted in its colour role, redrawn on each palette
 * change.
 */
#include "onboarding/views/GuideSymbol.h"

#include "platform/qt/SymbolPainter.h"
#include "platform/qt/TemplateTint.h"

#include <QEvent>
#include <QPixmap>

namespace barlo {

GuideSymbol::GuideSymbol(std::string name, double pointSize, GuideColour colour, QWidget* parent)
    : QLabel(parent), name_(std::move(name)), pointSize_(pointSize), colour_(colour) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    applyAppearance();
}

void GuideSymbol::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        applyAppearance();
    }
    QLabel::changeEvent(event);
}

void GuideSymbol::applyAppearance() {
    // When the symbol cannot be rendered, the label keeps its previous pixmap and size.
    if (const auto image = symbolImage({.name = name_, .pointSize = pointSize_, .isTemplate = true})) {
        setPixmap(QPixmap::fromImage(tintedTemplate(*image, guideColour(colour_, *this))));
        // Fixed to the image's size, so layouts neither stretch nor shrink the symbol.
        setFixedSize(image->size());
    }
}

} // namespace barlo
