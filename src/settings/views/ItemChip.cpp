/*
 * Turns raw mouse events on one menu bar item's chip into calls on its editor. A left press
 * records where it began, moves past dragThreshold start a drag and then track it, and the release
 * drops it; a right- or ⌃-click instead opens the editor's menu when the button comes up. pressed_
 * and dragging_ carry that gesture across the three handlers. The arrow's icon is tinted with the
 * palette's accent and redrawn whenever the palette changes.
 */
#include "settings/views/ItemChip.h"

#include "discovery/views/MenuBarItemLabel.h"
#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "platform/qt/TemplateTint.h"
#include "settings/views/ItemLayoutView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace barlo {

namespace {

QString toolTipOf(const MenuBarItemInfo& item) {
    // An empty title leaves only the app name; otherwise the tip reads app name, dash, title.
    const std::string tip = item.id.title.empty() ? item.appName : item.appName + " — " + item.id.title;
    return QString::fromStdString(tip);
}

// A right click, or a ⌃-click (control is Qt's Meta).
bool asksForMenu(const QMouseEvent& event) {
    return event.button() == Qt::RightButton || event.modifiers().testFlag(Qt::MetaModifier);
}

} // namespace

ItemChip::ItemChip(MenuBarItemInfo item, ItemLayoutView& editor, QWidget* parent)
    : ChipFrame(true, parent), item_(std::move(item)), editor_(editor) {
    setAccessibleName(QString::fromStdString(item_.appName));
    setToolTip(toolTipOf(item_));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 6, 6);
    row->setSpacing(6);
    auto* label = new MenuBarItemLabel(item_, this);
    // Presses on the label are the chip's: they start its drag.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(label);

    arrow_ = new QToolButton(this);
    arrow_->setAutoRaise(true);
    // The label names what a click will do, so a hidden item's arrow reads "Show " followed by the
    // app name.
    const QString action = QString::fromStdString((item_.isHidden ? "Show " : "Hide ") + item_.appName);
    arrow_->setToolTip(action);
    arrow_->setAccessibleName(action);
    // The item never changes on a chip, so the click always asks for the opposite row: a hidden
    // item goes to Visible, a shown one to Hidden.
    connect(arrow_, &QToolButton::clicked, this, [this] { editor_.move(item_, !item_.isHidden); });
    drawArrow();
    row->addWidget(arrow_);
}

// Only the arrow is disabled; drags and the menu still reach the editor while busy.
void ItemChip::setBusy(bool busy) { arrow_->setEnabled(!busy); }

// Up to the Visible row for a hidden item, down to the Hidden row for a shown one.
void ItemChip::drawArrow() {
    const SymbolImage symbol{.name = item_.isHidden ? "arrow.up.right" : "arrow.down.right",
                             .pointSize = 11,
                             .weight = SymbolWeight::semibold,
                             .isTemplate = true};
    // When no symbol image is produced, the button is left without a new icon.
    if (const auto image = symbolImage(symbol)) {
        arrow_->setIcon(QPixmap::fromImage(tintedTemplate(*image, SystemStyle::coloursOf(*this).accent)));
        arrow_->setIconSize(image->size());
    }
}

void ItemChip::changeEvent(QEvent* event) {
    // The icon's tint is baked in from the accent colour, so a palette change needs a fresh icon.
    if (event->type() == QEvent::PaletteChange) {
        drawArrow();
    }
    ChipFrame::changeEvent(event);
}

void ItemChip::mousePressEvent(QMouseEvent* event) {
    // A ⌃-left-click counts as a menu request, so it never arms a drag and its release opens the
    // menu.
    if (event->button() == Qt::LeftButton && !asksForMenu(*event)) {
        pressed_ = true;
        pressedAt_ = event->scenePosition();
    }
}

void ItemChip::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) {
        return;
    }
    const QPointF offset = event->scenePosition() - pressedAt_;
    // The larger of the two offsets is compared: a move of (3, 3) stays a press, while (4, 0)
    // starts a drag.
    if (!dragging_ && std::max(std::abs(offset.x()), std::abs(offset.y())) >= dragThreshold) {
        dragging_ = true;
        // The press point, not the current one, is handed over, so the editor measures the grab
        // offset from where the pointer first touched the chip.
        editor_.beginDrag(*this, pressedAt_);
    }
    if (dragging_) {
        // Runs on the crossing move too, so the image jumps to the pointer at once.
        editor_.dragTo(event->scenePosition());
    }
}

// The menu opens as the button comes up: opened on the press, the release
// would land on its first row and choose it.
void ItemChip::mouseReleaseEvent(QMouseEvent* event) {
    // Tested before pressed_, since a menu press never set it.
    if (asksForMenu(*event)) {
        editor_.openMenu(item_, event->scenePosition());
        return;
    }
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    // std::exchange clears dragging_ while testing it; a click with no movement past the threshold
    // ends here with no drop.
    if (std::exchange(dragging_, false)) {
        editor_.dropAt(event->scenePosition());
    }
}

} // namespace barlo
