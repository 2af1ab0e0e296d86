#pragma once

#include "settings/views/SettingsViewsLibrary.h"

#include "platform/core/Signal.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QHBoxLayout;

namespace barlo {

// A row of segments of which at most one is selected. A segment shows a
// title or an image; an image-only segment is named by its accessible name.
class SegmentedControl : public QWidget {
public:
    struct Segment {
        QString title;
        QImage image;
        QString accessibleName;
    };

    explicit SegmentedControl(QWidget* parent = nullptr);

    // Replaces every segment; none is selected until told.
    void setSegments(const std::vector<Segment>& segments);
    // -1 selects none.
    void setSelectedIndex(int index);
    int selectedIndex() const;

    // The user chose the segment with this index.
    const Signal<int>& segmentChosen() const { return segmentChosen_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void tintImages();

    std::vector<Segment> segments_;
    QHBoxLayout* row_;
    QButtonGroup* group_;
    Signal<int> segmentChosen_;
};

} // namespace barlo
