/*
 * Lays out one shortcut recorder's row and failure message and keeps them in step with a
 * ShortcutRecorder. The buttons only forward clicks to the recorder. The recorder's hotkey,
 * recording and failure observables each call refresh, which rebuilds every visible piece from
 * their current values, so the widgets hold no state of their own. The subscriptions stay in
 * subscriptions_ for as long as the view lives.
 */
#include "settings/views/ShortcutRecorderView.h"

#include "settings/views/ColouredText.h"
#include "settings/views/ShortcutField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace barlo {

ShortcutRecorderView::ShortcutRecorderView(Platform& platform, StoredProperty<std::optional<Hotkey>>& hotkey,
                                           Hotkey suggestion, QWidget* parent)
    : QWidget(parent), recorder_(platform, hotkey, suggestion) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* label = new QLabel("Shortcut", this);
    label->setFont(SystemStyle::body());
    row->addWidget(label);
    field_ = new ShortcutField(this);
    row->addWidget(field_);
    row->addStretch();
    // The suggestion's label is fixed here once; refresh only shows or hides the button.
    use_ = new QPushButton(QString::fromStdString("Use " + recorder_.displayString(suggestion)), this);
    record_ = new QPushButton(this);
    clear_ = new QPushButton("Clear", this);
    for (QPushButton* button : {use_, record_, clear_}) {
        button->setFont(SystemStyle::body());
        row->addWidget(button);
    }
    column->addLayout(row);

    failure_ = new ColouredText({}, &SystemColours::red, SystemStyle::callout(), this);
    failure_->setWordWrap(true);
    column->addWidget(failure_);

    connect(use_, &QPushButton::clicked, this, [this] { recorder_.useSuggestion(); });
    // One button both starts and cancels, and it reads the recording flag at the moment of the
    // click.
    connect(record_, &QPushButton::clicked, this,
            [this] { recorder_.recording().get() ? recorder_.stopRecording() : recorder_.startRecording(); });
    connect(clear_, &QPushButton::clicked, this, [this] { recorder_.clear(); });
    subscriptions_.push_back(recorder_.hotkey().observe([this](const auto&) { refresh(); }));
    subscriptions_.push_back(recorder_.recording().observe([this](bool) { refresh(); }));
    subscriptions_.push_back(recorder_.failure().observe([this](const auto&) { refresh(); }));
    // Run once by hand so that the first paint shows the current values before any observable
    // fires.
    refresh();
}

void ShortcutRecorderView::refresh() {
    const std::optional<Hotkey>& hotkey = recorder_.hotkey().get();
    const bool recording = recorder_.recording().get();
    // Recording takes precedence over a stored hotkey, so the prompt shows even while a shortcut
    // is set.
    if (recording) {
        field_->setState(ShortcutField::State::recording, QString::fromUtf8(ShortcutRecorder::recordingPrompt));
    } else if (hotkey) {
        field_->setState(ShortcutField::State::shortcut, QString::fromStdString(recorder_.displayString(*hotkey)));
    } else {
        field_->setState(ShortcutField::State::none, ShortcutRecorder::noneText);
    }
    // "Use" appears only when there is no shortcut and no recording is under way. "Clear" needs a
    // shortcut to clear and stays disabled during recording.
    use_->setVisible(!hotkey && !recording);
    record_->setText(recording ? "Cancel" : "Record");
    clear_->setEnabled(hotkey.has_value() && !recording);
    const auto& failure = recorder_.failure().get();
    failure_->setText(failure ? QString::fromStdString(*failure) : QString());
    failure_->setVisible(failure.has_value());
    // Now rather than on a later turn of Qt's loop: the field's text changed its width.
    layout()->activate();
}

} // namespace barlo
