/*
 * Builds the screen palette for an appearance: bar, label, selection and window colours come from
 * SystemStyle, while the desktop gradient, menu and title bar fills and window buttons are fixed
 * here.
 */
#include "desktop/painter/ScreenPalette.h"

#include "platform/qt/SystemStyle.h"

namespace barlo::desktop {

ScreenPalette ScreenPalette::of(Appearance appearance) {
    const SystemColours& system = SystemStyle::colours(appearance);
    // Any appearance other than light takes the dark palette below.
    if (appearance == Appearance::light) {
        // The three button colours match in both palettes; only the inactive button and overflow
        // tint differ, translucent black here.
        return {.desktopTop = QColor(96, 140, 196),
                .desktopBottom = QColor(178, 150, 196),
                .menuBar = system.menuBar,
                .label = system.menuBarLabel,
                .secondaryLabel = system.secondaryLabel,
                .menuBackground = QColor(240, 240, 240, 245),
                .menuHighlight = system.selection,
                .windowBackground = system.windowBackground,
                .titleBar = QColor(224, 224, 224),
                .closeButton = QColor(255, 95, 87),
                .miniaturizeButton = QColor(254, 188, 46),
                .zoomButton = QColor(40, 200, 64),
                .inactiveButton = QColor(0, 0, 0, 40),
                .expandedOverflow = QColor(0, 0, 0, 24)};
    }
    // Dark uses translucent white for the inactive button and expanded overflow so they show
    // against dark fills.
    return {.desktopTop = QColor(28, 40, 72),
            .desktopBottom = QColor(70, 46, 84),
            .menuBar = system.menuBar,
            .label = system.menuBarLabel,
            .secondaryLabel = system.secondaryLabel,
            .menuBackground = QColor(44, 44, 46, 245),
            .menuHighlight = system.selection,
            .windowBackground = system.windowBackground,
            .titleBar = QColor(60, 60, 62),
            .closeButton = QColor(255, 95, 87),
            .miniaturizeButton = QColor(254, 188, 46),
            .zoomButton = QColor(40, 200, 64),
            .inactiveButton = QColor(255, 255, 255, 48),
            .expandedOverflow = QColor(255, 255, 255, 28)};
}

} // namespace barlo::desktop
