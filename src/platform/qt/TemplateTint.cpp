#include "platform/qt/TemplateTint.h"

#include <QPainter>

namespace barlo {

QImage tintedTemplate(const QImage& image, const QColor& colour) {
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&tinted);
    // Source-in keeps the colour only where the image is, at the image's alpha.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), colour);
    return tinted;
}

} // namespace barlo
