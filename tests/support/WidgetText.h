#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace barlo::testing {

// The words a person reads on a button or a label; nothing for other widgets.
inline QString textOf(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    return {};
}

} // namespace barlo::testing
