#include "settings/views/SegmentedControl.h"

#include "platform/qt/SystemStyle.h"
#include "platform/qt/TemplateTint.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPixmap>
#include <QToolButton>

namespace barlo {

namespace {

constexpr int segmentHeight = 22;
constexpr int minimumSegmentWidth = 44;

} // namespace

SegmentedControl::SegmentedControl(QWidget* parent) : QWidget(parent) {
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(1);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    QObject::connect(group_, &QButtonGroup::idClicked, this, [this](int id) { segmentChosen_.emit(id); });
}

// The old segments go later: the click that changed them may still be
// running in one of them.
void SegmentedControl::setSegments(const std::vector<Segment>& segments) {
    for (QAbstractButton* old : group_->buttons()) {
        group_->removeButton(old);
        row_->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    for (std::size_t index = 0; index < segments.size(); ++index) {
        const Segment& segment = segments[index];
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setFont(SystemStyle::body());
        button->setMinimumSize(minimumSegmentWidth, segmentHeight);
        button->setText(segment.title);
        if (!segment.image.isNull()) {
            button->setIconSize(segment.image.size());
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        button->setAccessibleName(segment.accessibleName.isEmpty() ? segment.title : segment.accessibleName);
        group_->addButton(button, static_cast<int>(index));
        row_->addWidget(button);
        // A layout shows a widget added while on screen only on a later turn of Qt's loop.
        button->show();
    }
    segments_ = segments;
    tintImages();
}

void SegmentedControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        tintImages();
    }
    QWidget::changeEvent(event);
}

// Symbols take the primary label colour of the appearance shown.
void SegmentedControl::tintImages() {
    const QColor colour = SystemStyle::coloursOf(*this).primaryLabel;
    for (std::size_t index = 0; index < segments_.size(); ++index) {
        QAbstractButton* button = group_->button(static_cast<int>(index));
        if (button && !segments_[index].image.isNull()) {
            button->setIcon(QPixmap::fromImage(tintedTemplate(segments_[index].image, colour)));
        }
    }
}

void SegmentedControl::setSelectedIndex(int index) {
    if (QAbstractButton* button = group_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one checked; it lets go only while not exclusive.
    group_->setExclusive(false);
    for (QAbstractButton* button : group_->buttons()) {
        button->setChecked(false);
    }
    group_->setExclusive(true);
}

int SegmentedControl::selectedIndex() const { return group_->checkedId(); }

} // namespace barlo
