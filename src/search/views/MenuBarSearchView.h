#pragma once

#include "search/views/SearchViewsLibrary.h"

#include "discovery/MenuBarAccessibility.h"
#include "platform/Image.h"
#include "search/MenuBarSearchModel.h"

#include <QWidget>

#include <vector>

class QFrame;
class QLabel;
class QStackedWidget;

namespace barlo {

class SearchField;
class SearchResultList;

// The panel's content, 480 points wide: the header with the query field, a
// line, and 300 points that hold the permission message, a text while
// nothing matches, or the results.
class MenuBarSearchView final : public QWidget {
public:
    static constexpr int width = 480;
    static constexpr int contentHeight = 300;
    static constexpr int headerPadding = 14;
    static constexpr int headerSpacing = 10;
    // The symbol at the start of the header, as wide as its label.
    static SymbolImage headerSymbol();

    MenuBarSearchView(MenuBarSearchModel& model, MenuBarAccessibility accessibility, QWidget* parent = nullptr);
    ~MenuBarSearchView() override;

    // The view appears: the query field takes the keyboard focus.
    void appear();

protected:
    // A change of appearance reaches the view as a change of its host's palette.
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();
    QWidget* makeHeader();
    QWidget* makePermissionMessage();
    void showContent();

    MenuBarSearchModel& model_;
    MenuBarAccessibility accessibility_;
    QLabel* symbol_ = nullptr;
    SearchField* field_ = nullptr;
    QFrame* line_ = nullptr;
    QLabel* message_ = nullptr;
    QStackedWidget* content_ = nullptr;
    QWidget* permission_ = nullptr;
    QLabel* empty_ = nullptr;
    SearchResultList* list_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

} // namespace barlo
