/*
 * A list with one row per pane, in the order of SettingsPanes::allCases, kept in step with the
 * navigation's pane both ways: a row the user picks selects its pane, and a pane selected
 * elsewhere selects its row with the list's signals blocked, so it does not echo back. Rows are
 * addressed by the pane's integer value in select and applyAppearance, but mapped back through
 * allCases, so the two orders must agree. A palette change repaints the background and retints
 * every icon.
 */
#include "settings/views/SettingsSidebar.h"

#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "platform/qt/TemplateTint.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QSignalBlocker>

namespace barlo {

SettingsSidebar::SettingsSidebar(SettingsNavigation& navigation, int topInset, QWidget* parent)
    : QListWidget(parent), navigation_(navigation) {
    setFixedWidth(width);
    // The side insets frame the rows; topInset keeps them below the title bar.
    setViewportMargins(horizontalInset, topInset, horizontalInset, 0);
    setFrameShape(QFrame::NoFrame);
    setFont(SystemStyle::body());
    setIconSize(QSize(20, 20));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    for (const SettingsPane pane : SettingsPanes::allCases) {
        auto* row = new QListWidgetItem(QString::fromStdString(SettingsPanes::title(pane)), this);
        // Each row is 180 - 2 × 8 = 164 points wide, the width left between the insets.
        row->setSizeHint(QSize(width - 2 * horizontalInset, rowHeight));
        row->setData(Qt::AccessibleTextRole, row->text());
    }
    applyAppearance();
    // The starting row is selected before the connection below exists, so it does not call the
    // navigation.
    select(navigation_.pane().get());
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // -1 means no current row; it selects nothing.
        if (row >= 0) {
            navigation_.select(SettingsPanes::allCases.at(static_cast<std::size_t>(row)));
        }
    });
    observation_ = navigation_.pane().observe([this](SettingsPane pane) { select(pane); });
}

void SettingsSidebar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        applyAppearance();
    }
    QListWidget::changeEvent(event);
}

// The list stands on the window's background, not a content background;
// its symbols take the accent, and the selected text's colour when selected.
// Setting the colour it already has changes nothing, so this ends.
void SettingsSidebar::applyAppearance() {
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    if (palette().color(QPalette::Base) != colours.windowBackground) {
        QPalette background = palette();
        background.setColor(QPalette::Base, colours.windowBackground);
        setPalette(background);
    }
    for (const SettingsPane pane : SettingsPanes::allCases) {
        // A pane whose symbol yields no image keeps whatever icon its row had.
        if (const auto image = symbolImage({.name = SettingsPanes::symbolName(pane), .pointSize = symbolSize})) {
            QIcon icon(QPixmap::fromImage(tintedTemplate(*image, colours.accent)));
            // The selected-mode pixmap lets the selected row draw its symbol in the selected text
            // colour.
            icon.addPixmap(QPixmap::fromImage(tintedTemplate(*image, colours.selectedLabel)), QIcon::Selected);
            item(static_cast<int>(pane))->setIcon(icon);
        }
    }
}

void SettingsSidebar::select(SettingsPane pane) {
    // Blocks currentRowChanged, so a selection coming from the navigation is not sent back to it.
    const QSignalBlocker quiet(this);
    setCurrentRow(static_cast<int>(pane));
}

} // namespace barlo
