/*
 * Builds the spacing section's picker row, reset button and explanation inside a FormSection, and
 * wires them to a SpacingSection. A chosen segment or a reset click asks the section to select a
 * step. The section's step observable then calls showStep, which rebuilds the segments, the
 * selection and the reset button's enabled state. appear is called before the step is first read
 * and before the observer is attached.
 */
#include "settings/views/SpacingSettingsView.h"

#include "platform/qt/SystemStyle.h"
#include "settings/views/FormSection.h"
#include "settings/views/SecondaryText.h"
#include "settings/views/SegmentedControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace barlo {

SpacingSettingsView::SpacingSettingsView(SpacingStore& store, MenuBarController* controller, QWidget* parent)
    : QWidget(parent), section_(store, controller) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* form = new FormSection(SpacingSection::header, this);
    column->addWidget(form);

    auto* pickerRow = new QWidget(form);
    auto* row = new QHBoxLayout(pickerRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(SpacingSection::pickerLabel, pickerRow);
    label->setFont(SystemStyle::body());
    row->addWidget(label);
    row->addStretch();
    picker_ = new SegmentedControl(pickerRow);
    picker_->setAccessibleName(SpacingSection::pickerLabel);
    row->addWidget(picker_);
    form->addRow(pickerRow);

    auto* resetRow = new QWidget(form);
    auto* resetLayout = new QHBoxLayout(resetRow);
    resetLayout->setContentsMargins(0, 0, 0, 0);
    reset_ = new QPushButton(SpacingSection::resetTitle, resetRow);
    resetLayout->addWidget(reset_);
    resetLayout->addStretch();
    form->addRow(resetRow);
    form->addRow(new SecondaryText(SpacingSection::explanation));

    // "Custom" stands for no step: choosing it changes nothing.
    subscriptions_.push_back(picker_->segmentChosen().connect([this](int index) {
        // An index equal to allCases.size() is the Custom segment, which exists only when no step
        // matches. That index, and any index beyond it, is ignored.
        if (index < static_cast<int>(SpacingSteps::allCases.size())) {
            section_.select(SpacingSteps::allCases[static_cast<std::size_t>(index)]);
        }
    }));
    connect(reset_, &QPushButton::clicked, this, [this] { section_.select(SpacingStep::defaultStep); });
    section_.appear();
    // The current step is shown once by hand, and the observer added next handles every later
    // change.
    showStep(section_.step().get());
    subscriptions_.push_back(section_.step().observe([this](const auto& step) { showStep(step); }));
}

void SpacingSettingsView::showStep(const std::optional<SpacingStep>& step) {
    std::vector<SegmentedControl::Segment> segments;
    for (const SpacingStep candidate : SpacingSteps::allCases) {
        segments.push_back({.title = QString::fromStdString(SpacingSteps::title(candidate))});
    }
    // Custom is appended only when the step is unknown, so the segment count depends on the state.
    // With four steps, a known step gives four segments and an unknown one gives five.
    if (!step) {
        segments.push_back({.title = SpacingSection::customTitle});
    }
    picker_->setSegments(segments);
    // The step's underlying value is used as its segment index, so it selects the matching segment
    // only while allCases lists the steps in enum order starting at zero. An unknown step selects
    // Custom at index allCases.size().
    picker_->setSelectedIndex(step ? static_cast<int>(*step) : static_cast<int>(SpacingSteps::allCases.size()));
    reset_->setEnabled(section_.canReset());
}

} // namespace barlo
