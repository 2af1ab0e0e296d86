/*
 * One row of the editor: a heading, a secondary subtitle and a ChipStrip below them. Each
 * showChips or showEmpty call builds a fresh content widget and sets it on the strip. The strip's
 * background is painted by the row itself, over the strip's chip area: a faint grey fill normally,
 * an accent fill with an outline while targeted.
 */
#include "settings/views/ItemRowView.h"

#include "platform/qt/SystemStyle.h"
#include "settings/views/ChipStrip.h"
#include "settings/views/ColouredText.h"
#include "settings/views/Opacity.h"
#include "settings/views/Spinner.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace barlo {

ItemRowView::ItemRowView(const QString& title, const QString& subtitle, bool hidden, QWidget* parent)
    : QWidget(parent), hidden_(hidden) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* heading = new QLabel(title, this);
    heading->setFont(SystemStyle::headline());
    column->addWidget(heading);
    column->addWidget(new ColouredText(subtitle, &SystemColours::secondaryLabel, SystemStyle::caption(), this));
    strip_ = new ChipStrip({stripMargin, stripMargin, stripMargin, stripMargin}, stripMinimumHeight, this);
    column->addWidget(strip_);
}

void ItemRowView::showChips(const std::vector<QWidget*>& chips) {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(stripSpacing);
    for (QWidget* chip : chips) {
        // Chips arrive parented to the editor; reparenting moves them into this strip's content.
        chip->setParent(content);
        row->addWidget(chip);
    }
    row->addStretch();
    strip_->setContent(content);
}

void ItemRowView::showEmpty(const QString& text, bool scanning) {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(8);
    // The spinner appears only while the first scan is still running.
    if (scanning) {
        row->addWidget(new Spinner(content));
    }
    row->addWidget(new ColouredText(text, &SystemColours::tertiaryLabel, SystemStyle::body(), content));
    row->addStretch();
    strip_->setContent(content);
}

void ItemRowView::setTargeted(bool targeted) {
    // Repaints only when the state changes; repeated calls with the same value do nothing.
    if (targeted_ != targeted) {
        targeted_ = targeted;
        update();
    }
}

// The whole row rectangle counts, heading and subtitle included, not just the strip.
bool ItemRowView::holds(QPointF windowPoint) const { return rect().contains(mapFrom(window(), windowPoint).toPoint()); }

void ItemRowView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    // The inset is half the 1.5-pixel pen, so the outline drawn centred on the path stays inside
    // the chip area.
    const double inset = targeted_ ? 0.75 : 0;
    QPainterPath strip;
    // chipArea is in the strip's coordinates; translating by the strip's position puts it in the
    // row's, where the painter draws.
    const QRectF chipArea = strip_->chipArea().translated(strip_->pos());
    strip.addRoundedRect(chipArea.adjusted(inset, inset, -inset, -inset), stripCornerRadius, stripCornerRadius);
    painter.fillPath(strip, targeted_ ? withOpacity(colours.accent, 0.12) : withOpacity(colours.quaternaryLabel, 0.5));
    if (targeted_) {
        painter.setPen(QPen(withOpacity(colours.accent, 0.6), 1.5));
        painter.drawPath(strip);
    }
}

} // namespace barlo
