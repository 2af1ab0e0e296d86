#include "platform/qt/SystemStyle.h"

namespace barlo::SystemStyle {

namespace {

QFont sized(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

QColor primaryLabel() { return {0, 0, 0, 217}; }
QColor secondaryLabel() { return {0, 0, 0, 128}; }
QColor tertiaryLabel() { return {0, 0, 0, 66}; }
QColor accent() { return {0, 122, 255}; }
QColor separator() { return {0, 0, 0, 26}; }

QFont body() { return sized(13); }
QFont title3() { return sized(15); }
QFont caption() { return sized(10); }

} // namespace barlo::SystemStyle
