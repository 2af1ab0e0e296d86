#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "discovery/MenuBarItemInfo.h"
#include "settings/views/ChipFrame.h"

#include <QPointF>

class QToolButton;

namespace barlo {

class ItemLayoutView;

// An item of the Visible or Hidden row: its label, and the arrow that sends
// it to the other row. The chip follows the press, moves and release of a
// drag itself and hands them to its editor; a right click (or ⌃-click) asks
// the editor for its menu.
class ItemChip : public ChipFrame {
public:
    // How far the pointer moves before a press becomes a drag.
    static constexpr double dragThreshold = 4;

    ItemChip(MenuBarItemInfo item, ItemLayoutView& editor, QWidget* parent = nullptr);

    const MenuBarItemInfo& item() const { return item_; }
    // The arrow waits while the mover is busy.
    void setBusy(bool busy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void drawArrow();

    MenuBarItemInfo item_;
    ItemLayoutView& editor_;
    QToolButton* arrow_;
    bool pressed_ = false;
    bool dragging_ = false;
    QPointF pressedAt_;
};

} // namespace barlo
