#pragma once

#include "search/views/SearchViewsLibrary.h"

#include "platform/core/Signal.h"
#include "search/MenuBarSearchModel.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include <vector>

namespace barlo {

// The results as rows of a Qt list. A new query updates only the rows that
// changed; new items reset them all (so the rows never outlive the items
// they point into).
class SearchResultRows final : public QAbstractListModel {
public:
    // Whether the row's item lies in the hidden section.
    static constexpr int hiddenRole = Qt::UserRole + 1;
    // The item's title, when it is shown below the name.
    static constexpr int subtitleRole = Qt::UserRole + 2;

    SearchResultRows(const MenuBarSearchModel& model, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void reload();
    // Keeps the rows both lists share at their start and end, replaces the
    // ones between in place and inserts or removes the difference.
    void update();

    const MenuBarSearchModel& model_;
    SearchResults rows_;
    std::vector<Subscription> subscriptions_;
};

// One result row: icon, names, the "Hidden" badge; the selected row on the accent colour.
class SearchResultDelegate final : public QStyledItemDelegate {
public:
    static constexpr int iconSize = 22;
    static constexpr int spacing = 10;
    static constexpr int horizontalPadding = 10;
    static constexpr int verticalPadding = 6;
    static constexpr double cornerRadius = 7;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The scrolling list of result rows. The model's selection is the list's;
// a click on a row chooses it; the selected row is kept in view.
class SearchResultList final : public QListView {
public:
    // Rows this far apart, with this much padding around the column.
    static constexpr int rowGap = 2;
    static constexpr int columnPadding = 6;

    SearchResultList(MenuBarSearchModel& model, QWidget* parent);

private:
    void followSelection();

    MenuBarSearchModel& model_;
    SearchResultRows rows_;
    std::vector<Subscription> subscriptions_;
};

} // namespace barlo
