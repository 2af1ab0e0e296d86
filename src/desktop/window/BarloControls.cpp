/*
 * Shows whether Barlo runs and offers Start and Start Over. The running state follows the
 * observable controller pointer, where non-null means running, and Start is enabled only while
 * that pointer is null. Start asks the machine's launch services to open Barlo; Start Over only
 * emits a signal that the owner acts on.
 */
#include "desktop/window/BarloControls.h"

#include "platform/sim/SimMac.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace barlo::desktop {

BarloControls::BarloControls(sim::SimMac& mac, const Observable<MenuBarController*>& controller, QWidget* parent)
    : QGroupBox(tr("Barlo"), parent), state_(new QLabel(this)), start_(new QPushButton(tr("Start Barlo"), this)) {
    start_->setToolTip(tr("Opens Barlo as from the Applications folder"));
    // Captures mac by reference, so the machine must outlive this widget.
    connect(start_, &QPushButton::clicked, this, [&mac] { mac.launchServices().openBarlo(); });
    state_->setWordWrap(true);
    auto* startOver = new QPushButton(tr("Start Over"), this);
    startOver->setToolTip(tr("A new Mac and a new home folder with Barlo installed and never run: start it, or open a "
                             "barlo:// URL, to meet the welcome guide as a new user does"));
    connect(startOver, &QPushButton::clicked, this, [this] { startOverRequested_.emit(); });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(state_, 1);
    layout->addWidget(start_);
    layout->addWidget(startOver);
    // The subscription is held in a member so that updates stop along with the widget; the direct
    // call after it shows the current controller at once.
    controllerChanged_ = controller.observe([this](MenuBarController* now) { showState(now != nullptr); });
    showState(controller.get() != nullptr);
}

void BarloControls::showState(bool running) {
    state_->setText(running ? tr("Barlo is running.") : tr("Barlo is not running."));
    start_->setEnabled(!running);
}

} // namespace barlo::desktop
