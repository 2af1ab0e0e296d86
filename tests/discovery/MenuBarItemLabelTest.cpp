/*
 * Tests the MenuBarItemLabel row widget, laid out offscreen for each case. The test collects the
 * row's QLabel children and orders them by their left edge. It then checks what each child shows
 * and that the children are packed with exactly MenuBarItemLabel::spacing between neighbours. It
 * also checks vertical centring, the icon's size, and that the out-of-reach mark has a different
 * foreground colour from the name.
 */
#include "discovery/views/MenuBarItemLabel.h"
#include "platform/sim/processes/AppIcon.h"
#include "sim/MenuBarFixture.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace barlo {
namespace {

// Cases print as their names.
using sim::PrintTo;

struct LabelCase {
    const char* name;
    // Whether the item carries an app icon.
    bool withIcon;
    // When false, the row is expected to end in the out-of-reach mark.
    bool reachable;
    // The children left to right: "icon" for the picture, else their text.
    std::vector<std::string> children;
};

class MenuBarItemLabelTest : public ::testing::TestWithParam<LabelCase> {};

// Sorting by left edge makes the test check the visual order rather than the order findChildren
// returns.
std::vector<QLabel*> childrenLeftToRight(const QWidget& row) {
    auto children = row.findChildren<QLabel*>();
    std::sort(children.begin(), children.end(),
              [](const QLabel* a, const QLabel* b) { return a->geometry().x() < b->geometry().x(); });
    return {children.begin(), children.end()};
}

TEST_P(MenuBarItemLabelTest, ShowsIconNameAndOutOfReachMarkInARow) {
    MenuBarItemInfo item{
        .id = {"com.example.notes", "Sync", 0}, .appName = "Notes", .isReachable = GetParam().reachable};
    if (GetParam().withIcon) {
        item.icon = sim::appIcon("com.example.notes"); // 16 x 16, scaled up to fill the frame
    }
    MenuBarItemLabel label(item);
    label.setAttribute(Qt::WA_DontShowOnScreen); // laid out as shown, never on a screen
    label.show();

    const auto children = childrenLeftToRight(label);
    std::vector<std::string> seen;
    // The first child must start at x 0. QRect::right is inclusive, so a child spanning 0 to 15
    // puts the next one at 16 + spacing.
    int expectedX = 0;
    for (const QLabel* child : children) {
        // A child with a pixmap counts as the icon, whatever its text.
        seen.push_back(child->pixmap().isNull() ? child->text().toStdString() : "icon");
        EXPECT_EQ(child->geometry().x(), expectedX) << seen.back() << ": no gap, or the wrong one, before it";
        EXPECT_NEAR(child->geometry().center().y(), label.rect().center().y(), 1) << seen.back() << " not centred";
        expectedX = child->geometry().right() + 1 + MenuBarItemLabel::spacing;
    }
    EXPECT_EQ(seen, GetParam().children);

    if (GetParam().withIcon) {
        const QPixmap icon = children.front()->pixmap();
        // Both the label and its pixmap are iconSize square, so the 16 by 16 source must have been
        // scaled.
        EXPECT_EQ(children.front()->size(), QSize(MenuBarItemLabel::iconSize, MenuBarItemLabel::iconSize));
        EXPECT_EQ(icon.size(), QSize(MenuBarItemLabel::iconSize, MenuBarItemLabel::iconSize));
    }
    if (!GetParam().reachable) {
        // The mark is last and the name comes just before it.
        const QLabel* name = children.at(children.size() - 2);
        const QLabel* mark = children.back();
        EXPECT_NE(mark->palette().color(mark->foregroundRole()), name->palette().color(name->foregroundRole()))
            << "the mark is not dimmed";
    }
}

// Without an icon the name starts at x 0, with no gap left for a missing picture.
INSTANTIATE_TEST_SUITE_P(Cases, MenuBarItemLabelTest,
                         ::testing::Values(LabelCase{"IconAndName", true, true, {"icon", "Notes"}},
                                           LabelCase{"NameAloneWithoutAGap", false, true, {"Notes"}},
                                           LabelCase{"OutOfReach", true, false, {"icon", "Notes", "⋯"}},
                                           LabelCase{"OutOfReachWithoutIcon", false, false, {"Notes", "⋯"}}),
                         sim::CaseName());

} // namespace
} // namespace barlo
