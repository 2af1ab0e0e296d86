/*
 * Binds a slider and a value label to a stored delay in seconds. The slider counts tenths of a
 * second, yet every write to the property is rounded to whole seconds. Changes of the property,
 * from here or elsewhere, come back through the observation to set the slider and label, with the
 * slider's signals blocked so that this does not write again.
 */
#include "settings/views/RehideDelayRow.h"

#include "platform/NumberFormat.h"
#include "platform/qt/SystemStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace barlo {

RehideDelayRow::RehideDelayRow(StoredProperty<double>& delay, QWidget* parent) : QWidget(parent), delay_(delay) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel("After", this);
    label->setFont(SystemStyle::body());
    row->addWidget(label);

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setAccessibleName("After");
    // With ten steps per second the range is 10 to 600 steps, 1 to 60 seconds.
    slider_->setRange(minimumSeconds * stepsPerSecond, maximumSeconds * stepsPerSecond);
    slider_->setSingleStep(stepsPerSecond);
    // A page step is 50 steps, five seconds.
    slider_->setPageStep(stepsPerSecond * 5);
    row->addWidget(slider_, 1);

    value_ = new QLabel(this);
    value_->setFont(SystemStyle::body());
    value_->setFixedWidth(valueWidth);
    value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(value_);

    connect(slider_, &QSlider::valueChanged, this,
            [this](int steps) { delay_.set(std::round(static_cast<double>(steps) / stepsPerSecond)); });
    observation_ = delay_.observe([this](double seconds) { showDelay(seconds); });
    // Shows the stored value now, before any change arrives.
    showDelay(delay_.get());
}

void RehideDelayRow::showDelay(double seconds) {
    // Without the blocker, setting the slider would raise valueChanged and write the property
    // again.
    const QSignalBlocker quiet(slider_);
    slider_->setValue(static_cast<int>(std::lround(seconds * stepsPerSecond)));
    // The label rounds too: a stored 2.6 shows as "3 s" and sets the slider to 26 steps.
    value_->setText(QString::fromStdString(formatInteger(std::llround(seconds)) + " s"));
}

} // namespace barlo
