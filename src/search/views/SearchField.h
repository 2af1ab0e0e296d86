#pragma once

#include "search/views/SearchViewsLibrary.h"

#include "search/MenuBarSearchModel.h"

#include <QLineEdit>

namespace barlo {

// The query field. Return chooses the highlighted result, the arrows move
// the highlight, escape closes; any other key edits the query.
class SearchField final : public QLineEdit {
public:
    SearchField(MenuBarSearchModel& model, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    MenuBarSearchModel& model_;
    Subscription query_;
};

} // namespace barlo
