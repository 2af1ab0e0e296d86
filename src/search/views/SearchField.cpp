/*
 * Turns the line edit into the query's editor: user edits set the model's query, and the model's
 * query is mirrored back into the text. Return, Enter, the up and down arrows and Escape become
 * model commands instead of edits.
 */
#include "search/views/SearchField.h"

#include "platform/qt/SystemStyle.h"

#include <QKeyEvent>

namespace barlo {

SearchField::SearchField(MenuBarSearchModel& model, QWidget* parent) : QLineEdit(parent), model_(model) {
    setFrame(false);
    setFont(SystemStyle::title3());
    setPlaceholderText("Search menu bar items");
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // A plain field: its text stands on the panel's own background.
    QPalette plain = palette();
    plain.setColor(QPalette::Base, Qt::transparent);
    setPalette(plain);
    // Qt emits textEdited only for user edits, not for setText, so mirroring the model below does
    // not feed back into setQuery.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { model_.setQuery(text.toStdString()); });
    // The panel empties the query each time it opens.
    query_ = model_.query().observe([this](const std::string& query) {
        // Compared first so that an unchanged query leaves the text and cursor alone.
        if (text().toStdString() != query) {
            setText(QString::fromStdString(query));
        }
    });
}

void SearchField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        model_.activateSelection();
        return;
    case Qt::Key_Down:
        model_.moveSelection(+1);
        return;
    case Qt::Key_Up:
        model_.moveSelection(-1);
        return;
    case Qt::Key_Escape:
        model_.close();
        return;
    default:
        // Only the keys not listed reach QLineEdit; the listed keys never change the text.
        QLineEdit::keyPressEvent(event);
    }
}

} // namespace barlo
