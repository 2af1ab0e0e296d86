#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/Platform.h"
#include "settings/panes/ItemLayout.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace barlo {

class ItemChip;
class ItemRowView;

// The Menu Bar pane's two-row editor over `ItemLayout`: the Visible and
// Hidden rows of chips, the items their apps hide, the mover's last error
// and the footer with "Refresh". It carries its chips' drags: the dragged
// chip's image follows the pointer, the row under it lights up, and a
// release over a row drops the chip's identity there.
class ItemLayoutView : public QWidget {
public:
    static constexpr int spacing = 18;
    static constexpr int margin = 20;

    ItemLayoutView(Platform& platform, const Window& window, MenuBarItemMover& mover, const MenuBarItemIndex& index,
                   QWidget* parent = nullptr);

    // From the chips.
    void move(const MenuBarItemInfo& item, bool toHidden);
    void openMenu(const MenuBarItemInfo& item, QPointF windowPoint);
    void beginDrag(ItemChip& chip, QPointF windowPoint);
    void dragTo(QPointF windowPoint);
    void dropAt(QPointF windowPoint);

private:
    // A chip on its way to another row.
    struct Drag {
        std::string payload;
        QPointer<QLabel> image;
        QPointF grabOffset;
        std::optional<bool> over;
    };

    void showItems();
    void showBusy(bool busy);
    void showError();
    void endDrag();
    QWidget* makeNotDisplayedBlock(const std::vector<MenuBarItemInfo>& items);
    QWidget* makeFooter();
    std::optional<bool> rowAt(QPointF windowPoint) const;

    Platform& platform_;
    const Window& window_;
    ItemLayout layout_;
    QVBoxLayout* column_;
    ItemRowView* visibleRow_;
    ItemRowView* hiddenRow_;
    QWidget* notDisplayed_ = nullptr;
    QWidget* error_;
    QLabel* errorText_;
    QWidget* spinner_;
    QPushButton* refresh_;
    std::vector<ItemChip*> chips_;
    std::optional<Drag> drag_;
    std::vector<Subscription> subscriptions_;
};

} // namespace barlo
