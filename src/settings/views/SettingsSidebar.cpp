#include "settings/views/SettingsSidebar.h"

#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "platform/qt/TemplateTint.h"

#include <QIcon>
#include <QPixmap>
#include <QSignalBlocker>

namespace barlo {

SettingsSidebar::SettingsSidebar(SettingsNavigation& navigation, int topInset, QWidget* parent)
    : QListWidget(parent), navigation_(navigation) {
    setFixedWidth(width);
    setViewportMargins(horizontalInset, topInset, horizontalInset, 0);
    setFrameShape(QFrame::NoFrame);
    setFont(SystemStyle::body());
    setIconSize(QSize(20, 20));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, SystemStyle::windowBackground());
    colours.setColor(QPalette::Window, SystemStyle::windowBackground());
    colours.setColor(QPalette::Text, SystemStyle::primaryLabel());
    colours.setColor(QPalette::Highlight, SystemStyle::selectedContentBackground());
    colours.setColor(QPalette::HighlightedText, SystemStyle::alternateSelectedControlText());
    setPalette(colours);
    for (const SettingsPane pane : SettingsPanes::allCases) {
        auto* row = new QListWidgetItem(QString::fromStdString(SettingsPanes::title(pane)), this);
        row->setSizeHint(QSize(width - 2 * horizontalInset, rowHeight));
        row->setData(Qt::AccessibleTextRole, row->text());
        if (const auto image = symbolImage({.name = SettingsPanes::symbolName(pane), .pointSize = symbolSize})) {
            QIcon icon(QPixmap::fromImage(tintedTemplate(*image, SystemStyle::accent())));
            // On the selection's accent the symbol takes the selected text's colour.
            icon.addPixmap(QPixmap::fromImage(tintedTemplate(*image, SystemStyle::alternateSelectedControlText())),
                           QIcon::Selected);
            row->setIcon(icon);
        }
    }
    select(navigation_.pane.get());
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            navigation_.pane.set(SettingsPanes::allCases.at(static_cast<std::size_t>(row)));
        }
    });
    observation_ = navigation_.pane.observe([this](SettingsPane pane) { select(pane); });
}

void SettingsSidebar::select(SettingsPane pane) {
    const QSignalBlocker quiet(this);
    setCurrentRow(static_cast<int>(pane));
}

} // namespace barlo
