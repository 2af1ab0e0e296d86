/*
 * Builds one toast's widget: an optional icon, the title over an optional detail, an optional
 * action button and a close button, laid out in one padded row at a fixed width. Clicks and
 * pointer entry and exit go to the presenter through a weak pointer, tagged with the toast's id,
 * so they do nothing once the presenter is gone. applyAppearance recolours the detail and the
 * close icon at construction and on each palette change. paintEvent reads its colours at paint
 * time.
 */
#include "notices/views/ToastView.h"

#include "platform/qt/PixelImageConversion.h"
#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "platform/qt/TemplateTint.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace barlo {

namespace {

const SymbolImage closeSymbol{.name = "xmark", .pointSize = 10, .weight = SymbolWeight::semibold};

// A pixel image is converted directly; otherwise the variant must hold a symbol, which is rendered
// by name, giving a null QImage when rendering fails.
QImage imageOf(const PlatformImage& image) {
    if (const auto* pixels = std::get_if<PixelImage>(&image)) {
        return toQImage(*pixels);
    }
    return symbolImage(std::get<SymbolImage>(image)).value_or(QImage());
}

QLabel* wrappingLabel(const std::string& text, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setFont(font);
    label->setWordWrap(true);
    // Plain text, so markup in a title or detail is shown as written.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ToastView::ToastView(const Toast& toast, WeakPtr<ToastPresenter> presenter, QWidget* parent)
    : QWidget(parent), id_(toast.id), presenter_(std::move(presenter)) {
    setFixedWidth(width);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, padding, padding, padding);
    row->setSpacing(spacing);
    if (toast.icon) {
        auto* icon = new QLabel(this);
        const QImage image = imageOf(*toast.icon);
        // The image is stretched to an iconSize square whatever its aspect, so a 64×32 image
        // becomes 28×28.
        icon->setPixmap(
            QPixmap::fromImage(image.scaled(iconSize, iconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        icon->setFixedSize(iconSize, iconSize);
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    // Stretch factor 1 gives the texts all the width left beside the icon and buttons; every item
    // is top-aligned, so a wrapped detail grows downward.
    row->addWidget(makeTexts(toast), 1, Qt::AlignTop);
    if (toast.action) {
        auto* button = new QPushButton(QString::fromStdString(toast.action->label), this);
        button->setFont(SystemStyle::callout());
        // The lambda's context is the view, so the connection ends with it; the weak pointer check
        // covers a presenter that is already gone.
        connect(button, &QPushButton::clicked, this, [this] {
            if (presenter_) {
                presenter_->performAction(id_);
            }
        });
        row->addWidget(button, 0, Qt::AlignTop);
    }
    row->addWidget(makeCloseButton(), 0, Qt::AlignTop);
    // This must come after makeCloseButton, because applyAppearance sets the icon on close_.
    applyAppearance();
}

QWidget* ToastView::makeTexts(const Toast& toast) {
    auto* texts = new QWidget(this);
    auto* column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(textSpacing);
    column->addWidget(wrappingLabel(toast.title, SystemStyle::headline(), texts));
    if (toast.detail) {
        // detail_ stays null for a toast without detail, and applyAppearance checks for that.
        detail_ = wrappingLabel(*toast.detail, SystemStyle::callout(), texts);
        column->addWidget(detail_);
    }
    return texts;
}

QToolButton* ToastView::makeCloseButton() {
    close_ = new QToolButton(this);
    close_->setAutoRaise(true);
    close_->setAccessibleName(closeLabel);
    // The style sheet removes the frame and background, so only the tinted icon shows.
    close_->setStyleSheet("QToolButton { border: none; background: transparent; }");
    connect(close_, &QToolButton::clicked, this, [this] {
        if (presenter_) {
            presenter_->close(id_);
        }
    });
    return close_;
}

void ToastView::changeEvent(QEvent* event) {
    // The host's appearance changes reach the view as palette changes; the base handler still runs
    // afterwards.
    if (event->type() == QEvent::PaletteChange) {
        applyAppearance();
    }
    QWidget::changeEvent(event);
}

// The parts in a colour other than the primary label's follow the host's
// appearance; setting the colour a label already has changes nothing.
void ToastView::applyAppearance() {
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    if (detail_ && detail_->palette().color(QPalette::WindowText) != colours.secondaryLabel) {
        QPalette palette = detail_->palette();
        palette.setColor(QPalette::WindowText, colours.secondaryLabel);
        detail_->setPalette(palette);
    }
    // If the symbol cannot be rendered, the close button keeps whatever icon it had, which is none
    // on the first pass.
    if (const auto image = symbolImage(closeSymbol)) {
        close_->setIcon(QPixmap::fromImage(tintedTemplate(*image, colours.secondaryLabel)));
        close_->setIconSize(image->size());
    }
    update();
}

void ToastView::paintEvent(QPaintEvent* /*event*/) {
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset keeps the one-pixel separator stroke inside the widget instead of
    // clipped at its edges.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(shape, colours.windowBackground);
    painter.setPen(colours.separator);
    painter.drawPath(shape);
}

// The presenter ignores these reports unless this toast is the one on screen.
void ToastView::enterEvent(QEnterEvent* event) {
    if (presenter_) {
        presenter_->hover(id_, true);
    }
    QWidget::enterEvent(event);
}

void ToastView::leaveEvent(QEvent* event) {
    if (presenter_) {
        presenter_->hover(id_, false);
    }
    QWidget::leaveEvent(event);
}

} // namespace barlo
