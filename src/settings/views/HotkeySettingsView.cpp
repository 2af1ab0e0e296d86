#include "settings/views/HotkeySettingsView.h"

#include "settings/views/FormSection.h"
#include "settings/views/SecondaryText.h"
#include "settings/views/ShortcutRecorderView.h"

#include <QVBoxLayout>

namespace barlo {

HotkeySettingsView::HotkeySettingsView(Platform& platform, Preferences& preferences, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(sectionSpacing);
    auto* toggle = new FormSection("Toggle hidden items", this);
    toggle->addRow(new ShortcutRecorderView(platform, preferences.toggleHotkey, toggleSuggestion));
    column->addWidget(toggle);
    auto* search = new FormSection("Search menu bar items", this);
    search->addRow(new ShortcutRecorderView(platform, preferences.searchHotkey, searchSuggestion));
    column->addWidget(search);
    column->addWidget(new SecondaryText("Use at least one modifier key. Shortcuts work from any app.", this));
    column->addStretch();
}

} // namespace barlo
