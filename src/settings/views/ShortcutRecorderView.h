#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "settings/panes/ShortcutRecorder.h"

#include <QWidget>

#include <vector>

class QPushButton;

namespace barlo {

class ColouredText;
class ShortcutField;

// One shortcut recorder: "Shortcut", the field, "Use ⌃⌥⌘M" while there is
// none, "Record" ("Cancel" while recording) and "Clear", and below them the
// red message of a refused combination.
class ShortcutRecorderView : public QWidget {
public:
    static constexpr int spacing = 6;

    ShortcutRecorderView(Platform& platform, StoredProperty<std::optional<Hotkey>>& hotkey, Hotkey suggestion,
                         QWidget* parent = nullptr);

    const Observable<bool>& recording() const { return recorder_.recording(); }
    void stopRecording() { recorder_.stopRecording(); }

private:
    void refresh();

    ShortcutRecorder recorder_;
    ShortcutField* field_;
    QPushButton* use_;
    QPushButton* record_;
    QPushButton* clear_;
    ColouredText* failure_;
    std::vector<Subscription> subscriptions_;
};

} // namespace barlo
