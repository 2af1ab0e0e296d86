/*
 * Shows the model's results in a Qt list view. SearchResultRows copies the results into rows_,
 * resetting them when the items change and patching them when the query changes. Its data() maps
 * each row to the app name, title, hidden flag, icon and spoken text. SearchResultDelegate draws
 * and sizes each row from those roles. SearchResultList connects both to the view, passes clicks
 * to the model's choose() and mirrors the model's selection index into the view's selection.
 */
#include "search/views/SearchResultList.h"

#include "platform/qt/PixelImageConversion.h"
#include "platform/qt/SystemStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace barlo {

namespace {

constexpr const char* hiddenBadge = "Hidden";
constexpr int nameGap = 1;

QString subtitleOf(const MenuBarItemInfo& item) {
    // An empty title gives an empty string, which the roles below treat as no subtitle.
    const std::string_view own = item.distinctTitle();
    return QString::fromUtf8(own.data(), static_cast<qsizetype>(own.size()));
}

} // namespace

SearchResultRows::SearchResultRows(const MenuBarSearchModel& model, QObject* parent)
    : QAbstractListModel(parent), model_(model) {
    // A query change patches the rows through update(); an items change resets them through
    // reload().
    subscriptions_.push_back(model_.query().observe([this](const std::string&) { update(); }));
    subscriptions_.push_back(model_.items().observe([this](const auto&) { reload(); }));
    reload();
}

void SearchResultRows::reload() {
    beginResetModel();
    rows_ = model_.results();
    endResetModel();
}

void SearchResultRows::update() {
    const SearchResults& next = model_.results();
    // Example: old rows A B C D and new results A X D. The shared start is A (head 1) and the
    // shared end is D (tail 1). The old middle B C has length 2 and the new middle X has length 1.
    // Row 2 (C) is removed, then X is copied over row 1, which is reported as changed.
    const std::size_t shorter = std::min(rows_.size(), next.size());
    std::size_t head = 0;
    while (head < shorter && rows_[head] == next[head]) {
        ++head;
    }
    std::size_t tail = 0;
    // tail is capped at shorter − head, so the shared end never overlaps the shared start; head
    // never exceeds shorter, so the subtraction cannot wrap.
    while (tail < shorter - head && rows_[rows_.size() - 1 - tail] == next[next.size() - 1 - tail]) {
        ++tail;
    }
    const std::size_t oldMiddle = rows_.size() - head - tail;
    const std::size_t newMiddle = next.size() - head - tail;
    const auto row = [](std::size_t position) { return static_cast<int>(position); };
    // Only the surplus at the end of the middle is removed or inserted; the start of the middle is
    // overwritten below.
    if (oldMiddle > newMiddle) {
        beginRemoveRows({}, row(head + newMiddle), row(head + oldMiddle - 1));
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(head + newMiddle),
                    rows_.begin() + static_cast<std::ptrdiff_t>(head + oldMiddle));
        endRemoveRows();
    } else if (newMiddle > oldMiddle) {
        beginInsertRows({}, row(head + oldMiddle), row(head + newMiddle - 1));
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(head + oldMiddle),
                     next.begin() + static_cast<std::ptrdiff_t>(head + oldMiddle),
                     next.begin() + static_cast<std::ptrdiff_t>(head + newMiddle));
        endInsertRows();
    }
    // What stands between the shared ends now has the new list's length.
    const std::size_t replaced = std::min(oldMiddle, newMiddle);
    std::copy_n(next.begin() + static_cast<std::ptrdiff_t>(head), replaced,
                rows_.begin() + static_cast<std::ptrdiff_t>(head));
    if (replaced > 0) {
        // Nothing is reported as changed when the middle was purely removed or purely inserted.
        Q_EMIT dataChanged(index(row(head)), index(row(head + replaced - 1)));
    }
}

int SearchResultRows::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SearchResultRows::data(const QModelIndex& index, int role) const {
    // Guards against indexes past the current row count.
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    const MenuBarItemInfo& item = *rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(item.appName);
    case subtitleRole:
        return subtitleOf(item);
    case hiddenRole:
        return item.isHidden;
    case Qt::DecorationRole:
        // No icon gives an empty QVariant, which the delegate reads as a null image and skips.
        if (const PixelImage* icon = item.pixelIcon()) {
            return toQImage(*icon);
        }
        return {};
    case Qt::AccessibleTextRole: {
        // The row is one element: what it shows, in reading order.
        QStringList parts{QString::fromStdString(item.appName)};
        if (const QString subtitle = subtitleOf(item); !subtitle.isEmpty()) {
            parts << subtitle;
        }
        if (item.isHidden) {
            parts << hiddenBadge;
        }
        return parts.join(", ");
    }
    default:
        return {};
    }
}

void SearchResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const SystemColours& colours = SystemStyle::coloursOf(*option.widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF row = option.rect;
    if (selected) {
        QPainterPath shape;
        shape.addRoundedRect(row, cornerRadius, cornerRadius);
        painter->fillPath(shape, colours.accent);
    }
    // x moves past the icon only when there is one; otherwise the names start at the padding.
    double x = row.left() + horizontalPadding;
    const QImage icon = index.data(Qt::DecorationRole).value<QImage>();
    if (!icon.isNull()) {
        painter->drawImage(QRectF(x, row.center().y() - iconSize / 2.0, iconSize, iconSize), icon);
        x += iconSize + spacing;
    }

    const QString subtitle = index.data(SearchResultRows::subtitleRole).toString();
    const bool hidden = index.data(SearchResultRows::hiddenRole).toBool();
    const QFontMetricsF nameMetrics(SystemStyle::body());
    const QFontMetricsF captionMetrics(SystemStyle::caption());
    const double badgeWidth = hidden ? captionMetrics.horizontalAdvance(hiddenBadge) : 0;
    // The names stop short of the badge by its width plus one spacing, and only when the row is
    // hidden.
    const double namesRight = row.right() - horizontalPadding - (hidden ? badgeWidth + spacing : 0);
    // The block of names is centred vertically: one body line, plus the gap and a caption line
    // when there is a subtitle.
    const double namesHeight = nameMetrics.height() + (subtitle.isEmpty() ? 0 : nameGap + captionMetrics.height());
    double y = row.center().y() - namesHeight / 2;

    painter->setFont(SystemStyle::body());
    painter->setPen(selected ? colours.selectedLabel : colours.primaryLabel);
    const QRectF nameBox(x, y, namesRight - x, nameMetrics.height());
    painter->drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter,
                      nameMetrics.elidedText(index.data().toString(), Qt::ElideRight, nameBox.width()));
    // The caption font is set even without a subtitle, because the badge below is drawn in it.
    painter->setFont(SystemStyle::caption());
    if (!subtitle.isEmpty()) {
        y += nameMetrics.height() + nameGap;
        painter->setPen(selected ? colours.selectedSecondaryLabel : colours.secondaryLabel);
        const QRectF titleBox(x, y, namesRight - x, captionMetrics.height());
        painter->drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter,
                          captionMetrics.elidedText(subtitle, Qt::ElideRight, titleBox.width()));
    }
    if (hidden) {
        painter->setPen(selected ? colours.selectedSecondaryLabel : colours.tertiaryLabel);
        // The badge takes the full row height, centred vertically and right-aligned at the
        // padding.
        painter->drawText(QRectF(row.right() - horizontalPadding - badgeWidth, row.top(), badgeWidth, row.height()),
                          Qt::AlignRight | Qt::AlignVCenter, hiddenBadge);
    }
    painter->restore();
}

QSize SearchResultDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QFontMetricsF nameMetrics(SystemStyle::body());
    const QFontMetricsF captionMetrics(SystemStyle::caption());
    double names = nameMetrics.height();
    if (!index.data(SearchResultRows::subtitleRole).toString().isEmpty()) {
        names += nameGap + captionMetrics.height();
    }
    const bool hasIcon = !index.data(Qt::DecorationRole).value<QImage>().isNull();
    const double content = std::max(names, hasIcon ? double(iconSize) : 0.0);
    // As wide as the column: the list pads every row by its spacing on each side.
    const auto* list = qobject_cast<const QListView*>(option.widget);
    // Without a list view as the widget, the width falls back to the option's rect.
    const int width = list ? list->viewport()->width() - 2 * list->spacing() : option.rect.width();
    return {width, static_cast<int>(std::ceil(content)) + 2 * verticalPadding};
}

SearchResultList::SearchResultList(MenuBarSearchModel& model, QWidget* parent)
    : QListView(parent), model_(model), rows_(model, this) {
    setModel(&rows_);
    setItemDelegate(new SearchResultDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // The list's spacing pads every side of a row: half the gap each, so
    // that neighbours are one gap apart; the margins make up the padding.
    constexpr int rowPadding = rowGap / 2;
    // With rowGap 2, each row gets 1 on every side, and the margins are 6 − 1 = 5, so a row's edge
    // stands 6 from the column's edge.
    setSpacing(rowPadding);
    setViewportMargins(columnPadding - rowPadding, columnPadding - rowPadding, columnPadding - rowPadding,
                       columnPadding - rowPadding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(false);
    viewport()->setAutoFillBackground(false);
    // The row index is the model's result index, since rows_ mirrors the results in order.
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { model_.choose(index.row()); });
    // A model reset clears the view's selection, so the model's selection is applied again.
    connect(&rows_, &QAbstractItemModel::modelReset, this, [this] { followSelection(); });
    // The rows follow a query first: they were made before this subscription.
    subscriptions_.push_back(model_.query().observe([this](const std::string&) { followSelection(); }));
    subscriptions_.push_back(model_.selection().observe([this](int) { followSelection(); }));
    followSelection();
}

void SearchResultList::followSelection() {
    // A selection index outside the rows gives an invalid index and clears the view's selection.
    const QModelIndex selected = rows_.index(model_.selection().get());
    if (!selected.isValid()) {
        clearSelection();
        return;
    }
    // ClearAndSelect leaves exactly one selected row, which matches SingleSelection.
    selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
    scrollTo(selected, QAbstractItemView::EnsureVisible);
}

} // namespace barlo
