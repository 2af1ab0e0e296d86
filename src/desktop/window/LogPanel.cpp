/*
 * Shows the simulated machine's log in a read-only text box and appends only the entries past the
 * count already shown. The constructor runs refresh once so that existing entries appear at once;
 * later calls come from outside.
 */
#include "desktop/window/LogPanel.h"

#include "platform/sim/SimMac.h"
#include "platform/sim/system/SimLog.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace barlo::desktop {

namespace {

// Past this many blocks the text box drops its oldest ones, while shown_ keeps counting every
// entry, so dropped lines are never appended again.
constexpr int keptLines = 500;
constexpr int minimumLines = 4;

} // namespace

LogPanel::LogPanel(sim::SimMac& mac, QWidget* parent)
    : QGroupBox(tr("Log"), parent), mac_(mac), text_(new QPlainTextEdit(this)) {
    text_->setReadOnly(true);
    text_->setMaximumBlockCount(keptLines);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setWordWrapMode(QTextOption::WordWrap);
    text_->setToolTip(tr("Barlo's lines in the unified log, newest last; drag the bar above to make it taller"));
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(12);
    text_->setFont(font);
    // At the 12-pixel font this is four line spacings, so the box never shrinks below four
    // readable lines.
    text_->setMinimumHeight(minimumLines * text_->fontMetrics().lineSpacing());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    refresh();
}

// Follows new lines unless the person scrolled up to read.
void LogPanel::refresh() {
    QScrollBar* scroll = text_->verticalScrollBar();
    // Read before appending, because appending raises the maximum; a bar that was at the bottom is
    // moved to the new bottom, and one scrolled up stays put.
    const bool following = scroll->value() == scroll->maximum();
    const auto& entries = mac_.log().entries();
    for (; shown_ < entries.size(); ++shown_) {
        text_->appendPlainText(QString::fromStdString(sim::logLine(entries[shown_])));
    }
    if (following) {
        scroll->setValue(scroll->maximum());
    }
}

} // namespace barlo::desktop
