/*
 * Builds the search panel: a header with a tinted magnifying glass and the search field, a
 * separator line, and a stack of three pages below them: the permission request, an empty-state
 * label and the result list. showContent picks the page from the model's trust, results and
 * scanning state, and runs again whenever any of the four observed model values changes.
 */
#include "search/MenuBarSearchView.h"

#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "platform/qt/TemplateTint.h"
#include "search/SearchField.h"
#include "search/SearchResultList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace barlo {

namespace {

constexpr int permissionPadding = 24;
constexpr int permissionSpacing = 10;

// A label's text colour is set through the WindowText role of its palette.
void colour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

} // namespace

MenuBarSearchView::MenuBarSearchView(MenuBarSearchModel& model, MenuBarAccessibility accessibility, QWidget* parent)
    : QWidget(parent), model_(model), accessibility_(std::move(accessibility)) {
    // The panel's width is fixed here and the content stack's height below, so switching pages
    // never changes the panel's size.
    setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setFrameShadow(QFrame::Plain);
    QPalette separator = line->palette();
    separator.setColor(QPalette::WindowText, SystemStyle::separator());
    line->setPalette(separator);
    column->addWidget(line);

    content_ = new QStackedWidget(this);
    content_->setFixedHeight(contentHeight);
    // Must come after content_ is created, because makePermissionMessage uses it as the page's
    // parent.
    permission_ = makePermissionMessage();
    empty_ = new QLabel(content_);
    empty_->setAlignment(Qt::AlignCenter);
    colour(*empty_, SystemStyle::tertiaryLabel());
    list_ = new SearchResultList(model_, content_);
    content_->addWidget(permission_);
    content_->addWidget(empty_);
    content_->addWidget(list_);
    column->addWidget(content_);

    // The observed value is ignored: showContent reads everything from the model, so one callback
    // serves observers of four different value types.
    const auto refresh = [this](const auto&) { showContent(); };
    subscriptions_.push_back(model_.trusted().observe(refresh));
    subscriptions_.push_back(model_.isScanning().observe(refresh));
    subscriptions_.push_back(model_.items().observe(refresh));
    subscriptions_.push_back(model_.query().observe(refresh));
    showContent();
}

MenuBarSearchView::~MenuBarSearchView() = default;

SymbolImage MenuBarSearchView::headerSymbol() { return {.name = "magnifyingglass", .pointSize = 15}; }

QWidget* MenuBarSearchView::makeHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(headerPadding, headerPadding, headerPadding, headerPadding);
    row->setSpacing(headerSpacing);

    auto* symbol = new QLabel(header);
    if (const auto image = symbolImage(headerSymbol())) {
        symbol->setPixmap(QPixmap::fromImage(tintedTemplate(*image, SystemStyle::secondaryLabel())));
    }
    symbol->setAccessibleName("Search");
    row->addWidget(symbol, 0, Qt::AlignVCenter);

    // Kept so that appear can give it focus.
    field_ = new SearchField(model_, header);
    row->addWidget(field_, 1, Qt::AlignVCenter);
    return header;
}

QWidget* MenuBarSearchView::makePermissionMessage() {
    auto* page = new QWidget(content_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(permissionPadding, permissionPadding, permissionPadding, permissionPadding);
    column->setSpacing(permissionSpacing);
    column->addStretch();
    auto* message = new QLabel(
        QString::fromUtf8("Searching needs Accessibility access, so Barlo can see other apps' icons."), page);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    colour(*message, SystemStyle::secondaryLabel());
    column->addWidget(message);
    auto* grant = new QPushButton(QString::fromUtf8("Grant Access…"), page);
    // NoFocus keeps keyboard focus in the search field when the button is clicked.
    grant->setFocusPolicy(Qt::NoFocus);
    // Only asks for access; the page switches when the model's trusted value changes, which each
    // refresh rechecks.
    connect(grant, &QPushButton::clicked, this, [this] { accessibility_.requestAccess(); });
    column->addWidget(grant, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

void MenuBarSearchView::showContent() {
    // Trust is checked first, so the permission page shows even when results exist. With no
    // results, the label tells a scan in progress apart from a query that matched nothing.
    if (!model_.trusted().get()) {
        content_->setCurrentWidget(permission_);
    } else if (model_.results().empty()) {
        empty_->setText(model_.isScanning().get() ? QString::fromUtf8("Scanning the menu bar…")
                                                  : QStringLiteral("No matching items"));
        content_->setCurrentWidget(empty_);
    } else {
        content_->setCurrentWidget(list_);
    }
}

void MenuBarSearchView::appear() { field_->setFocus(Qt::OtherFocusReason); }

} // namespace barlo
