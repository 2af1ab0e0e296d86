/*
 * Lets the person prepare the simulated machine's answer to its next save panel, and reports what
 * the modal services and file viewer last did. Save and Return both go through prepareSave, and
 * Cancel prepares an empty answer. refresh rebuilds the status line from the machine and is called
 * from outside after the constructor's first run.
 */
#include "desktop/window/SavePanelControls.h"

#include "platform/sim/SimMac.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace barlo::desktop {

SavePanelControls::SavePanelControls(sim::SimMac& mac, QWidget* parent)
    : QGroupBox(tr("Next save panel"), parent), mac_(mac), name_(new QLineEdit("Barlo Diagnostics.txt", this)),
      status_(new QLabel(this)) {
    auto* save = new QPushButton(tr("Save on Desktop"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    connect(save, &QPushButton::clicked, this, [this] { prepareSave(); });
    // Return in the name field acts like the Save button.
    connect(name_, &QLineEdit::returnPressed, this, [this] { prepareSave(); });
    // An empty answer makes the next save panel cancel.
    connect(cancel, &QPushButton::clicked, this, [this] { mac_.modalServices().prepareSavePanelAnswer(std::nullopt); });
    name_->setToolTip(tr("The file name the person types in the next save panel"));
    save->setToolTip(tr("The next save panel saves this file on the Desktop"));
    cancel->setToolTip(tr("The next save panel is cancelled"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    setFlat(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(name_, 0, 0);
    layout->addWidget(save, 0, 1);
    layout->addWidget(cancel, 0, 2);
    layout->addWidget(status_, 1, 0, 1, 3);
    refresh();
}

void SavePanelControls::prepareSave() {
    // With no Desktop directory known, the file goes into the home directory instead. The typed
    // text is joined as a path, so "Barlo Diagnostics.txt" becomes <desktop>/Barlo
    // Diagnostics.txt.
    const std::filesystem::path desktop = mac_.files().desktopDirectory().value_or(mac_.home());
    mac_.modalServices().prepareSavePanelAnswer(desktop / name_->text().toStdString());
}

// The line below the buttons shows only when it has something to say, so an
// unused group leaves the log its room.
void SavePanelControls::refresh() {
    const sim::SimModalServices& modal = mac_.modalServices();
    QStringList lines;
    // Answers are prepared ahead and used up by panels, so a count above zero means some are still
    // unused.
    if (modal.preparedAnswerCount() > 0) {
        lines << tr("Answers waiting: %1").arg(modal.preparedAnswerCount());
    }
    if (!modal.alertsShown().empty()) {
        lines << tr("Alert: %1").arg(QString::fromStdString(modal.alertsShown().back().description));
    }
    // Only the most recent selection is reported, and only its first path; an empty most recent
    // selection adds no line.
    if (const auto& shown = mac_.fileViewer().selections(); !shown.empty() && !shown.back().empty()) {
        lines << tr("File manager shows: %1").arg(QString::fromStdString(shown.back().front().string()));
    }
    status_->setText(lines.join("\n"));
    status_->setVisible(!lines.isEmpty());
}

} // namespace barlo::desktop
