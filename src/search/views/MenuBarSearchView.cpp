/*
 * Builds the panel's content as a column: a header holding the magnifying-glass symbol and the
 * query field, a one-point rule, and a fixed-height stack of three pages. Any change to the
 * model's trusted flag, scanning state, items or query reruns showContent(), which picks the page.
 * Colours other than the primary label's are set by applyAppearance(), once at construction and
 * again on each palette change.
 */
#include "search/views/MenuBarSearchView.h"

#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "platform/qt/TemplateTint.h"
#include "search/views/SearchField.h"
#include "search/views/SearchResultList.h"

#include <QEvent>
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

// Sets only the text colour role and keeps the rest of the widget's inherited palette.
void colour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

} // namespace

MenuBarSearchView::MenuBarSearchView(MenuBarSearchModel& model, MenuBarAccessibility accessibility, QWidget* parent)
    : QWidget(parent), model_(model), accessibility_(accessibility) {
    setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());

    line_ = new QFrame(this);
    line_->setFrameShape(QFrame::HLine);
    line_->setFixedHeight(1);
    line_->setFrameShadow(QFrame::Plain);
    column->addWidget(line_);

    content_ = new QStackedWidget(this);
    content_->setFixedHeight(contentHeight);
    // makePermissionMessage() parents its page on content_, so content_ must already exist. It
    // also sets message_, which applyAppearance() reads later.
    permission_ = makePermissionMessage();
    empty_ = new QLabel(content_);
    empty_->setAlignment(Qt::AlignCenter);
    list_ = new SearchResultList(model_, content_);
    // The order of the pages has no effect on which one shows, because showContent() selects by
    // widget.
    content_->addWidget(permission_);
    content_->addWidget(empty_);
    content_->addWidget(list_);
    column->addWidget(content_);

    // One handler serves every source: it ignores the observed value and chooses the page afresh
    // from the model.
    const auto refresh = [this](const auto&) { showContent(); };
    subscriptions_.push_back(model_.trusted().observe(refresh));
    subscriptions_.push_back(model_.isScanning().observe(refresh));
    subscriptions_.push_back(model_.items().observe(refresh));
    subscriptions_.push_back(model_.query().observe(refresh));
    showContent();
    // Runs last, once line_, empty_, message_ and symbol_ all exist.
    applyAppearance();
}

MenuBarSearchView::~MenuBarSearchView() = default;

void MenuBarSearchView::changeEvent(QEvent* event) {
    // Only palette changes restyle the view; every event still reaches QWidget afterwards.
    if (event->type() == QEvent::PaletteChange) {
        applyAppearance();
    }
    QWidget::changeEvent(event);
}

// The parts in a colour other than the primary label's; the rest inherit
// the host's palette and follow it by themselves.
void MenuBarSearchView::applyAppearance() {
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    colour(*line_, colours.separator);
    colour(*empty_, colours.tertiaryLabel);
    colour(*message_, colours.secondaryLabel);
    // When the symbol cannot be made, the label keeps whatever pixmap it had, or none.
    if (const auto image = symbolImage(headerSymbol())) {
        symbol_->setPixmap(QPixmap::fromImage(tintedTemplate(*image, colours.secondaryLabel)));
    }
}

SymbolImage MenuBarSearchView::headerSymbol() { return {.name = "magnifyingglass", .pointSize = 15}; }

QWidget* MenuBarSearchView::makeHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(headerPadding, headerPadding, headerPadding, headerPadding);
    row->setSpacing(headerSpacing);

    symbol_ = new QLabel(header);
    symbol_->setAccessibleName("Search");
    row->addWidget(symbol_, 0, Qt::AlignVCenter);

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
    message_ = new QLabel(
        QString::fromUtf8("Searching needs Accessibility access, so Barlo can see other apps' icons."), page);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    column->addWidget(message_);
    auto* grant = new QPushButton(QString::fromUtf8("Grant Access…"), page);
    // NoFocus keeps the keyboard on the query field while the button stays clickable.
    grant->setFocusPolicy(Qt::NoFocus);
    connect(grant, &QPushButton::clicked, this, [this] { accessibility_.requestAccess(); });
    column->addWidget(grant, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

void MenuBarSearchView::showContent() {
    // Permission comes first: without trust, neither the scanning text nor any results show,
    // whatever the model holds.
    if (!model_.trusted().get()) {
        content_->setCurrentWidget(permission_);
    } else if (model_.results().empty()) {
        // With no results, the text tells a scan still in progress apart from a finished scan that
        // matched nothing.
        empty_->setText(model_.isScanning().get() ? QString::fromUtf8("Scanning the menu bar…")
                                                  : QStringLiteral("No matching items"));
        content_->setCurrentWidget(empty_);
    } else {
        content_->setCurrentWidget(list_);
    }
}

// The panel calls this after making the window key, so the focus lands in a window that has the
// keyboard.
void MenuBarSearchView::appear() { field_->setFocus(Qt::OtherFocusReason); }

} // namespace barlo
