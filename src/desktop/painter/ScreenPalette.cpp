#include "desktop/painter/ScreenPalette.h"

namespace barlo::desktop {

ScreenPalette ScreenPalette::of(sim::MenuBarAppearance appearance) {
    const QColor label = QColor::fromRgba(sim::labelColor(appearance));
    if (appearance == sim::MenuBarAppearance::light) {
        return {.desktopTop = QColor(96, 140, 196),
                .desktopBottom = QColor(178, 150, 196),
                .menuBar = QColor(246, 246, 246, 220),
                .label = label,
                .secondaryLabel = QColor(0, 0, 0, 128),
                .menuBackground = QColor(240, 240, 240, 245),
                .menuHighlight = QColor(10, 100, 220),
                .windowBackground = QColor(236, 236, 236),
                .titleBar = QColor(224, 224, 224),
                .expandedOverflow = QColor(0, 0, 0, 24)};
    }
    return {.desktopTop = QColor(28, 40, 72),
            .desktopBottom = QColor(70, 46, 84),
            .menuBar = QColor(36, 36, 38, 220),
            .label = label,
            .secondaryLabel = QColor(255, 255, 255, 128),
            .menuBackground = QColor(44, 44, 46, 245),
            .menuHighlight = QColor(10, 100, 220),
            .windowBackground = QColor(50, 50, 52),
            .titleBar = QColor(60, 60, 62),
            .expandedOverflow = QColor(255, 255, 255, 28)};
}

} // namespace barlo::desktop
