/*
 * Supplies a light and a dark colour set, a Qt palette built from either, and fonts at fixed pixel
 * sizes. palette puts the same colours into the Active and Inactive groups and gives the Disabled
 * group tertiary text. appearanceOf works back from a widget's window colour to which set it
 * carries, so coloursOf matches the palette only while widgets hold palettes made here.
 */
#include "platform/qt/SystemStyle.h"

#include <QWidget>

namespace barlo::SystemStyle {

namespace {

// A default font with only its size set, given in pixels rather than points.
QFont sized(int pixels) {
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// Translucent labels, their alpha out of 255.
QColor black(int alpha) { return {0, 0, 0, alpha}; }
// Alpha 204 is 80% opaque; the 217 used for primary labels is about 85%.
QColor white(int alpha) { return {255, 255, 255, alpha}; }

// The label tiers fall in opacity through 217, 128, 66 and 26 out of 255, about 85%, 50%, 26% and
// 10%.
const SystemColours light{.primaryLabel = black(217),
                          .secondaryLabel = black(128),
                          .tertiaryLabel = black(66),
                          .quaternaryLabel = black(26),
                          .separator = black(26),
                          .selection = QColor(0, 100, 225),
                          .selectedLabel = white(255),
                          .selectedSecondaryLabel = white(204),
                          .accent = QColor(0, 122, 255),
                          .controlBackground = QColor(255, 255, 255),
                          .windowBackground = QColor(236, 236, 236),
                          .red = QColor(255, 59, 48),
                          .green = QColor(40, 167, 69),
                          .orange = QColor(232, 123, 0),
                          .menuBar = QColor(246, 246, 246, 220),
                          .menuBarLabel = black(217)};

// Secondary and tertiary labels are a little stronger than light's mirror
// image, so that they keep the contrast they have on a light window.
const SystemColours dark{.primaryLabel = white(217),
                         .secondaryLabel = white(140),
                         .tertiaryLabel = white(64),
                         .quaternaryLabel = white(26),
                         .separator = white(26),
                         .selection = QColor(0, 88, 208),
                         .selectedLabel = white(255),
                         .selectedSecondaryLabel = white(204),
                         .accent = QColor(10, 132, 255),
                         .controlBackground = QColor(30, 30, 30),
                         .windowBackground = QColor(50, 50, 50),
                         .red = QColor(255, 69, 58),
                         .green = QColor(48, 209, 88),
                         .orange = QColor(255, 159, 10),
                         .menuBar = QColor(36, 36, 38, 220),
                         .menuBarLabel = white(217)};

} // namespace

// Any appearance other than dark gets the light set.
const SystemColours& colours(Appearance appearance) { return appearance == Appearance::dark ? dark : light; }

QPalette palette(Appearance appearance) {
    const SystemColours& c = colours(appearance);
    QPalette palette;
    // Active and Inactive get the same colours, so a window looks the same whether or not it has
    // focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, c.windowBackground);
        palette.setColor(group, QPalette::WindowText, c.primaryLabel);
        palette.setColor(group, QPalette::Base, c.controlBackground);
        palette.setColor(group, QPalette::AlternateBase, c.controlBackground);
        palette.setColor(group, QPalette::Text, c.primaryLabel);
        palette.setColor(group, QPalette::PlaceholderText, c.tertiaryLabel);
        palette.setColor(group, QPalette::Button, c.controlBackground);
        palette.setColor(group, QPalette::ButtonText, c.primaryLabel);
        palette.setColor(group, QPalette::Highlight, c.selection);
        palette.setColor(group, QPalette::HighlightedText, c.selectedLabel);
        palette.setColor(group, QPalette::Link, c.accent);
    }
    // Disabled keeps the backgrounds but dims text to the tertiary label colour. Roles not set
    // here keep the values of a default-constructed QPalette.
    palette.setColor(QPalette::Disabled, QPalette::Window, c.windowBackground);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, c.tertiaryLabel);
    palette.setColor(QPalette::Disabled, QPalette::Text, c.tertiaryLabel);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, c.tertiaryLabel);
    palette.setColor(QPalette::Disabled, QPalette::Base, c.controlBackground);
    palette.setColor(QPalette::Disabled, QPalette::Button, c.controlBackground);
    return palette;
}

// Only the two window backgrounds are ever carried, and they lie far apart.
Appearance appearanceOf(const QWidget& widget) {
    // The light window is grey 236 and the dark one grey 50, lightness about 0.93 and 0.20, so a
    // cut at 0.5 tells them apart. Any other window colour is classed by the same test.
    return widget.palette().color(QPalette::Window).lightnessF() < 0.5 ? Appearance::dark : Appearance::light;
}

const SystemColours& coloursOf(const QWidget& widget) { return colours(appearanceOf(widget)); }

// Sizes are in pixels: body 13, callout 12, caption 10, and the titles from 15 to 26. headline is
// body size at DemiBold weight.
QFont body() { return sized(13); }
QFont largeTitle() { return sized(26); }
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
