/*
 * Turns a platform image into a QImage: pixel images convert directly, symbols are rendered and,
 * when marked template, tinted in the label colour.
 */
#include "desktop/painter/PlatformImageDrawing.h"

#include "platform/qt/PixelImageConversion.h"
#include "platform/qt/SymbolPainter.h"
#include "platform/qt/TemplateTint.h"

namespace barlo::desktop {

QImage drawnImage(const PlatformImage& image, const QColor& label) {
    if (const auto* pixels = std::get_if<PixelImage>(&image)) {
        return toQImage(*pixels);
    }
    const auto& symbol = std::get<SymbolImage>(image);
    std::optional<QImage> drawn = symbolImage(symbol);
    if (!drawn) {
        return {};
    }
    return symbol.isTemplate ? tintedTemplate(*drawn, label) : *drawn;
}

} // namespace barlo::desktop
