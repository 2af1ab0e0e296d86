/*
 * Builds the Hotkeys pane as a column of two form sections, each holding one shortcut recorder
 * bound to its hotkey preference and offered its suggestion, then a note and a stretch. Once both
 * recorders exist, each one's recording state is observed so that starting it stops the other; the
 * subscriptions live in subscriptions_ and end with the view.
 */
#include "settings/views/HotkeySettingsView.h"

#include "settings/views/FormSection.h"
#include "settings/views/SecondaryText.h"
#include "settings/views/ShortcutRecorderView.h"

#include <QVBoxLayout>

#include <utility>

namespace barlo {

HotkeySettingsView::HotkeySettingsView(Platform& platform, Preferences& preferences, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(sectionSpacing);
    auto* toggle = new FormSection("Toggle hidden items", this);
    auto* toggleRecorder = new ShortcutRecorderView(platform, preferences.toggleHotkey, toggleSuggestion);
    toggle->addRow(toggleRecorder);
    column->addWidget(toggle);
    auto* search = new FormSection("Search menu bar items", this);
    auto* searchRecorder = new ShortcutRecorderView(platform, preferences.searchHotkey, searchSuggestion);
    search->addRow(searchRecorder);
    column->addWidget(search);
    column->addWidget(new SecondaryText("Use at least one modifier key. Shortcuts work from any app.", this));
    column->addStretch();
    // Each pair is a recorder and its partner, so the loop wires both directions with one body.
    for (const auto& pair : {std::pair{toggleRecorder, searchRecorder}, std::pair{searchRecorder, toggleRecorder}}) {
        subscriptions_.push_back(pair.first->recording().observe([other = pair.second](bool recording) {
            // Only a start reacts: the stopped recorder reports false, which its own observer
            // ignores, so the two never stop each other back and forth.
            if (recording) {
                other->stopRecording();
            }
        }));
    }
}

} // namespace barlo
