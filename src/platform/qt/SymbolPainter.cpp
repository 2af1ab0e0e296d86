/*
 * Draws named vector symbols into transparent ARGB images. A table built once maps each known name
 * to a box size, in multiples of the point size, and a drawing function. symbolImage looks the
 * name up, makes an image of the box size rounded up to whole pixels, and hands the drawing
 * function that whole image as its box, with a stroke width that grows with the weight. The
 * drawing functions paint in black, and some cut holes with the Clear composition mode, which
 * relies on the image starting transparent.
 */
#include "platform/qt/SymbolPainter.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace barlo {

namespace {

// A symbol's box, as multiples of the point size, and its drawing in that box.
struct Shape {
    // The image width is ceil(width × point size), so 0.5 at 17 points gives 9 pixels.
    double width;
    double height;
    // Receives the whole image as its box and the width from strokeWidth. It may leave the
    // painter's pen, brush or mode changed, because each painter in symbolImage draws a single
    // symbol and is then destroyed.
    std::function<void(QPainter&, QRectF box, double stroke)> draw;
};

// One right-pointing chevron between the x positions left and right, spanning the box's full
// height. Each end is pulled in by half a stroke so the round caps stay inside the box.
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
    // The eye sits a fifth of the box height in from the top and the bottom, and one stroke in
    // from each side.
    const QRectF eye = box.adjusted(stroke, box.height() * 0.2, -stroke, -box.height() * 0.2);
    QPainterPath outline;
    outline.moveTo(eye.left(), eye.center().y());
    // Each control point lies half the eye's height beyond its edge, so the curve's midpoint,
    // halfway between the centre line and the control point, lands exactly on that edge, and the
    // two curves meet in points at the eye's left and right.
    outline.quadTo(eye.center().x(), eye.top() - eye.height() / 2, eye.right(), eye.center().y());
    outline.quadTo(eye.center().x(), eye.bottom() + eye.height() / 2, eye.left(), eye.center().y());
    painter.strokePath(outline, pen);
    // The pupil's diameter is 45% of the eye's height.
    const double pupil = eye.height() * 0.45;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(eye.center(), pupil / 2, pupil / 2);
    // The slash is cut free of the eye before it is drawn.
    const QLineF slash(box.left() + stroke, box.top() + stroke / 2, box.right() - stroke, box.bottom() - stroke / 2);
    // Erasing a band 2.5 strokes wide first leaves a transparent gap of three quarters of a stroke
    // on each side of the one-stroke slash drawn over it.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(Qt::black, stroke * 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(slash);
    // Back to normal painting, or the slash itself would erase instead of draw.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen);
    painter.drawLine(slash);
}

// A black solid pen of the given width with round caps and joins.
QPen roundPen(double stroke) { return QPen(Qt::black, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A toothed wheel around an open hub.
void gearshape(QPainter& painter, QRectF box, double stroke) {
    constexpr int teeth = 8;
    const QPointF centre = box.center();
    const double outer = box.width() / 2;
    // The inner radius is the depth between the teeth: 74% of the outer radius.
    const double inner = outer * 0.74;
    QPainterPath wheel;
    // Thirty-two points are placed around the circle, four per tooth: two on the outer radius,
    // then two on the inner, giving eight flat-topped teeth. The half-step offset centres the
    // first tooth on angle 0.
    for (int step = 0; step < teeth * 4; ++step) {
        const double angle = (step - 0.5) * M_PI * 2 / (teeth * 4);
        const double radius = (step % 4 < 2) ? outer : inner;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        step == 0 ? wheel.moveTo(point) : wheel.lineTo(point);
    }
    wheel.closeSubpath();
    // The hub circle, at 32% of the outer radius, lies wholly inside the wheel, so odd-even
    // filling turns it into a hole.
    wheel.addEllipse(centre, outer * 0.32, outer * 0.32);
    wheel.setFillRule(Qt::OddEvenFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(wheel);
    painter.setPen(roundPen(stroke));
}

// A screen outline with a filled strip along its top.
void menubarRectangle(QPainter& painter, QRectF box, double stroke) {
    // Inset by half a stroke so the outline's outer edge lies on the box.
    const QRectF screen = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.setPen(roundPen(stroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(screen, stroke * 1.5, stroke * 1.5);
    // The strip covers the top 30% of the inset outline. fillRect ignores the pen and brush.
    painter.fillRect(QRectF(screen.left(), screen.top(), screen.width(), screen.height() * 0.3), Qt::black);
}

// A key cap outline with rows of keys and a space bar.
void keyboard(QPainter& painter, QRectF box, double stroke) {
    const QRectF outline = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.setPen(roundPen(stroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outline, stroke * 1.5, stroke * 1.5);
    // A key is a ninth of the outline width. Columns start 1, 3, 5 and 7 keys in, so four keys
    // with one-key gaps span from one key to eight, leaving a key of margin on each side. The two
    // rows start 1 and 2.6 keys down.
    const double key = outline.width() / 9;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            painter.fillRect(
                QRectF(outline.left() + key * (1 + column * 2), outline.top() + key * (1 + row * 1.6), key, key * 0.9),
                Qt::black);
        }
    }
    // The space bar is 4 keys wide, from 2.5 to 6.5 keys in, so it is centred on 4.5, the middle
    // of the nine-key width.
    painter.fillRect(QRectF(outline.left() + key * 2.5, outline.bottom() - key * 1.6, key * 4, key * 0.7), Qt::black);
}

// A circle with the letter i.
void infoCircle(QPainter& painter, QRectF box, double stroke) {
    painter.setPen(roundPen(stroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2));
    const QPointF centre = box.center();
    // The stem runs from just above the centre to about a quarter of the height below it. The dot
    // sits 22% of the height above the centre, with a radius of three quarters of a stroke.
    painter.drawLine(QPointF(centre.x(), centre.y() - box.height() * 0.02),
                     QPointF(centre.x(), centre.y() + box.height() * 0.24));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(centre.x(), centre.y() - box.height() * 0.22), stroke * 0.75, stroke * 0.75);
}

// A box open at its top right, with an arrow leaving through the gap.
void arrowUpRightSquare(QPainter& painter, QRectF box, double stroke) {
    const QRectF square = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.setPen(roundPen(stroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(square, stroke * 1.5, stroke * 1.5);
    // The arrow runs from 30% in from the bottom left to 28% in from the top right. The head's two
    // arms, each a quarter of the square long, go left and down from the tip.
    const QPointF tip(square.right() - square.width() * 0.28, square.top() + square.height() * 0.28);
    const QPointF tail(square.left() + square.width() * 0.3, square.bottom() - square.height() * 0.3);
    painter.drawLine(tail, tip);
    QPainterPath head;
    head.moveTo(tip.x() - square.width() * 0.25, tip.y());
    head.lineTo(tip);
    head.lineTo(tip.x(), tip.y() + square.height() * 0.25);
    painter.drawPath(head);
}

// Fills a path solid black with no outline, and leaves the pen off for whatever is drawn next.
void fill(QPainter& painter, const QPainterPath& path) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(path);
}

// A cloud's outline: three bumps over a flat base.
void cloud(QPainter& painter, QRectF box, double stroke) {
    const QRectF area = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    const double base = area.bottom();
    const double h = area.height();
    QPainterPath shape;
    // Bump sizes follow the height, not the width. At height 20 their diameters are 12.4, 18 and
    // 14, and a wider box only spreads them apart.
    for (const QRectF& bump : {QRectF(area.left(), base - h * 0.62, h * 0.62, h * 0.62),
                               QRectF(area.left() + area.width() * 0.25, area.top(), h * 0.9, h * 0.9),
                               QRectF(area.right() - h * 0.7, base - h * 0.7, h * 0.7, h * 0.7)}) {
        QPainterPath circle;
        circle.addEllipse(bump);
        // Uniting the circles removes the arcs that lie inside the others, so only the outer
        // outline is stroked.
        shape = shape.united(circle);
    }
    QPainterPath floor;
    // A rectangle along the base bridges the gaps under the bumps to make the flat bottom.
    floor.addRect(QRectF(area.left() + h * 0.31, base - h * 0.35, area.width() - h * 0.66, h * 0.35));
    painter.strokePath(shape.united(floor), roundPen(stroke));
}

// Two beamed eighth notes.
void musicNote(QPainter& painter, QRectF box, double stroke) {
    // Note heads are ellipses 0.36 of the width across and 0.8 as tall as wide; the right head
    // sits higher than the left.
    const double head = box.width() * 0.36;
    const QPointF left(box.left() + head / 2, box.bottom() - head * 0.45);
    const QPointF right(box.right() - head / 2, box.bottom() - head * 0.7);
    QPainterPath heads;
    heads.addEllipse(left, head / 2, head * 0.4);
    heads.addEllipse(right, head / 2, head * 0.4);
    fill(painter, heads);
    painter.setPen(roundPen(stroke));
    // Each stem stands at its head's right edge, moved in half a stroke so it overlaps the head.
    // The left stem stops at 20% of the height and the right one reaches the top.
    painter.drawLine(QPointF(left.x() + head / 2 - stroke / 2, left.y()),
                     QPointF(left.x() + head / 2 - stroke / 2, box.top() + box.height() * 0.2));
    painter.drawLine(QPointF(right.x() + head / 2 - stroke / 2, right.y()),
                     QPointF(right.x() + head / 2 - stroke / 2, box.top() + stroke / 2));
    // The beam joins the two stem tops with a flat-capped pen 1.8 strokes thick, rising to the
    // right.
    painter.setPen(QPen(Qt::black, stroke * 1.8, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(left.x() + head / 2 - stroke, box.top() + box.height() * 0.2),
                     QPointF(right.x() + head / 2, box.top() + stroke / 2));
}

// A lightning bolt lying on its side.
void boltHorizontal(QPainter& painter, QRectF box, double) {
    // Only filled, so the stroke argument goes unused. The six points zigzag from the left edge up
    // to the top, back in toward the middle, out to the right edge, down to the bottom and back in
    // before closing.
    QPainterPath bolt;
    bolt.moveTo(box.left(), box.center().y() + box.height() * 0.1);
    bolt.lineTo(box.left() + box.width() * 0.55, box.top());
    bolt.lineTo(box.left() + box.width() * 0.5, box.center().y() - box.height() * 0.08);
    bolt.lineTo(box.right(), box.center().y() - box.height() * 0.1);
    bolt.lineTo(box.left() + box.width() * 0.45, box.bottom());
    bolt.lineTo(box.left() + box.width() * 0.5, box.center().y() + box.height() * 0.08);
    bolt.closeSubpath();
    fill(painter, bolt);
}

// A paper clip: nested loops, standing slanted.
void paperclip(QPainter& painter, QRectF box, double stroke) {
    // The clip is drawn about the box centre in a frame turned 40 degrees clockwise. save and
    // restore hand the painter back untransformed.
    painter.save();
    painter.translate(box.center());
    painter.rotate(40);
    // The clip is 42% of the box width wide and 105% of its height tall, so its ends reach past
    // the box before the turn brings them back in.
    const double w = box.width() * 0.42;
    const double h = box.height() * 1.05;
    QPainterPath clip;
    clip.moveTo(w * 0.25, h * 0.15);
    clip.lineTo(w * 0.25, -h * 0.3);
    clip.arcTo(QRectF(-w * 0.25, -h * 0.3 - w * 0.25, w * 0.5, w * 0.5), 0, 180);
    clip.lineTo(-w * 0.25, h * 0.3);
    clip.arcTo(QRectF(-w * 0.5, h * 0.3 - w * 0.5, w, w), 0, -180);
    clip.lineTo(w * 0.5, -h * 0.35);
    painter.strokePath(clip, roundPen(stroke));
    painter.restore();
}

// Three arcs over a dot, fanning upwards.
void wifi(QPainter& painter, QRectF box, double stroke) {
    // The dot sits one stroke above the bottom, with a radius of 1.1 strokes.
    const QPointF base(box.center().x(), box.bottom() - stroke);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(base, stroke * 1.1, stroke * 1.1);
    painter.setPen(roundPen(stroke * 1.2));
    painter.setBrush(Qt::NoBrush);
    for (int arc = 1; arc <= 3; ++arc) {
        // The radii are (height − stroke) × 1/3.2, 2/3.2 and 3/3.2. At height 20 and stroke 2 that
        // gives 5.6, 11.25 and 16.9.
        const double radius = (box.height() - stroke) * arc / 3.2;
        // Qt measures arc angles in sixteenths of a degree. This sweeps 90 degrees starting at 45,
        // the quarter circle centred straight up over the dot.
        painter.drawArc(QRectF(base.x() - radius, base.y() - radius, radius * 2, radius * 2), 45 * 16, 90 * 16);
    }
}

// A battery three quarters full, with its terminal on the right.
void battery75(QPainter& painter, QRectF box, double stroke) {
    const double terminal = box.width() * 0.08;
    // The body is inset a fifth of the height at top and bottom. On the right it leaves room for
    // the terminal, 8% of the width, plus one stroke of gap.
    const QRectF body = box.adjusted(stroke / 2, box.height() * 0.2, -terminal - stroke, -box.height() * 0.2);
    painter.setPen(roundPen(stroke));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body, stroke * 1.8, stroke * 1.8);
    const QRectF inside = body.adjusted(stroke * 1.5, stroke * 1.5, -stroke * 1.5, -stroke * 1.5);
    // The charge fills three quarters of the inside width, one and a half strokes in from the
    // outline.
    painter.fillRect(QRectF(inside.topLeft(), QSizeF(inside.width() * 0.75, inside.height())), Qt::black);
    // The terminal sits one stroke to the right of the body, 40% of its height and centred on it.
    painter.fillRect(
        QRectF(body.right() + stroke, body.center().y() - body.height() * 0.2, terminal, body.height() * 0.4),
        Qt::black);
}

// An open hand, palm out: four fingers and a thumb over the palm.
QPainterPath hand(QRectF box) {
    // The hand is built as one united path so handDraw can stroke it as a single outline, without
    // seams where the parts meet.
    QPainterPath palm;
    const double finger = box.width() * 0.17;
    const QRectF base(box.left() + box.width() * 0.12, box.top() + box.height() * 0.45, box.width() * 0.76,
                      box.height() * 0.55);
    palm.addRoundedRect(base, base.width() * 0.35, base.width() * 0.35);
    // The top of each finger as a fraction of the box height, left to right; the second finger
    // reaches highest.
    const double tops[] = {0.12, 0.02, 0.06, 0.2};
    for (int i = 0; i < 4; ++i) {
        // Fingers are spaced evenly so the first lies on the palm's left edge and the last ends on
        // its right: at i = 3, x is base.width − finger from the left.
        const double x = base.left() + i * (base.width() - finger) / 3;
        const double top = box.top() + box.height() * tops[i];
        QPainterPath digit;
        // Each finger reaches down to the palm's vertical centre, so it overlaps the palm before
        // the union.
        digit.addRoundedRect(QRectF(x, top, finger, base.center().y() - top), finger / 2, finger / 2);
        palm = palm.united(digit);
    }
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(box.left(), box.top() + box.height() * 0.4, finger * 1.1, box.height() * 0.38),
                         finger / 2, finger / 2);
    // The thumb is turned 28 degrees anticlockwise about a point near its foot: move that point to
    // the origin, rotate, and move it back.
    QTransform tilt;
    tilt.translate(box.left() + finger, box.top() + box.height() * 0.75);
    tilt.rotate(-28);
    tilt.translate(-box.left() - finger, -box.top() - box.height() * 0.75);
    return palm.united(tilt.map(thumb));
}

// A pointing hand with a stroke drawn beside it.
void handDraw(QPainter& painter, QRectF box, double stroke) {
    const QRectF area = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    // The hand takes the right 70% of the inset area. The squiggle is a single cubic in the left
    // 30% that ends at mid height, next to the hand.
    painter.strokePath(hand(QRectF(area.left() + area.width() * 0.3, area.top(), area.width() * 0.7, area.height())),
                       roundPen(stroke));
    QPainterPath squiggle;
    squiggle.moveTo(area.left(), area.bottom() - area.height() * 0.1);
    squiggle.cubicTo(area.left() + area.width() * 0.1, area.top() + area.height() * 0.3,
                     area.left() + area.width() * 0.25, area.bottom(), area.left() + area.width() * 0.3,
                     area.top() + area.height() * 0.45);
    painter.strokePath(squiggle, roundPen(stroke));
}

// A filled circle with a check mark cut out of it.
void checkmarkCircleFill(QPainter& painter, QRectF box, double stroke) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(box);
    QPainterPath check;
    check.moveTo(box.left() + box.width() * 0.28, box.top() + box.height() * 0.52);
    check.lineTo(box.left() + box.width() * 0.44, box.top() + box.height() * 0.68);
    check.lineTo(box.left() + box.width() * 0.72, box.top() + box.height() * 0.34);
    // The check is erased from the filled disc with a stroke 1.4 times the usual width, which
    // leaves it transparent; the mode is then reset so later painting draws again.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.strokePath(check, roundPen(stroke * 1.4));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The arrow pointer, with the rays of a click at its tip.
void cursorarrowClick(QPainter& painter, QRectF box, double stroke) {
    // The pointer's tip sits 38% into the box, and the arrow is 58% of the width tall, which
    // leaves the top left free for the rays.
    const QPointF tip(box.left() + box.width() * 0.38, box.top() + box.height() * 0.38);
    const double size = box.width() * 0.58;
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip.x(), tip.y() + size);
    arrow.lineTo(tip.x() + size * 0.28, tip.y() + size * 0.72);
    arrow.lineTo(tip.x() + size * 0.48, tip.y() + size);
    arrow.lineTo(tip.x() + size * 0.6, tip.y() + size * 0.92);
    arrow.lineTo(tip.x() + size * 0.42, tip.y() + size * 0.64);
    arrow.lineTo(tip.x() + size * 0.72, tip.y() + size * 0.64);
    arrow.closeSubpath();
    painter.strokePath(arrow, roundPen(stroke));
    painter.setPen(roundPen(stroke));
    const double ray = box.width() * 0.16;
    // Four rays start two strokes from the tip: straight up, straight left, and the two upper
    // diagonals. The diagonals start 1.5 strokes along each axis, about 2.1 strokes out, so all
    // four begin about the same distance away.
    painter.drawLine(QPointF(tip.x(), tip.y() - stroke * 2), QPointF(tip.x(), tip.y() - stroke * 2 - ray));
    painter.drawLine(QPointF(tip.x() - stroke * 2, tip.y()), QPointF(tip.x() - stroke * 2 - ray, tip.y()));
    painter.drawLine(QPointF(tip.x() - stroke * 1.5, tip.y() - stroke * 1.5),
                     QPointF(tip.x() - stroke * 1.5 - ray * 0.75, tip.y() - stroke * 1.5 - ray * 0.75));
    painter.drawLine(QPointF(tip.x() + stroke * 1.5, tip.y() - stroke * 1.5),
                     QPointF(tip.x() + stroke * 1.5 + ray * 0.75, tip.y() - stroke * 1.5 - ray * 0.75));
}

// An arrow from the bottom left to the top right, or to the bottom right.
void diagonalArrow(QPainter& painter, QRectF box, double stroke, bool up) {
    const QRectF inner = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    const QPointF tail = up ? inner.bottomLeft() : inner.topLeft();
    const QPointF tip = up ? inner.topRight() : inner.bottomRight();
    painter.setPen(roundPen(stroke));
    painter.drawLine(tail, tip);
    // The head's arms are 60% of the inner width. One runs left from the tip; the other runs down
    // for the upward arrow and up for the downward one.
    const double head = inner.width() * 0.6;
    QPainterPath path;
    path.moveTo(tip.x() - head, tip.y());
    path.lineTo(tip);
    path.lineTo(tip.x(), up ? tip.y() + head : tip.y() - head);
    painter.drawPath(path);
}

// A warning triangle with an exclamation mark cut out of it.
void exclamationTriangle(QPainter& painter, QRectF box, double stroke) {
    QPainterPath triangle;
    triangle.moveTo(box.center().x(), box.top() + stroke / 2);
    triangle.lineTo(box.right() - stroke / 2, box.bottom() - stroke / 2);
    triangle.lineTo(box.left() + stroke / 2, box.bottom() - stroke / 2);
    triangle.closeSubpath();
    painter.setPen(roundPen(stroke));
    painter.setBrush(Qt::black);
    // The triangle is both filled and outlined with the round pen, so its corners come out
    // rounded.
    painter.drawPath(triangle);
    // In Clear mode the pen still set erases the mark's bar from 38% to 66% of the height, then a
    // filled circle erases the dot at 80%. Black only decides where pixels are covered; the erased
    // pixels end up transparent.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    const double x = box.center().x();
    painter.drawLine(QPointF(x, box.top() + box.height() * 0.38), QPointF(x, box.top() + box.height() * 0.66));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(x, box.top() + box.height() * 0.8), stroke * 0.6, stroke * 0.6);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A raised open hand: four fingers, a thumb and the palm.
void handRaised(QPainter& painter, QRectF box, double stroke) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const double finger = box.width() * 0.16;
    const double palmTop = box.top() + box.height() * 0.45;
    const std::array<double, 4> tops{0.12, 0.02, 0.05, 0.16};
    for (std::size_t index = 0; index < tops.size(); ++index) {
        // Fingers start 22% in and step by 1.2 finger widths, leaving a fifth of a finger between
        // neighbours. Each reaches at least one finger width below the palm's top, so it merges
        // into the palm.
        const double left = box.left() + box.width() * 0.22 + static_cast<double>(index) * finger * 1.2;
        const QRectF bar(left, box.top() + box.height() * tops[index], finger, palmTop - box.top() + finger);
        painter.drawRoundedRect(bar, finger / 2, finger / 2);
    }
    QPainterPath thumb;
    thumb.moveTo(box.left() + box.width() * 0.26, box.top() + box.height() * 0.66);
    thumb.lineTo(box.left() + stroke, box.top() + box.height() * 0.45);
    // The thumb is a single round-capped stroke one finger thick, running up and to the left from
    // the palm.
    painter.strokePath(thumb, QPen(Qt::black, finger, Qt::SolidLine, Qt::RoundCap));
    // The palm is 4.6 fingers wide, four fingers plus three gaps of 0.2, so it spans from the
    // first finger's left edge to the last finger's right edge.
    const QRectF palm(box.left() + box.width() * 0.22, palmTop, finger * 4.6, box.bottom() - palmTop - stroke / 2);
    painter.drawRoundedRect(palm, finger, finger);
}

// The table is built once, on first use. Lookups match the name exactly, so an unknown or
// differently cased name finds nothing.
const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> known{
        {"chevron.right",
         {0.5, 0.85, [](QPainter& p, QRectF box, double stroke) { chevron(p, box.left(), box.right(), box, stroke); }}},
        {"chevron.right.2",
         {0.85, 0.85,
          [](QPainter& p, QRectF box, double stroke) {
              // The two chevrons split the box at its centre, each reaching half a stroke past the
              // middle, so they overlap by one stroke.
              chevron(p, box.left(), box.center().x() + stroke / 2, box, stroke);
              chevron(p, box.center().x() - stroke / 2, box.right(), box, stroke);
          }}},
        {"line.vertical",
         {0.3, 1.0,
          [](QPainter& p, QRectF box, double stroke) {
              // A bar one stroke wide and the full height, centred; fillRect needs no pen.
              p.fillRect(QRectF(box.center().x() - stroke / 2, box.top(), stroke, box.height()), Qt::black);
          }}},
        {"eye.slash", {1.2, 0.95, eyeSlash}},
        {"magnifyingglass",
         {1.0, 1.0,
          [](QPainter& p, QRectF box, double stroke) {
              // The lens is 68% of the width. The handle starts on the lens rim at 45 degrees to
              // the lower right (cos 45° ≈ 0.7071) and runs to the box's bottom-right corner.
              const double lens = box.width() * 0.68;
              const QRectF glass(box.left() + stroke / 2, box.top() + stroke / 2, lens - stroke, lens - stroke);
              p.setPen(QPen(Qt::black, stroke, Qt::SolidLine, Qt::RoundCap));
              p.setBrush(Qt::NoBrush);
              p.drawEllipse(glass);
              const double start = glass.center().x() + glass.width() / 2 * 0.7071;
              // The y is found from the x because the lens is a circle inset equally on both axes,
              // so the point stays on the box's diagonal.
              p.drawLine(QPointF(start, start - box.left() + box.top()),
                         QPointF(box.right() - stroke / 2, box.bottom() - stroke / 2));
          }}},
        {"xmark",
         {0.75, 0.75,
          [](QPainter& p, QRectF box, double stroke) {
              // Inset by half a stroke so the round caps stay inside the box.
              const QRectF cross = box.adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
              p.setPen(roundPen(stroke));
              p.drawLine(cross.topLeft(), cross.bottomRight());
              p.drawLine(cross.topRight(), cross.bottomLeft());
          }}},
        {"gearshape", {1.05, 1.05, gearshape}},
        {"menubar.rectangle", {1.2, 0.9, menubarRectangle}},
        {"keyboard", {1.35, 0.9, keyboard}},
        {"info.circle", {1.05, 1.05, infoCircle}},
        {"arrow.up.right.square", {1.0, 1.0, arrowUpRightSquare}},
        {"cloud", {1.25, 0.85, cloud}},
        {"music.note", {0.85, 1.0, musicNote}},
        {"bolt.horizontal", {1.3, 0.75, boltHorizontal}},
        {"paperclip", {0.85, 1.05, paperclip}},
        {"wifi", {1.2, 0.9, wifi}},
        {"battery.75percent", {1.6, 0.9, battery75}},
        {"hand.draw", {1.2, 1.05, handDraw}},
        {"checkmark.circle.fill", {1.0, 1.0, checkmarkCircleFill}},
        {"cursorarrow.click", {1.05, 1.05, cursorarrowClick}},
        {"arrow.up.right",
         {0.8, 0.8, [](QPainter& p, QRectF box, double stroke) { diagonalArrow(p, box, stroke, true); }}},
        {"arrow.down.right",
         {0.8, 0.8, [](QPainter& p, QRectF box, double stroke) { diagonalArrow(p, box, stroke, false); }}},
        {"exclamationmark.triangle", {1.1, 1.0, exclamationTriangle}},
        {"hand.raised", {0.95, 1.1, handRaised}},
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

// The stroke is the point size times 0.07 plus 0.012 per weight step. At 17 points and a weight
// value of 4 that gives 17 × (0.07 + 0.048) ≈ 2.0.
double strokeWidth(const SymbolImage& symbol) {
    // Heavier weights draw thicker strokes, from ultra light to black.
    const double perWeight = 0.012 * static_cast<double>(symbol.weight);
    return symbol.pointSize * (0.07 + perWeight);
}

} // namespace

std::optional<QImage> symbolImage(const SymbolImage& symbol) {
    const auto found = shapes().find(symbol.name);
    // An unknown name, or a point size of zero or below, gives nothing.
    if (found == shapes().end() || symbol.pointSize <= 0) {
        return std::nullopt;
    }
    const Shape& shape = found->second;
    // Each side is rounded up. At 17 points the 1.2 × 0.95 box of eye.slash gives 20.4 → 21 by
    // 16.15 → 17 pixels.
    const int width = static_cast<int>(std::ceil(shape.width * symbol.pointSize));
    const int height = static_cast<int>(std::ceil(shape.height * symbol.pointSize));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not initialised. The fill gives the transparent background that
    // the drawing and the Clear-mode cuts rely on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box is the whole image in pixels, so shapes scale to the rounded-up size rather than to
    // the exact point size.
    shape.draw(painter, QRectF(0, 0, width, height), strokeWidth(symbol));
    return image;
}

} // namespace barlo
