/*
 * Shows the due feature tips as one form section. Each row holds the tip's text, an action button
 * and a dismiss button, and the section's failure message appears as a red footer. A tip change, a
 * new failure value or a palette change each rebuild the whole section from FeatureTipsSection
 * instead of patching single rows. The view hides itself while no tip is due, and its
 * subscriptions are kept for as long as the view exists.
 */
#include "settings/views/FeatureTipsView.h"

#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "platform/qt/TemplateTint.h"
#include "settings/views/FormSection.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace barlo {

FeatureTipsView::FeatureTipsView(Platform& platform, Preferences& preferences, FeatureTipStore& store,
                                 MenuBarController* controller, QWidget* parent)
    : QWidget(parent), section_(platform, preferences, store, controller) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    subscriptions_.push_back(section_.tipsChanged().connect([this] { rebuild(); }));
    subscriptions_.push_back(section_.failure().observe([this](const auto&) { rebuild(); }));
    // The first build; the view starts out hidden when no tip is due.
    rebuild();
}

// The old rows go later: the click that asked for the rebuild may still be
// running in one of their buttons.
void FeatureTipsView::rebuild() {
    if (form_) {
        form_->hide();
        form_->deleteLater();
        form_ = nullptr;
    }
    const std::vector<FeatureTip> tips = section_.dueTips();
    // A hidden widget takes no room in its parent's layout, so an empty tips view leaves no gap.
    setVisible(!tips.empty());
    if (tips.empty()) {
        return;
    }
    form_ = new FormSection(FeatureTipsSection::header, this);
    // Each row's lambdas capture the tip by value, so a click always acts on the tip its own row
    // was built for.
    for (const FeatureTip tip : tips) {
        form_->addRow(makeRow(tip, form_));
    }
    if (const auto& failure = section_.failure().get()) {
        // Created without a parent; addFooter then reparents it into the section.
        auto* message = new QLabel(QString::fromStdString(*failure));
        message->setFont(SystemStyle::callout());
        message->setWordWrap(true);
        QPalette red = message->palette();
        red.setColor(QPalette::WindowText, SystemStyle::coloursOf(*this).red);
        message->setPalette(red);
        form_->addFooter(message);
    }
    column_->addWidget(form_);
    // A layout shows a widget added while on screen only on a later turn of Qt's loop.
    form_->show();
}

// The rows' red and symbol are given colours: they are made again in the new appearance.
void FeatureTipsView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        rebuild();
    }
    QWidget::changeEvent(event);
}

QWidget* FeatureTipsView::makeRow(FeatureTip tip, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(QString::fromUtf8(message(tip).data(), static_cast<int>(message(tip).size())), row);
    text->setFont(SystemStyle::body());
    text->setWordWrap(true);
    // Stretch factor 1 lets the wrapping text take the width the two buttons leave free.
    layout->addWidget(text, 1);

    auto* action = new QPushButton(QString::fromStdString(section_.buttonTitle(tip)), row);
    // Read once per build, so a change in whether the button is enabled shows only after the next
    // rebuild.
    action->setEnabled(section_.isButtonEnabled(tip));
    connect(action, &QPushButton::clicked, this, [this, tip] { section_.perform(tip); });
    layout->addWidget(action);

    auto* dismiss = new QToolButton(row);
    dismiss->setAutoRaise(true);
    dismiss->setAccessibleName("Dismiss");
    dismiss->setToolTip("Dismiss");
    // A symbol that cannot be drawn leaves the button without an icon, but its accessible name and
    // tooltip are still set.
    if (const auto image = symbolImage({.name = dismissSymbol, .pointSize = 10, .isTemplate = true})) {
        dismiss->setIcon(QPixmap::fromImage(tintedTemplate(*image, SystemStyle::coloursOf(*this).secondaryLabel)));
        dismiss->setIconSize(image->size());
    }
    connect(dismiss, &QToolButton::clicked, this, [this, tip] { section_.dismiss(tip); });
    layout->addWidget(dismiss);
    return row;
}

} // namespace barlo
