/*
 * Shows, in one column, either the item layout editor or an explanation with a button that asks
 * for access, and rebuilds that content each time the watched accessibility trust changes. The
 * constructor shows the content for the current trust, then subscribes so that every later change
 * goes through showContent again. The editor needs both trust and a controller. Old content is
 * hidden at once and deleted on a later turn of Qt's loop, so the old and new content never show
 * together.
 */
#include "settings/views/MenuBarItemsSettingsView.h"

#include "hiding/MenuBarController.h"
#include "moving/MenuBarItemMover.h"
#include "settings/views/ColouredText.h"
#include "settings/views/ItemLayoutView.h"
#include "settings/views/SymbolLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace barlo {

namespace {

constexpr int explanationWidth = 420;

} // namespace

MenuBarItemsSettingsView::MenuBarItemsSettingsView(const SettingsContext& context, QWidget* parent)
    : QWidget(parent), context_(context), access_(context.platform.runLoop, context.platform.accessibility) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    // The current state is shown first; the observation below rebuilds the content on later
    // changes.
    showContent(access_.trusted().get());
    accessObservation_ = access_.trusted().observe([this](bool trusted) { showContent(trusted); });
}

void MenuBarItemsSettingsView::showContent(bool trusted) {
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    // Trust alone is not enough: without a controller there is no item mover or index to give the
    // editor, so the explanation shows even while trusted.
    if (trusted && context_.controller) {
        content_ = new ItemLayoutView(context_.platform, context_.window, context_.controller->itemMover(),
                                      context_.controller->itemIndex(), this);
    } else {
        content_ = makeAccessNeeded();
    }
    column_->addWidget(content_);
    content_->show();
}

QWidget* MenuBarItemsSettingsView::makeAccessNeeded() {
    auto* view = new QWidget(this);
    auto* column = new QVBoxLayout(view);
    column->setSpacing(14);
    // The stretches above and below centre the group vertically in the pane.
    column->addStretch();
    auto* hand = new SymbolLabel({.name = "hand.raised", .pointSize = 34, .isTemplate = true},
                                 &SystemColours::secondaryLabel, view);
    column->addWidget(hand, 0, Qt::AlignHCenter);
    auto* title = new QLabel("Accessibility access needed", view);
    QFont titleFont = SystemStyle::title3();
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    column->addWidget(title, 0, Qt::AlignHCenter);
    auto* explanation = new ColouredText(
        "Listing other apps' menu bar items and moving them across the divider is only possible with Accessibility "
        "access. Hiding and showing work without it.",
        &SystemColours::secondaryLabel, SystemStyle::body(), view);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignHCenter);
    explanation->setMaximumWidth(explanationWidth);
    column->addWidget(explanation, 0, Qt::AlignHCenter);
    auto* grant = new QPushButton("Grant Accessibility Access…", view);
    grant->setFont(SystemStyle::body());
    grant->setDefault(true);
    // The check's result is not used here: a grant reaches this view through the access
    // observation, which swaps in the editor.
    connect(grant, &QPushButton::clicked, this,
            [this] { context_.platform.accessibility.isProcessTrustedWithOptions(true); });
    column->addWidget(grant, 0, Qt::AlignHCenter);
    column->addStretch();
    return view;
}

} // namespace barlo
