/*
 * Builds the welcome guide's icon list: a fixed-height filled panel holding a scroll area of rows,
 * with an orange error line beneath it. The constructor subscribes to the index's items, the
 * mover's busy flag and its last error, then spawns one refresh through the mover. Item changes
 * rebuild every row, and error changes redo the error line. Each row's switch spawns a recorded
 * move into `moves_`, and every switch is disabled while the mover is busy.
 */
#include "onboarding/views/WelcomeItemList.h"

#include "discovery/views/MenuBarItemLabel.h"
#include "onboarding/views/FilledPanel.h"
#include "platform/qt/SystemStyle.h"
#include "settings/views/ColouredText.h"
#include "settings/views/Spinner.h"
#include "settings/views/SymbolLabel.h"
#include "settings/views/ToggleSwitch.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace barlo {

namespace {

// Keeps only items with isDisplayed set, in their original order. An empty result sends showItems
// to its message case.
std::vector<MenuBarItemInfo> displayed(const std::vector<MenuBarItemInfo>& items) {
    std::vector<MenuBarItemInfo> shown;
    std::ranges::copy_if(items, std::back_inserter(shown),
                         [](const MenuBarItemInfo& item) { return item.isDisplayed; });
    return shown;
}

// A plain rule in the placeholder-text colour, used only between rows.
QFrame* line(QWidget* parent) {
    auto* divider = new QFrame(parent);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::PlaceholderText);
    return divider;
}

} // namespace

WelcomeItemList::WelcomeItemList(RunLoop& loop, MenuBarItemMover& mover, const MenuBarItemIndex& index, QWidget* parent)
    : QWidget(parent), loop_(loop), mover_(mover), index_(index) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);

    auto* panel = new FilledPanel(this);
    panel->setFixedHeight(listHeight);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(panel);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll_ = scroll;
    panelLayout->addWidget(scroll);
    column->addWidget(panel);

    error_ = new QWidget(this);
    auto* errorRow = new QHBoxLayout(error_);
    errorRow->setContentsMargins(0, 0, 0, 0);
    errorRow->addWidget(new SymbolLabel({.name = "exclamationmark.triangle",
                                         .pointSize = double(SystemStyle::callout().pixelSize()),
                                         .isTemplate = true},
                                        &SystemColours::orange, error_),
                        0, Qt::AlignTop);
    errorText_ = new ColouredText({}, &SystemColours::orange, SystemStyle::callout(), error_);
    errorText_->setWordWrap(true);
    errorRow->addWidget(errorText_, 1);
    column->addWidget(error_);

    // Any change to the index's items rebuilds all rows from scratch.
    subscriptions_.push_back(index_.items().observe([this](const auto&) { showItems(); }));
    // Only enabled or not: the switch that started a move is still on the stack.
    subscriptions_.push_back(mover_.isBusy().observe([this](bool busy) {
        for (ToggleSwitch* hide : switches_) {
            hide->setEnabled(!busy);
        }
    }));
    subscriptions_.push_back(mover_.lastError().observe([this](const auto&) { showError(); }));
    showItems();
    showError();
    // scanOnce is static and holds only a weak pointer, so a list destroyed while the refresh is
    // pending is not touched when it resumes.
    scan_ = spawn(loop_, scanOnce(weak_.getWeakPtr(), &mover_));
}

Task<> WelcomeItemList::scanOnce(WeakPtr<WelcomeItemList> self, MenuBarItemMover* mover) {
    // hasScanned_ flips only after the refresh completes. That is what changes the empty-list text
    // from the scanning message to the none-found message.
    auto refreshing = mover->refresh();
    co_await refreshing;
    if (self) {
        self->hasScanned_ = true;
        self->showItems();
    }
}

// The rows are made anew and handed to the scroll area whole, which sizes
// them at once; the old rows go with the scroll area's old widget.
void WelcomeItemList::showItems() {
    // The entries point into the outgoing rows widget, so they are dropped before makeRow refills
    // the vector with the new switches.
    switches_.clear();
    auto* rows = new QWidget;
    auto* layout = new QVBoxLayout(rows);
    const std::vector<MenuBarItemInfo> items = displayed(index_.items().get());
    if (items.empty()) {
        layout->setContentsMargins(messageMargin, messageMargin, messageMargin, messageMargin);
        auto* message = new QWidget(rows);
        auto* row = new QHBoxLayout(message);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(spacing);
        // Before the first scan ends, a spinner and the scanning text show. After it, an empty
        // list means no displayed icons were found.
        if (!hasScanned_) {
            row->addWidget(new Spinner(message));
        }
        auto* text = new ColouredText(hasScanned_ ? noItemsMessage : scanningMessage, &SystemColours::secondaryLabel,
                                      SystemStyle::body(), message);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        layout->addWidget(message);
    } else {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (std::size_t i = 0; i < items.size(); ++i) {
            layout->addWidget(makeRow(items[i], rows));
            // Dividers go only between rows: three items give row, line, row, line, row.
            if (i + 1 < items.size()) {
                layout->addWidget(line(rows));
            }
        }
    }
    // The stretch keeps short lists packed at the top of the fixed-height panel.
    layout->addStretch();
    scroll_->setWidget(rows);
    // The panel behind shows through.
    rows->setAutoFillBackground(false);
}

QWidget* WelcomeItemList::makeRow(const MenuBarItemInfo& item, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(rowHorizontalMargin, rowVerticalMargin, rowHorizontalMargin, rowVerticalMargin);
    layout->addWidget(new MenuBarItemLabel(item, row));
    layout->addStretch();
    // The switch names its app for accessibility only.
    auto* hide = new ToggleSwitch({}, row);
    hide->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    hide->setAccessibleName(QString::fromStdString("Hide " + item.appName));
    hide->setChecked(item.isHidden);
    // A row built during a move starts disabled too, because the busy observer reaches only
    // switches that exist when the flag changes.
    hide->setEnabled(!mover_.isBusy().get());
    switches_.push_back(hide);
    // The id is captured by value, so the handler does not depend on the temporary item vector
    // that built the row.
    connect(hide, &ToggleSwitch::toggled, this, [this, id = item.id](bool hidden) { flip(id, hidden); });
    layout->addWidget(hide);
    return row;
}

// The move runs on in the mover's own task even when the list goes.
void WelcomeItemList::flip(const MenuBarItemID& id, bool hidden) {
    // Each toggle spawns its own task and does not wait for it. The switch shows the requested
    // state at once.
    moves_.add(spawn(loop_, mover_.recordThenMove(id, hidden)));
}

void WelcomeItemList::showError() {
    // An empty optional clears the text and hides the whole error row. Any message shows it under
    // the list.
    const auto& error = mover_.lastError().get();
    errorText_->setText(error ? QString::fromStdString(*error) : QString());
    error_->setVisible(error.has_value());
}

} // namespace barlo
