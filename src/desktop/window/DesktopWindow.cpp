#include "desktop/window/DesktopWindow.h"

#include "desktop/window/AppControls.h"
#include "desktop/window/AutomationControls.h"
#include "desktop/window/ItemMoverControls.h"
#include "desktop/window/LogPanel.h"
#include "desktop/window/SavePanelControls.h"
#include "desktop/window/ScreenView.h"
#include "desktop/window/SystemControls.h"
#include "platform/sim/SimMac.h"
#include "running/RunningBarlo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace barlo::desktop {

namespace {

constexpr int stripWidth = 400;

} // namespace

DesktopWindow::DesktopWindow(sim::SimMac& mac, const RunningBarlo& barlo, QWidget* parent)
    : QWidget(parent), mac_(mac), screen_(new ScreenView(mac, this)) {
    setWindowTitle(tr("Barlo on SimMac"));
    auto* scroller = new QScrollArea(this);
    scroller->setWidget(screen_);
    scroller->setWidgetResizable(false);
    scroller->setAlignment(Qt::AlignCenter);
    scroller->setFrameShape(QFrame::NoFrame);
    screen_->resize(screen_->sizeHint());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroller, 1);
    layout->addWidget(controlStrip(barlo));
    resize(screen_->sizeHint().width() + stripWidth, screen_->sizeHint().height());

    observeMachine();
    screen_->setFocus();
}

void DesktopWindow::observeMachine() {
    const auto changed = [this] { refreshControlsSoon(); };
    subscriptions_.push_back(mac_.applications().launched().connect([this](const auto&) { refreshControlsSoon(); }));
    subscriptions_.push_back(mac_.applications().terminated().connect([this](const auto&) { refreshControlsSoon(); }));
    subscriptions_.push_back(mac_.accessibility().permissionChanged().connect(changed));
    subscriptions_.push_back(
        mac_.network().observablePathStatus().observe([this](NetworkPathStatus) { refreshControlsSoon(); }));
    subscriptions_.push_back(mac_.sleepChanged().connect(changed));
    subscriptions_.push_back(mac_.screens().changed().connect(changed));
    subscriptions_.push_back(mac_.appearance().changed().connect(changed));
    subscriptions_.push_back(mac_.log().appended().connect(changed));
    subscriptions_.push_back(mac_.modalServices().changed().connect(changed));
    subscriptions_.push_back(mac_.fileViewer().changed().connect(changed));
}

void DesktopWindow::refreshControlsSoon() {
    if (std::exchange(refreshPending_, true)) {
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { refreshControls(); }, Qt::QueuedConnection);
}

QWidget* DesktopWindow::controlStrip(const RunningBarlo& barlo) {
    auto* strip = new QWidget(this);
    strip->setFixedWidth(stripWidth);
    apps_ = new AppControls(mac_, strip);
    system_ = new SystemControls(mac_, strip);
    log_ = new LogPanel(mac_, strip);
    savePanels_ = new SavePanelControls(mac_, strip);
    auto* keys = new QLabel(tr("Keys: Ctrl is ⌘, Alt is ⌥, Super is ⌃. "
                               "Drag an icon with Ctrl held to move it. "
                               "⌃⌥⌘M (Super+Alt+Ctrl+M) shows or hides the icons, ⌃⌥⌘F searches; "
                               "a click on empty menu bar shows or hides them too."),
                            strip);
    keys->setWordWrap(true);
    auto* layout = new QVBoxLayout(strip);
    layout->addWidget(apps_);
    layout->addWidget(system_);
    layout->addWidget(new AutomationControls(mac_, strip));
    layout->addWidget(new ItemMoverControls(mac_, barlo.controller(), strip), 1);
    layout->addWidget(savePanels_);
    layout->addWidget(log_, 1);
    layout->addWidget(keys);
    return strip;
}

void DesktopWindow::refreshControls() {
    refreshPending_ = false;
    apps_->refresh();
    system_->refresh();
    log_->refresh();
    savePanels_->refresh();
}

} // namespace barlo::desktop
