/*
 * Lists the menu bar items in Barlo's item index under Hidden and Shown, with buttons to rescan
 * and to move the selected item across the divider, and a check box that makes the simulated drag
 * refuse that item. It follows the observable controller: each new controller replaces the
 * observations of its index and mover, and a null one empties the list and disables the buttons.
 * Each row stores its position in items_, a copy of the last list shown, so a selection maps back
 * to its MenuBarItemInfo. Refresh and move run as tasks spawned on the machine's run loop, held in
 * members so that a controller change cancels them.
 */
#include "desktop/window/ItemMoverControls.h"

#include "discovery/views/MenuBarItemLabel.h"
#include "hiding/MenuBarController.h"
#include "moving/MenuBarItemMover.h"
#include "platform/qt/PixelImageConversion.h"
#include "platform/sim/SimMac.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <variant>

namespace barlo::desktop {

namespace {

constexpr int listMinimumHeight = 160;
constexpr int iconSize = 16;
// The error label's reserved height, in lines.
constexpr int errorLines = 2;
// The row's place in `items_`; group rows have none.
constexpr int indexRole = Qt::UserRole;

// For example "Clock — 12:00", followed by the out-of-reach mark when the item cannot be reached;
// an empty distinct title leaves only the app name.
QString rowText(const MenuBarItemInfo& item) {
    QString text = QString::fromStdString(item.appName);
    if (const std::string_view own = item.distinctTitle(); !own.empty()) {
        text += " — " + QString::fromUtf8(own.data(), static_cast<qsizetype>(own.size()));
    }
    if (!item.isReachable) {
        text += QString(" ") + QString::fromUtf8(MenuBarItemLabel::outOfReachMark);
    }
    return text;
}

// Scales the icon to 16 × 16, keeping its aspect ratio; an item with no pixel icon gets an empty
// icon.
QIcon rowIcon(const MenuBarItemInfo& item) {
    const PixelImage* icon = item.pixelIcon();
    if (!icon) {
        return {};
    }
    return QIcon(
        QPixmap::fromImage(toQImage(*icon).scaled(iconSize, iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

ItemMoverControls::ItemMoverControls(sim::SimMac& mac, const Observable<MenuBarController*>& controller,
                                     QWidget* parent)
    : QGroupBox(tr("Items"), parent), mac_(mac), list_(new QTreeWidget(this)),
      hiddenGroup_(new QTreeWidgetItem(list_, {tr("Hidden")})), shownGroup_(new QTreeWidgetItem(list_, {tr("Shown")})),
      refresh_(new QPushButton(tr("Refresh"), this)), toHidden_(new QPushButton(tr("Move to hidden"), this)),
      toShown_(new QPushButton(tr("Move to shown"), this)),
      refused_(new QCheckBox(tr("macOS refuses to move the selected item"), this)), error_(new QLabel(this)) {
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setMinimumHeight(listMinimumHeight);
    for (QTreeWidgetItem* group : {hiddenGroup_, shownGroup_}) {
        // Enabled but not selectable, so only item rows can be selected; the groups start
        // expanded.
        group->setFlags(Qt::ItemIsEnabled);
        group->setExpanded(true);
    }
    list_->setToolTip(tr("The icons as Barlo's last scan found them, hidden or shown"));
    refresh_->setToolTip(tr("Barlo scans the menu bar again, showing the hidden section for a moment"));
    toHidden_->setToolTip(tr("Barlo ⌘-drags the selected icon left of the divider"));
    toShown_->setToolTip(tr("Barlo ⌘-drags the selected icon right of the divider"));
    refused_->setToolTip(tr("macOS will not let the selected icon be dragged, as for some system icons"));
    error_->setWordWrap(true);
    // Room for the longest message, so that one appearing moves nothing.
    error_->setMinimumHeight(errorLines * error_->fontMetrics().lineSpacing());
    error_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { updateControls(); });
    connect(refresh_, &QPushButton::clicked, this, [this] {
        if (mover_) {
            // Only while there is a mover; the new task replaces whatever refreshing_ held.
            refreshing_ = spawn(mac_.runLoop(), mover_->refresh());
        }
    });
    connect(toHidden_, &QPushButton::clicked, this, [this] { moveSelected(true); });
    connect(toShown_, &QPushButton::clicked, this, [this] { moveSelected(false); });
    // A toggle writes to the simulated drag; updateControls blocks the check box's signals, so
    // setting it from the current state does not write back.
    connect(refused_, &QCheckBox::toggled, this, [this](bool refused) { setSelectedRefused(refused); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(refresh_);
    buttons->addWidget(toHidden_);
    buttons->addWidget(toShown_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    layout->addWidget(refused_);
    layout->addWidget(error_);

    permissionChanged_ = mac_.accessibility().permissionChanged().connect([this] { updateControls(); });
    controllerChanged_ = controller.observe([this](MenuBarController* now) { follow(now); });
    // Applies the current controller at once; later changes arrive through the observation.
    follow(controller.get());
}

// A new process has a new mover; a process that quits takes its mover along.
void ItemMoverControls::follow(MenuBarController* controller) {
    // Drops the old observations and cancels pending tasks before switching, so nothing from the
    // previous mover reaches this widget.
    moverObservations_.clear();
    refreshing_.cancel();
    moving_.cancel();
    mover_ = controller ? &controller->itemMover() : nullptr;
    const MenuBarItemIndex* index = controller ? &controller->itemIndex() : nullptr;
    if (mover_) {
        moverObservations_.push_back(
            index->items().observe([this](const std::vector<MenuBarItemInfo>& items) { showItems(items); }));
        moverObservations_.push_back(mover_->isBusy().observe([this](bool) { updateControls(); }));
        moverObservations_.push_back(
            mover_->lastError().observe([this](const std::optional<std::string>& error) { showError(error); }));
    }
    showItems(index ? index->items().get() : std::vector<MenuBarItemInfo>{});
    showError(mover_ ? mover_->lastError().get() : std::nullopt);
}

void ItemMoverControls::showItems(const std::vector<MenuBarItemInfo>& items) {
    // Remembers the selected item's id rather than its row, because the rows are rebuilt; that id
    // is selected again if it is still listed.
    const std::optional<MenuBarItemID> selected = selectedItem() ? std::optional(selectedItem()->id) : std::nullopt;
    // Blocks itemSelectionChanged during the rebuild; updateControls is called once at the end
    // instead.
    const QSignalBlocker quiet(list_);
    // takeChildren detaches the item rows and qDeleteAll frees them, while the two group rows
    // stay.
    qDeleteAll(hiddenGroup_->takeChildren());
    qDeleteAll(shownGroup_->takeChildren());
    // Copies the list, so the row indices stay valid until the next call.
    items_ = items;
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const MenuBarItemInfo& item = items_[index];
        auto* row = new QTreeWidgetItem(item.isHidden ? hiddenGroup_ : shownGroup_, {rowText(item)});
        row->setIcon(0, rowIcon(item));
        row->setToolTip(0, QString::fromStdString(item.id.compactDescription()));
        row->setData(0, indexRole, static_cast<qulonglong>(index));
        row->setSelected(selected == item.id);
    }
    updateControls();
}

void ItemMoverControls::showError(const std::optional<std::string>& error) {
    error_->setText(error ? QString::fromStdString(*error) : QString());
}

void ItemMoverControls::updateControls() {
    // idle needs a mover that is not busy; moving also needs a selected item and accessibility
    // trust.
    const bool idle = mover_ && !mover_->isBusy().get();
    const bool canMove = idle && selectedItem() && mac_.accessibility().isTrusted();
    refresh_->setEnabled(idle);
    toHidden_->setEnabled(canMove);
    toShown_->setEnabled(canMove);
    const std::optional<int> placed = selectedStatusAreaId();
    const QSignalBlocker quiet(refused_);
    // Enabled only when the selection maps to a status area entry, and checked when the drag marks
    // that entry unmovable.
    refused_->setEnabled(placed.has_value());
    refused_->setChecked(placed && !mac_.input().drag().isMovable(*placed));
}

// As Barlo's lists move an item: the request is recorded, then carried out.
void ItemMoverControls::moveSelected(bool toHidden) {
    if (const MenuBarItemInfo* item = selectedItem(); item && mover_) {
        moving_ = spawn(mac_.runLoop(), mover_->recordThenMove(item->id, toHidden));
    }
}

void ItemMoverControls::setSelectedRefused(bool refused) {
    if (const std::optional<int> placed = selectedStatusAreaId()) {
        mac_.input().drag().setMovable(*placed, !refused);
    }
}

const MenuBarItemInfo* ItemMoverControls::selectedItem() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    // Rows without index data give no item.
    if (selected.isEmpty() || !selected.front()->data(0, indexRole).isValid()) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(selected.front()->data(0, indexRole).toULongLong());
    // An index past the end of items_ gives no item.
    return index < items_.size() ? &items_[index] : nullptr;
}

// The ordinal counts the app's items of the same title, in the order it added them.
std::optional<int> ItemMoverControls::selectedStatusAreaId() const {
    const MenuBarItemInfo* item = selectedItem();
    if (!item) {
        return std::nullopt;
    }
    // With extras titled Clock, Other, Clock and an id of ordinal 1, the first Clock compares 0,
    // and the second compares 1 and matches; the post-increment counts only same-title placements.
    std::int64_t sameTitle = 0;
    for (const auto& placement : mac_.menuBar().statusArea().extrasOf(item->pid)) {
        if (placement.title == item->id.title && sameTitle++ == item->id.ordinal) {
            return placement.id;
        }
    }
    // An item with no matching placement in the status area gives nothing.
    return std::nullopt;
}

} // namespace barlo::desktop
