#include "desktop/window/LogPanel.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/system/SimLog.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace barlo::desktop {

namespace {

constexpr int keptLines = 500;

} // namespace

LogPanel::LogPanel(sim::SimMac& mac, QWidget* parent)
    : QGroupBox(tr("Log"), parent), mac_(mac), text_(new QPlainTextEdit(this)) {
    text_->setReadOnly(true);
    text_->setMaximumBlockCount(keptLines);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(11);
    text_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    refresh();
}

void LogPanel::refresh() {
    const auto& entries = mac_.log().entries();
    for (; shown_ < entries.size(); ++shown_) {
        text_->appendPlainText(QString::fromStdString(sim::logLine(entries[shown_])));
    }
}

} // namespace barlo::desktop
