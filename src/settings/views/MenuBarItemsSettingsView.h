#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/core/Signal.h"
#include "settings/panes/AccessWatch.h"
#include "settings/views/SettingsContext.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace barlo {

// The Menu Bar pane: the two-row item editor, or, while Barlo may not use
// the accessibility interface (or has no controller yet), why not and a
// button that asks for access. Access granted while the pane is open brings
// the editor within a second.
class MenuBarItemsSettingsView : public QWidget {
public:
    explicit MenuBarItemsSettingsView(const SettingsContext& context, QWidget* parent = nullptr);

private:
    void showContent(bool trusted);
    QWidget* makeAccessNeeded();

    SettingsContext context_;
    AccessWatch access_;
    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
    Subscription accessObservation_;
};

} // namespace barlo
