#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QLabel>

namespace barlo {

// What a shortcut recorder shows of its shortcut: "None", the shortcut on a
// grey pill, or "Press a shortcut…" on a tinted one while recording.
class ShortcutField : public QLabel {
public:
    enum class State { none, shortcut, recording };

    static constexpr int horizontalPadding = 10;
    static constexpr int verticalPadding = 4;
    static constexpr double cornerRadius = 6;

    explicit ShortcutField(QWidget* parent = nullptr);

    void setState(State state, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    State state_ = State::none;
};

} // namespace barlo
