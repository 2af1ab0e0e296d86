/*
 * Sends the two kinds of outside requests into the simulated Mac: the URL typed in the line edit
 * goes to SimMac::openURL on a button click or on Return, and the chosen entry's text goes to
 * runShortcutAction. The strings are passed on exactly as typed or listed.
 */
#include "desktop/window/AutomationControls.h"

#include "platform/sim/SimMac.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace barlo::desktop {

AutomationControls::AutomationControls(sim::SimMac& mac, QWidget* parent)
    : QGroupBox(tr("Automation"), parent), mac_(mac), url_(new QLineEdit("barlo://toggle", this)),
      shortcut_(new QComboBox(this)) {
    // The selected entry's text is itself the name handed to runShortcutAction, so these strings
    // are the action names the machine receives.
    shortcut_->addItems({"Show Hidden Items", "Hide Items", "Toggle Hidden Items", "Search Menu Bar Items"});
    auto* open = new QPushButton(tr("Open URL"), this);
    auto* run = new QPushButton(tr("Run shortcut"), this);
    connect(open, &QPushButton::clicked, this, [this] { mac_.openURL(url_->text().toStdString()); });
    // Return in the field opens the URL just as the button does.
    connect(url_, &QLineEdit::returnPressed, this, [this] { mac_.openURL(url_->text().toStdString()); });
    connect(run, &QPushButton::clicked, this,
            [this] { mac_.runShortcutAction(shortcut_->currentText().toStdString()); });
    url_->setToolTip(tr("A URL to open, as another app or the open command would"));
    open->setToolTip(tr("Opens the URL: a barlo:// URL reaches Barlo"));
    shortcut_->setToolTip(tr("One of Barlo's actions in the Shortcuts app"));
    run->setToolTip(tr("Runs the shortcut action, as the Shortcuts app would"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(url_, 0, 0);
    layout->addWidget(open, 0, 1);
    layout->addWidget(shortcut_, 1, 0);
    layout->addWidget(run, 1, 1);
}

} // namespace barlo::desktop
