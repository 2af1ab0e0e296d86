#include "platform/qt/SymbolPainter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace barlo {

namespace {

// A symbol's box, as multiples of the point size, and its drawing in that box.
struct Shape {
    double width;
    double height;
    std::function<void(QPainter&, QRectF box, double stroke)> draw;
};

void chevron(QPainter& painter, double left, double right, QRectF box, double stroke) {
    const double inset = stroke / 2;
    QPainterPath path;
    path.moveTo(left + inset, box.top() + inset);
    path.lineTo(right - inset, box.center().y());
    path.lineTo(left + inset, box.bottom() - inset);
    painter.strokePath(path, QPen(Qt::black, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// An open eye, its pupil, and a stroke across it from the top left.
void eyeSlash(QPainter& painter, QRectF box, double stroke) {
    const QPen pen(Qt::black, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QRectF eye = box.adjusted(stroke, box.height() * 0.2, -stroke, -box.height() * 0.2);
    QPainterPath outline;
    outline.moveTo(eye.left(), eye.center().y());
    outline.quadTo(eye.center().x(), eye.top() - eye.height() / 2, eye.right(), eye.center().y());
    outline.quadTo(eye.center().x(), eye.bottom() + eye.height() / 2, eye.left(), eye.center().y());
    painter.strokePath(outline, pen);
    const double pupil = eye.height() * 0.45;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(eye.center(), pupil / 2, pupil / 2);
    // The slash is cut free of the eye before it is drawn.
    const QLineF slash(box.left() + stroke, box.top() + stroke / 2, box.right() - stroke, box.bottom() - stroke / 2);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(Qt::black, stroke * 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(slash);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen);
    painter.drawLine(slash);
}

const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> known{
        {"chevron.right",
         {0.5, 0.85, [](QPainter& p, QRectF box, double stroke) { chevron(p, box.left(), box.right(), box, stroke); }}},
        {"chevron.right.2",
         {0.85, 0.85,
          [](QPainter& p, QRectF box, double stroke) {
              chevron(p, box.left(), box.center().x() + stroke / 2, box, stroke);
              chevron(p, box.center().x() - stroke / 2, box.right(), box, stroke);
          }}},
        {"line.vertical",
         {0.3, 1.0,
          [](QPainter& p, QRectF box, double stroke) {
              p.fillRect(QRectF(box.center().x() - stroke / 2, box.top(), stroke, box.height()), Qt::black);
          }}},
        {"eye.slash", {1.2, 0.95, eyeSlash}},
        {"magnifyingglass",
         {1.0, 1.0,
          [](QPainter& p, QRectF box, double stroke) {
              const double lens = box.width() * 0.68;
              const QRectF glass(box.left() + stroke / 2, box.top() + stroke / 2, lens - stroke, lens - stroke);
              p.setPen(QPen(Qt::black, stroke, Qt::SolidLine, Qt::RoundCap));
              p.setBrush(Qt::NoBrush);
              p.drawEllipse(glass);
              const double start = glass.center().x() + glass.width() / 2 * 0.7071;
              p.drawLine(QPointF(start, start - box.left() + box.top()),
                         QPointF(box.right() - stroke / 2, box.bottom() - stroke / 2));
          }}},
        {"circle.fill",
         {1.0, 1.0,
          [](QPainter& p, QRectF box, double) {
              p.setPen(Qt::NoPen);
              p.setBrush(Qt::black);
              p.drawEllipse(box);
          }}},
    };
    return known;
}

double strokeWidth(const SymbolImage& symbol) {
    // Heavier weights draw thicker strokes, from ultra light to black.
    const double perWeight = 0.012 * static_cast<double>(symbol.weight);
    return symbol.pointSize * (0.07 + perWeight);
}

} // namespace

std::optional<QImage> symbolImage(const SymbolImage& symbol) {
    const auto found = shapes().find(symbol.name);
    if (found == shapes().end() || symbol.pointSize <= 0) {
        return std::nullopt;
    }
    const Shape& shape = found->second;
    const int width = static_cast<int>(std::ceil(shape.width * symbol.pointSize));
    const int height = static_cast<int>(std::ceil(shape.height * symbol.pointSize));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    shape.draw(painter, QRectF(0, 0, width, height), strokeWidth(symbol));
    return image;
}

} // namespace barlo
