/*
 * Lays out a form section as an outer column: an optional header, an inner box widget that holds
 * the rows, and any footers after the box. The box draws nothing itself. The section's paintEvent
 * fills and outlines the box's geometry and draws a separator halfway between each pair of visible
 * rows. Each row gets half the row padding above and below, and the box insets all rows sideways
 * by the full padding.
 */
#include "settings/views/FormSection.h"

#include "platform/qt/SystemStyle.h"
#include "settings/views/SecondaryText.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace barlo {

namespace {

constexpr int headerInset = 4;

} // namespace

FormSection::FormSection(const QString& header, QWidget* parent) : QWidget(parent) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(6);
    if (!header.isEmpty()) {
        auto* title = new QLabel(header, this);
        title->setFont(SystemStyle::headline());
        title->setContentsMargins(headerInset, 0, 0, 0);
        column_->addWidget(title);
    }
    box_ = new QWidget(this);
    rows_ = new QVBoxLayout(box_);
    rows_->setContentsMargins(rowPadding, 0, rowPadding, 0);
    rows_->setSpacing(1);
    column_->addWidget(box_);
}

void FormSection::addRow(QWidget* row) {
    row->setParent(box_);
    // Half the padding above and half below, so the contents of neighbouring rows stand 5 + 1 + 5
    // = 11 pixels apart, counting the rows layout's 1-pixel spacing.
    row->setContentsMargins(0, rowPadding / 2, 0, rowPadding / 2);
    rows_->addWidget(row);
}

void FormSection::addFooter(QWidget* footer) {
    footer->setParent(this);
    footer->setContentsMargins(headerInset, 0, headerInset, 0);
    column_->addWidget(footer);
}

// The box and its lines are drawn at paint time, so that they take the
// colours of the appearance the window shows now.
void FormSection::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it is drawn crisp.
    const QRectF box = QRectF(box_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, cornerRadius, cornerRadius);
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    painter.fillPath(outline, colours.controlBackground);
    painter.setPen(QPen(colours.separator, 1));
    painter.drawPath(outline);
    QWidget* previous = nullptr;
    for (int index = 0; index < rows_->count(); ++index) {
        QWidget* row = rows_->itemAt(index)->widget();
        // Hidden rows are skipped, so a hidden row leaves neither an extra line nor a doubled one.
        if (!row || !row->isVisibleTo(this)) {
            continue;
        }
        if (previous) {
            // Row geometry is relative to box_, so box_->y() moves it into the section's
            // coordinates; a previous bottom of 20 and a next top of 22 put the line at the box's
            // y + 21.5.
            const double y = box_->y() + (previous->geometry().bottom() + row->geometry().top()) / 2.0 + 0.5;
            painter.drawLine(QPointF(box.left() + rowPadding, y), QPointF(box.right() - rowPadding, y));
        }
        previous = row;
    }
}

} // namespace barlo
