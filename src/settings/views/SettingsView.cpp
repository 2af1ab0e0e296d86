/*
 * Lays out a fixed-size view in two columns: the sidebar, a one-point gap where a separator is
 * painted, and a detail column with a title above a scroll area. The title follows the
 * navigation's pane at all times, but a pane widget exists only between appear and disappear:
 * appear builds the selected pane, a pane change while on screen replaces it, and disappear
 * deletes it and drops the About pane's forwarding subscription. onScreen_ is what gates building.
 */
#include "settings/views/SettingsView.h"

#include "platform/qt/SystemStyle.h"
#include "settings/views/AboutView.h"
#include "settings/views/GeneralSettingsView.h"
#include "settings/views/HotkeySettingsView.h"
#include "settings/views/MenuBarItemsSettingsView.h"
#include "settings/views/SettingsSidebar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace barlo {

namespace {

constexpr int titleInset = 20;

} // namespace

SettingsView::SettingsView(const SettingsContext& context, SettingsNavigation& navigation, QWidget* parent)
    : QWidget(parent), context_(context), navigation_(navigation) {
    setFixedSize(width, height);
    setAutoFillBackground(true);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    // The sidebar gets the toolbar height as its top inset so its rows start below the title bar.
    columns->addWidget(new SettingsSidebar(navigation_, toolbarHeight, this));
    // Room for the line between the columns, painted in the appearance shown.
    columns->addSpacing(1);

    auto* detail = new QWidget(this);
    auto* rows = new QVBoxLayout(detail);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    title_ = new QLabel(detail);
    QFont titleFont = SystemStyle::title3();
    titleFont.setWeight(QFont::Bold);
    title_->setFont(titleFont);
    title_->setFixedHeight(toolbarHeight);
    title_->setContentsMargins(titleInset, 0, titleInset, 0);
    rows->addWidget(title_);
    detail_ = new QScrollArea(detail);
    detail_->setFrameShape(QFrame::NoFrame);
    // Resizable so a pane takes the column's width; with no horizontal scroll bar, wide content
    // has to wrap.
    detail_->setWidgetResizable(true);
    detail_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The Window role gives the scroll area the window background rather than a content one.
    detail_->setBackgroundRole(QPalette::Window);
    rows->addWidget(detail_, 1);
    columns->addWidget(detail, 1);

    title_->setText(QString::fromStdString(SettingsPanes::title(navigation_.pane().get())));
    // The title changes even off screen, so it is right when the window opens again; the pane
    // itself is made only on screen.
    navigationObservation_ = navigation_.pane().observe([this](SettingsPane pane) {
        title_->setText(QString::fromStdString(SettingsPanes::title(pane)));
        if (onScreen_) {
            showPane(pane);
        }
    });
}

void SettingsView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(SystemStyle::coloursOf(*this).separator);
    // At x = 180, the sidebar's width, the line falls in the one-point spacing after it.
    painter.drawLine(SettingsSidebar::width, 0, SettingsSidebar::width, height);
}

void SettingsView::appear() {
    // A second appear while shown keeps the existing pane instead of rebuilding it.
    if (onScreen_) {
        return;
    }
    onScreen_ = true;
    showPane(navigation_.pane().get());
}

void SettingsView::disappear() {
    onScreen_ = false;
    // The About pane's forwarding subscription is dropped before that pane is deleted.
    paneObservation_.reset();
    // At once, so that its polling stops now; nothing inside a pane closes
    // the window or switches panes.
    delete detail_->takeWidget();
}

void SettingsView::showPane(SettingsPane pane) {
    // Deletes the old pane and clears the flag; the flag is set back because the window is still
    // shown. With no pane, takeWidget gives null and deleting it does nothing.
    disappear();
    onScreen_ = true;
    // The scroll area takes the new pane as its child and will own it.
    detail_->setWidget(makePane(pane));
}

QWidget* SettingsView::makePane(SettingsPane pane) {
    switch (pane) {
    case SettingsPane::general:
        return new GeneralSettingsView(context_);
    case SettingsPane::about: {
        auto* about = new AboutView(context_.platform, context_.updates);
        // Forwards the About pane's request through this view's signal; the subscription lives in
        // paneObservation_ so it ends with the pane.
        paneObservation_ = about->welcomeGuideRequested().connect([this] { welcomeGuideRequested_.emit(); });
        return about;
    }
    case SettingsPane::items:
        return new MenuBarItemsSettingsView(context_);
    case SettingsPane::hotkeys:
        return new HotkeySettingsView(context_.platform, context_.preferences);
    }
    // Reached only for a value outside the listed panes.
    return nullptr;
}

} // namespace barlo
