#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include <QWidget>

#include <vector>

namespace barlo {

class ChipStrip;

// One row of the Menu Bar pane: its title and subtitle over a strip of
// chips that scrolls sideways, tinted while a dragged chip hovers over it.
// An empty strip says why it is empty.
class ItemRowView : public QWidget {
public:
    static constexpr int stripSpacing = 8;
    static constexpr int stripMargin = 10;
    static constexpr int stripMinimumHeight = 56;
    static constexpr double stripCornerRadius = 10;

    // `hidden`: the row of the hidden side.
    ItemRowView(const QString& title, const QString& subtitle, bool hidden, QWidget* parent = nullptr);

    bool isHiddenSide() const { return hidden_; }
    // The chips, in order; the row takes them.
    void showChips(const std::vector<QWidget*>& chips);
    // An empty row: the text, after a spinner while the first scan runs.
    void showEmpty(const QString& text, bool scanning);
    void setTargeted(bool targeted);
    // The point, in the window's coordinates, lies on the row.
    bool holds(QPointF windowPoint) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool hidden_;
    bool targeted_ = false;
    ChipStrip* strip_;
};

} // namespace barlo
