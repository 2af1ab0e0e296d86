/*
 * Renders a symbol image tinted with the selected SystemColours member into the label's pixmap,
 * fixed at the image's own size. A palette change redraws it, so the tint follows the window's
 * appearance.
 */
#include "settings/views/SymbolLabel.h"

#include "platform/qt/SymbolPainter.h"
#include "platform/qt/TemplateTint.h"

#include <QEvent>
#include <QPixmap>

namespace barlo {

SymbolLabel::SymbolLabel(SymbolImage symbol, ColouredText::Colour colour, QWidget* parent)
    : QLabel(parent), symbol_(std::move(symbol)), colour_(colour) {
    setAccessibleName(QString::fromStdString(symbol_.accessibilityDescription));
    draw();
}

void SymbolLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        draw();
    }
    QLabel::changeEvent(event);
}

void SymbolLabel::draw() {
    // When symbolImage yields nothing, the label keeps its previous pixmap and size.
    if (const auto image = symbolImage(symbol_)) {
        setPixmap(QPixmap::fromImage(tintedTemplate(*image, SystemStyle::coloursOf(*this).*colour_)));
        setFixedSize(image->size());
    }
}

} // namespace barlo
