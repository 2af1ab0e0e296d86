/*
 * Paints Barlo's open menu over the windows and menu bar. Rows are walked top to bottom, each
 * taking the separator or row height from SimMenus, so they stack exactly as the simulator lays
 * them out. Highlight follows the live pointer, text colour follows enabled state and header kind,
 * and the right side shows a submenu arrow or the key equivalent.
 */
#include "desktop/painter/OpenMenuPainter.h"

#include "desktop/painter/MenuKeyEquivalent.h"
#include "desktop/painter/PlatformImageDrawing.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/input/SimInput.h"
#include "platform/sim/windows/SimMenus.h"

#include <QPainter>

namespace barlo::desktop {

namespace {

// Left inset for the title, leaving room for the state mark drawn 6 points in; the right inset is
// half of it.
constexpr double horizontalInset = 22;
constexpr double imageSide = 16;

// Only on and mixed states get a mark; off yields an empty string, so nothing is drawn.
QString stateMark(MenuItemState state) {
    switch (state) {
    case MenuItemState::on:
        return QStringLiteral("✓");
    case MenuItemState::mixed:
        return QStringLiteral("–");
    case MenuItemState::off:
        break;
    }
    return {};
}

} // namespace

void OpenMenuPainter::paint(QPainter& painter) const {
    const auto& open = mac_.menus().openMenu();
    if (!open || !open->menu) {
        return; // another app's menu: nothing of it is known
    }
    const Rect& frame = open->frame;
    const QRectF outline(frame.minX(), frame.minY(), frame.size.width, frame.size.height);
    painter.save();
    painter.setPen(QColor(0, 0, 0, 50));
    painter.setBrush(palette_.menuBackground);
    painter.drawRoundedRect(outline, 6, 6);

    QFont font = painter.font();
    font.setPixelSize(13);
    const Point pointer = mac_.input().pointer().location();
    // y accumulates row heights from the menu's top: after two rows of rowHeight the third starts
    // at top plus twice rowHeight.
    double y = outline.top();
    for (const MenuItem& item : open->menu->items()) {
        const bool separator = item.kind == MenuItem::Kind::separator;
        const QRectF row(outline.left(), y, outline.width(),
                         separator ? sim::SimMenus::separatorHeight : sim::SimMenus::rowHeight);
        y = row.bottom();
        if (separator) {
            painter.setPen(palette_.secondaryLabel);
            painter.drawLine(QPointF(row.left() + 10, row.center().y()), QPointF(row.right() - 10, row.center().y()));
            continue;
        }
        const bool header = item.kind == MenuItem::Kind::sectionHeader;
        // Rows own their top edge, not their bottom one, as the menu chooses them.
        const bool underPointer = frame.contains(pointer) && pointer.y >= row.top() && pointer.y < row.bottom();
        // The frame test adds the horizontal bound the row's vertical test lacks; headers and
        // disabled rows never highlight.
        const bool highlighted = !header && item.enabled && underPointer;
        if (highlighted) {
            painter.fillRect(row.adjusted(5, 1, -5, -1), palette_.menuHighlight);
        }
        font.setBold(header);
        font.setPixelSize(header ? 11 : 13);
        painter.setFont(font);
        // Highlighted text is white; otherwise only enabled, non-header rows use the main label
        // colour.
        painter.setPen(highlighted ? QColor(Qt::white)
                                   : (item.enabled && !header ? palette_.label : palette_.secondaryLabel));
        QRectF text = row.adjusted(horizontalInset, 0, -horizontalInset / 2, 0);
        painter.drawText(row.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, stateMark(item.state));
        if (item.image) {
            const QRectF image(text.left(), row.center().y() - imageSide / 2, imageSide, imageSide);
            // Tinted with the pen colour just chosen, so a template symbol follows the row's
            // highlight or dimming.
            painter.drawImage(image, drawnImage(*item.image, painter.pen().color()));
            text.setLeft(image.right() + 6);
        }
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(item.title));
        // Title and right-hand text share one rectangle, aligned to opposite sides; a submenu
        // arrow replaces any key equivalent.
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignRight,
                         item.submenu ? QStringLiteral("▸") : QString::fromStdString(keyEquivalentText(item)));
    }
    painter.restore();
}

} // namespace barlo::desktop
