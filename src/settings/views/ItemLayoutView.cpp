/*
 * Builds the Menu Bar pane's column (Visible row, Hidden row, an optional block of items not in
 * the menu bar, an error line and a footer) and keeps it in step with ItemLayout. Each observed
 * property (items, scan state, targeted row, busy flag, last error) calls one show method, and the
 * constructor calls them once for the state at hand. Chips call back into move, openMenu and the
 * drag methods. A drag's state lives in drag_, and endDrag clears it together with the row
 * highlight and the floating image. Rows are told apart by a bool: true is the hidden side, false
 * the visible one, nullopt neither.
 */
#include "settings/views/ItemLayoutView.h"

#include "platform/qt/SystemStyle.h"
#include "settings/views/ChipStrip.h"
#include "settings/views/ColouredText.h"
#include "settings/views/ItemChip.h"
#include "settings/views/ItemRowView.h"
#include "settings/views/PlainItemChip.h"
#include "settings/views/Spinner.h"
#include "settings/views/SymbolLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace barlo {

ItemLayoutView::ItemLayoutView(Platform& platform, const Window& window, MenuBarItemMover& mover,
                               const MenuBarItemIndex& index, QWidget* parent)
    : QWidget(parent), platform_(platform), window_(window), layout_(platform.runLoop, mover, index) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(margin, margin, margin, margin);
    column_->setSpacing(spacing);
    visibleRow_ = new ItemRowView("Visible", "Right of the divider", false, this);
    hiddenRow_ = new ItemRowView("Hidden", "Left of the divider, tucked away while hidden", true, this);
    column_->addWidget(visibleRow_);
    column_->addWidget(hiddenRow_);

    error_ = new QWidget(this);
    auto* errorRow = new QHBoxLayout(error_);
    errorRow->setContentsMargins(0, 0, 0, 0);
    errorRow->setSpacing(6);
    errorRow->addWidget(new SymbolLabel({.name = "exclamationmark.triangle", .pointSize = 12, .isTemplate = true},
                                        &SystemColours::orange, error_));
    errorText_ = new ColouredText({}, &SystemColours::orange, SystemStyle::callout(), error_);
    errorText_->setWordWrap(true);
    errorRow->addWidget(errorText_, 1);
    column_->addWidget(error_);
    column_->addWidget(makeFooter());
    column_->addStretch();

    // A change to the items and the end of a scan both rebuild every chip; destroying
    // subscriptions_ with the view ends these observations.
    subscriptions_.push_back(layout_.items().observe([this](const auto&) { showItems(); }));
    subscriptions_.push_back(layout_.hasScanned().observe([this](bool) { showItems(); }));
    // row == false holds only for an engaged false, so nullopt lights neither row.
    subscriptions_.push_back(layout_.targetedRow().observe([this](const std::optional<bool>& row) {
        visibleRow_->setTargeted(row == false);
        hiddenRow_->setTargeted(row == true);
    }));
    subscriptions_.push_back(layout_.isBusy().observe([this](bool busy) { showBusy(busy); }));
    subscriptions_.push_back(layout_.lastError().observe([this](const auto&) { showError(); }));
    // Paints the starting state, before any change has been reported.
    showItems();
    showBusy(layout_.isBusy().get());
    showError();
}

QWidget* ItemLayoutView::makeFooter() {
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* hint = new ColouredText(
        "Use a chip's arrow, drag it to the other row, or right-click it. Items in macOS's own overflow are marked ⋯.",
        &SystemColours::secondaryLabel, SystemStyle::caption(), footer);
    hint->setWordWrap(true);
    row->addWidget(hint, 1);
    spinner_ = new Spinner(footer);
    row->addWidget(spinner_);
    refresh_ = new QPushButton("Refresh", footer);
    refresh_->setFont(SystemStyle::body());
    connect(refresh_, &QPushButton::clicked, this, [this] { layout_.refresh(); });
    row->addWidget(refresh_);
    return footer;
}

void ItemLayoutView::showItems() {
    // A scan may replace the chip being dragged: that drag is over.
    endDrag();
    const ItemRows rows = layout_.rows();
    // chips_ holds plain pointers used by showBusy; it is emptied here and refilled with just the
    // chips built below.
    chips_.clear();
    const bool busy = layout_.isBusy().get();
    for (ItemRowView* row : {visibleRow_, hiddenRow_}) {
        const std::vector<MenuBarItemInfo>& items = rows.side(row->isHiddenSide());
        if (items.empty()) {
            // The spinner text appears only while a row is empty and no scan has finished; after
            // that an empty row gets its side's own message, such as "Nothing hidden yet" for the
            // Hidden row.
            const bool scanning = !layout_.hasScanned().get();
            row->showEmpty(scanning              ? "Scanning the menu bar…"
                           : row->isHiddenSide() ? "Nothing hidden yet"
                                                 : "Nothing here",
                           scanning);
            continue;
        }
        std::vector<QWidget*> chips;
        for (const MenuBarItemInfo& item : items) {
            // Each chip starts with the current busy state, as showBusy only reaches chips that
            // already exist.
            auto* chip = new ItemChip(item, *this);
            chip->setBusy(busy);
            chips_.push_back(chip);
            chips.push_back(chip);
        }
        row->showChips(chips);
    }
    // The old block is hidden at once and deleted on a later turn of the event loop, then replaced
    // only if there are items to list.
    if (notDisplayed_) {
        notDisplayed_->hide();
        notDisplayed_->deleteLater();
        notDisplayed_ = nullptr;
    }
    if (!rows.notDisplayed.empty()) {
        notDisplayed_ = makeNotDisplayedBlock(rows.notDisplayed);
        // Placed directly below the Hidden row, wherever that sits in the column.
        column_->insertWidget(column_->indexOf(hiddenRow_) + 1, notDisplayed_);
        // A layout shows a widget added while on screen only on a later turn of Qt's loop.
        notDisplayed_->show();
    }
    // Recomputes the column's geometry now rather than on a later pass, so rows resized by new
    // chips take their size at once.
    column_->activate();
}

QWidget* ItemLayoutView::makeNotDisplayedBlock(const std::vector<MenuBarItemInfo>& items) {
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* title = new QLabel("Not in the menu bar", block);
    title->setFont(SystemStyle::headline());
    column->addWidget(title);
    auto* explanation = new ColouredText(
        "These apps are hiding their own icon. Turn it back on in the app's settings to manage it here.",
        &SystemColours::secondaryLabel, SystemStyle::caption(), block);
    explanation->setWordWrap(true);
    column->addWidget(explanation);
    auto* strip = new ChipStrip({0, 2, 0, 2}, 0, block);
    // Made without a parent and handed to the strip by setContent.
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (const MenuBarItemInfo& item : items) {
        row->addWidget(new PlainItemChip(item, content));
    }
    row->addStretch();
    strip->setContent(content);
    column->addWidget(strip);
    return block;
}

void ItemLayoutView::showBusy(bool busy) {
    spinner_->setVisible(busy);
    // Refresh is disabled while the mover is busy, along with every shown chip's arrow.
    refresh_->setEnabled(!busy);
    for (ItemChip* chip : chips_) {
        chip->setBusy(busy);
    }
    column_->activate();
}

void ItemLayoutView::showError() {
    const auto& error = layout_.lastError().get();
    // With no error the text is cleared and the whole line, icon included, is hidden.
    errorText_->setText(error ? QString::fromStdString(*error) : QString());
    error_->setVisible(error.has_value());
    column_->activate();
}

void ItemLayoutView::move(const MenuBarItemInfo& item, bool toHidden) { layout_.move(item.id, toHidden); }

// The menu's action runs later, when the pane may be gone.
void ItemLayoutView::openMenu(const MenuBarItemInfo& item, QPointF windowPoint) {
    auto menu = std::make_shared<Menu>();
    const bool toHidden = !item.isHidden;
    // The action captures the item's id and direction by value and the view through a QPointer, so
    // a choice made after the pane is deleted does nothing.
    menu->addItem(toHidden ? "Hide" : "Show", [editor = QPointer<ItemLayoutView>(this), id = item.id, toHidden] {
        if (editor) {
            editor->layout_.move(id, toHidden);
        }
    });
    // The chip reports a point in window coordinates; the window converts it to screen coordinates
    // for the pop-up.
    platform_.menus.popUpMenu(menu, window_.convertPointToScreen({windowPoint.x(), windowPoint.y()}));
}

void ItemLayoutView::beginDrag(ItemChip& chip, QPointF windowPoint) {
    // Any drag still under way is ended first, clearing its row highlight and image.
    endDrag();
    auto* image = new QLabel(this);
    // The floating image is a pixmap of the chip, so the chip itself stays in its row during the
    // drag.
    image->setPixmap(chip.grab());
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->adjustSize();
    drag_ = Drag{.payload = chip.item().id.compactDescription(),
                 .image = image,
                 .grabOffset = windowPoint - QPointF(chip.mapTo(window(), QPoint(0, 0)))};
    image->raise();
    image->show();
    // Places the image and lights the row under the pointer without waiting for a move.
    dragTo(windowPoint);
}

std::optional<bool> ItemLayoutView::rowAt(QPointF windowPoint) const {
    // The first row holding the point wins; outside both rows the answer is nullopt.
    for (const ItemRowView* row : {visibleRow_, hiddenRow_}) {
        if (row->holds(windowPoint)) {
            return row->isHiddenSide();
        }
    }
    return std::nullopt;
}

// The row entered is told before the row left, as the system reports them.
void ItemLayoutView::dragTo(QPointF windowPoint) {
    if (!drag_) {
        return;
    }
    // image is a QPointer, so a deleted label reads as null and only the targeting is updated.
    if (drag_->image) {
        drag_->image->move(mapFrom(window(), (windowPoint - drag_->grabOffset).toPoint()));
    }
    const std::optional<bool> over = rowAt(windowPoint);
    // Moves within one row, or outside both, make no targeting calls.
    if (over == drag_->over) {
        return;
    }
    // Moving from Visible onto Hidden gives over = true and left = false, so Hidden is targeted
    // before Visible is untargeted.
    const std::optional<bool> left = std::exchange(drag_->over, over);
    if (over) {
        layout_.setTargeted(*over, true);
    }
    if (left) {
        layout_.setTargeted(*left, false);
    }
}

void ItemLayoutView::dropAt(QPointF windowPoint) {
    if (!drag_) {
        return;
    }
    // Brings over up to date with the release point before it is read.
    dragTo(windowPoint);
    // Copied out because endDrag resets drag_.
    const std::string payload = drag_->payload;
    const std::optional<bool> over = drag_->over;
    endDrag();
    if (over) {
        // A release outside both rows drops nothing, and the chip stays where it was.
        layout_.drop({payload}, *over);
    }
}

void ItemLayoutView::endDrag() {
    if (!drag_) {
        return;
    }
    if (drag_->over) {
        layout_.setTargeted(*drag_->over, false);
    }
    if (drag_->image) {
        // Hidden at once and deleted on a later turn of the event loop.
        drag_->image->deleteLater();
        drag_->image->hide();
    }
    drag_.reset();
}

} // namespace barlo
