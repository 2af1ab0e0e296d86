#include "desktop/painter/OpenMenuPainter.h"

#include "platform/InputEvent.h"
#include "platform/sim/SimMac.h"
#include "platform/sim/input/SimInput.h"
#include "platform/sim/windows/SimMenus.h"

#include <QPainter>

namespace barlo::desktop {

namespace {

constexpr double horizontalInset = 22;

QString keyEquivalentText(const MenuItem& item) {
    if (item.keyEquivalent.empty()) {
        return {};
    }
    QString text;
    const std::uint64_t mask = item.keyEquivalentModifierMask;
    if (mask & ModifierFlag::control) {
        text += QStringLiteral("⌃");
    }
    if (mask & ModifierFlag::option) {
        text += QStringLiteral("⌥");
    }
    if (mask & ModifierFlag::shift) {
        text += QStringLiteral("⇧");
    }
    if (mask & ModifierFlag::command) {
        text += QStringLiteral("⌘");
    }
    return text + QString::fromStdString(item.keyEquivalent).toUpper();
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
        const bool highlighted = !header && item.enabled && row.contains(QPointF(pointer.x, pointer.y));
        if (highlighted) {
            painter.fillRect(row.adjusted(5, 1, -5, -1), palette_.menuHighlight);
        }
        font.setBold(header);
        font.setPixelSize(header ? 11 : 13);
        painter.setFont(font);
        painter.setPen(highlighted ? QColor(Qt::white)
                                   : (item.enabled && !header ? palette_.label : palette_.secondaryLabel));
        const QRectF text = row.adjusted(horizontalInset, 0, -horizontalInset / 2, 0);
        if (item.state == MenuItemState::on) {
            painter.drawText(row.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("✓"));
        }
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(item.title));
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignRight,
                         item.submenu ? QStringLiteral("▸") : keyEquivalentText(item));
    }
    painter.restore();
}

} // namespace barlo::desktop
