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
QColor quaternaryLabel() { return {0, 0, 0, 26}; }
QColor accent() { return {0, 122, 255}; }
QColor separator() { return {0, 0, 0, 26}; }
QColor windowBackground() { return {236, 236, 236}; }
QColor controlBackground() { return {255, 255, 255}; }
QColor selectedContentBackground() { return {0, 99, 225}; }
QColor alternateSelectedControlText() { return {255, 255, 255}; }
QColor systemRed() { return {255, 59, 48}; }

QFont body() { return sized(13); }
QFont headline() {
    QFont font = sized(13);
    font.setWeight(QFont::DemiBold);
    return font;
}
QFont callout() { return sized(12); }
QFont title1() { return sized(22); }
QFont title3() { return sized(15); }
QFont caption() { return sized(10); }

} // namespace barlo::SystemStyle
