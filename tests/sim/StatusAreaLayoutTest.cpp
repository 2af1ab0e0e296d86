/*
 * Tests layOutStatusArea, which places status items right to left from the bar's right edge R, one
 * spacing apart, down to the left edge L. A variable item that does not fit is narrowed to the
 * room left, and a fixed one overflows along with everything left of it. Once anything overflows,
 * a second pass reserves the overflow button at L plus one spacing, and items longer than
 * offBarLength go off the bar. Expanding shifts the bar left to show the overflowed items at R.
 * Worked examples pin exact spans, and 400 random bars check the invariants.
 */
#include "platform/sim/menubar/StatusAreaLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace barlo::sim {

using Item = StatusAreaLayoutInput::Item;
using Span = StatusAreaLayout::Span;
using State = StatusAreaLayout::State;

namespace {

// Names a state for failure messages; a value outside the four enumerators prints as ?.
const char* name(State state) {
    switch (state) {
    case State::placed:
        return "placed";
    case State::narrowed:
        return "narrowed";
    case State::overflowed:
        return "overflowed";
    case State::offBar:
        return "offBar";
    }
    return "?";
}

} // namespace

// Found by GoogleTest through the types' namespace.
void PrintTo(const Span& span, std::ostream* out) { *out << "[" << span.minX << ", " << span.maxX() << "]"; }
void PrintTo(State state, std::ostream* out) { *out << name(state); }

namespace {

// The bar of the worked example: a 1512-point screen, menus ending at 400.
constexpr double R = 1504;
constexpr double L = 408;
constexpr double S = 16;
// The expectations take the button as 16 points wide, so once anything overflows, items meet a
// left edge of L + 16 + S = 408 + 16 + 16 = 440.
constexpr double buttonWidth = StatusAreaLayout::overflowButtonWidth;

Item fixed(int id, double length) { return {id, length, false}; }
Item variable(int id, double length) { return {id, length, true}; }
// Sets the item's own gap, which the spacing test shows is the gap on the item's left side.
Item spaced(Item item, double gap) {
    item.spacing = gap;
    return item;
}
// Converts edges to a span: between(1434, 1504) is minX 1434, width 70.
Span between(double minX, double maxX) { return {minX, maxX - minX}; }

// Uses the worked bar (L = 408, R = 1504, spacing 16), collapsed unless asked otherwise.
StatusAreaLayoutInput bar(std::vector<Item> order, bool expanded = false) {
    return {std::move(order), L, R, S, expanded};
}

// Looks an item up by id. If there is none, it records a failure and returns a static empty frame,
// so the caller's reference stays valid.
const StatusAreaLayout::Frame& frameOf(const StatusAreaLayout& layout, int id) {
    for (const auto& frame : layout.items) {
        if (frame.id == id) {
            return frame;
        }
    }
    ADD_FAILURE() << "no frame for item " << id;
    static const StatusAreaLayout::Frame missing{};
    return missing;
}

// ----- The worked example: Barlo's divider left of items of 24 and 70 points.

struct DividerCase {
    double length;
    Span expected;
    State state;
};

class WorkedExample : public ::testing::TestWithParam<DividerCase> {};

TEST_P(WorkedExample, DividerGetsTheRoomLeftOfTheSystemItems) {
    // From R, item 3 takes 1434..1504 and item 2 ends 16 points earlier, taking 1394..1418. Item 1
    // ends at 1378, which leaves it 1378 - 408 = 970 points.
    const auto layout = layOutStatusArea(bar({variable(1, GetParam().length), fixed(2, 24), fixed(3, 70)}));

    EXPECT_EQ(frameOf(layout, 3).span, between(1434, 1504));
    EXPECT_EQ(frameOf(layout, 2).span, between(1394, 1418));
    EXPECT_EQ(frameOf(layout, 1).span, GetParam().expected);
    EXPECT_EQ(frameOf(layout, 1).state, GetParam().state);
    EXPECT_FALSE(layout.overflowButton) << "narrowing alone is no overflow";
}

// A divider of up to 970 points is placed whole; at 971 or more it is narrowed to exactly those
// 970 points, from 408 to 1378.
INSTANTIATE_TEST_SUITE_P(Lengths, WorkedExample,
                         ::testing::Values(DividerCase{483, between(895, 1378), State::placed},
                                           DividerCase{970, between(408, 1378), State::placed},
                                           DividerCase{971, between(408, 1378), State::narrowed},
                                           DividerCase{1000, between(408, 1378), State::narrowed}));

// ----- Overflow

TEST(StatusAreaLayout, FixedItemThatDoesNotFitOverflowsWithEverythingLeftOfIt) {
    // The 10-point item would fit in the 32 points left of the 600-point one.
    const auto layout = layOutStatusArea(bar({fixed(1, 10), fixed(2, 300), fixed(3, 600), fixed(4, 400)}));

    // Item 4 takes 1104..1504 and item 3 takes 488..1088. Item 2 needs 300 points left of 472, but
    // only 64 remain above L, so it overflows and takes item 1 with it.
    EXPECT_EQ(frameOf(layout, 4).span, between(1104, 1504));
    EXPECT_EQ(frameOf(layout, 3).span, between(488, 1088));
    for (const int id : {1, 2}) {
        EXPECT_EQ(frameOf(layout, id).state, State::overflowed) << id;
        // Overflowed items go off screen, ending below 0 at full width.
        EXPECT_LT(frameOf(layout, id).span.maxX(), 0) << id;
    }
    EXPECT_EQ(frameOf(layout, 1).span.width, 10);
    EXPECT_EQ(frameOf(layout, 2).span.width, 300);
    EXPECT_LE(frameOf(layout, 1).span.maxX(), frameOf(layout, 2).span.minX) << "order kept off screen";
    EXPECT_EQ(layout.overflowButton, between(408, 424));
}

struct SecondPassCase {
    double length;
    State state;
};

class SecondPass : public ::testing::TestWithParam<SecondPassCase> {};

// The 20-point item overflows in the first pass; the item right of it fits
// against L either way, but against L + 16 + S = 440 only up to 32 points.
TEST_P(SecondPass, LeavesRoomForTheButtonAndOneSpacing) {
    // For length 32 the first pass puts item 2 at 440..472 and item 1 at 404..424, past L, so item
    // 1 overflows. The second pass then needs item 2 at or right of 440, which 32 points meet
    // exactly and 33 do not.
    const auto layout =
        layOutStatusArea(bar({fixed(1, 20), fixed(2, GetParam().length), fixed(3, 600), fixed(4, 400)}));

    EXPECT_EQ(frameOf(layout, 2).state, GetParam().state);
    if (GetParam().state == State::placed) {
        EXPECT_EQ(frameOf(layout, 2).span, between(440, 472));
    }
    EXPECT_EQ(frameOf(layout, 1).state, State::overflowed);
    EXPECT_EQ(layout.overflowButton, between(L, L + buttonWidth));
}

INSTANTIATE_TEST_SUITE_P(Lengths, SecondPass,
                         ::testing::Values(SecondPassCase{32, State::placed}, SecondPassCase{33, State::overflowed}));

struct NarrowingCase {
    double rightNeighbour; // leaves the variable item 1504 - 16 - this - 440 points in the second pass
    State state;
    std::optional<Span> span;
};

class Narrowing : public ::testing::TestWithParam<NarrowingCase> {};

TEST_P(Narrowing, VariableItemIsNarrowedOnlyWhileSomeRoomIsLeft) {
    // Item 3 ends at R, leaving item 2 1504 - 16 - n - 440 = 1048 - n points in the second pass: 1
    // point for n = 1047 and none for n = 1048. An item with no room overflows rather than
    // narrowing to zero.
    const auto layout = layOutStatusArea(bar({fixed(1, 10), variable(2, 100), fixed(3, GetParam().rightNeighbour)}));

    EXPECT_EQ(frameOf(layout, 2).state, GetParam().state);
    if (GetParam().span) {
        EXPECT_EQ(frameOf(layout, 2).span, *GetParam().span);
    } else {
        EXPECT_LT(frameOf(layout, 2).span.maxX(), 0);
        EXPECT_EQ(frameOf(layout, 2).span.width, 100);
    }
    EXPECT_EQ(frameOf(layout, 1).state, State::overflowed) << "left of a narrowed item nothing fits";
    EXPECT_EQ(layout.overflowButton, between(L, L + buttonWidth));
}

INSTANTIATE_TEST_SUITE_P(Room, Narrowing,
                         ::testing::Values(NarrowingCase{1047, State::narrowed, between(440, 441)},
                                           NarrowingCase{1048, State::overflowed, std::nullopt}));

TEST(StatusAreaLayout, ItemsLeftOfANarrowedDividerOverflowAndTheDividerMakesRoomForTheButton) {
    // Items 4 and 3 lie as in the worked example; the divider ends at 1378 and, with item 1
    // overflowed, narrows to start at 440, a width of 938.
    const auto layout = layOutStatusArea(bar({fixed(1, 20), variable(2, 1000), fixed(3, 24), fixed(4, 70)}));

    EXPECT_EQ(frameOf(layout, 1).state, State::overflowed);
    EXPECT_EQ(frameOf(layout, 2).state, State::narrowed);
    EXPECT_EQ(frameOf(layout, 2).span, between(440, 1378));
    EXPECT_EQ(layout.overflowButton, between(408, 424));
}

// ----- Off the bar

struct OffBarCase {
    Item item;
};

class OffBar : public ::testing::TestWithParam<OffBarCase> {};

TEST_P(OffBar, ItemTakesNoRoomAndIsNoOverflow) {
    const Item item = GetParam().item;
    // The off-bar item takes no room: item 1 ends at 1464 - 16 = 1448, one spacing left of item 3,
    // not two.
    const auto layout = layOutStatusArea(bar({fixed(1, 30), item, fixed(3, 40)}));

    EXPECT_EQ(frameOf(layout, item.id).state, State::offBar);
    EXPECT_LT(frameOf(layout, item.id).span.maxX(), 0);
    EXPECT_EQ(frameOf(layout, item.id).span.width, item.length);
    EXPECT_EQ(frameOf(layout, 3).span, between(1464, 1504));
    EXPECT_EQ(frameOf(layout, 1).span, between(1418, 1448));
    EXPECT_FALSE(layout.overflowButton);
}

// Lengths above offBarLength go off the bar for variable and fixed items alike; 10'000 itself
// stays on, as the next test shows.
INSTANTIATE_TEST_SUITE_P(Lengths, OffBar,
                         ::testing::Values(OffBarCase{variable(2, 10'000.5)}, OffBarCase{variable(2, 20'000)},
                                           OffBarCase{fixed(2, 10'001)}));

TEST(StatusAreaLayout, TenThousandPointsIsStillOnTheBar) {
    // The 10'000-point divider is narrowed into the room left of item 3, which pushes item 1 into
    // the overflow.
    const auto layout = layOutStatusArea(bar({fixed(1, 30), variable(2, 10'000), fixed(3, 40)}));

    EXPECT_EQ(frameOf(layout, 2).state, State::narrowed);
    EXPECT_EQ(frameOf(layout, 1).state, State::overflowed);
    EXPECT_TRUE(layout.overflowButton);
}

// ----- Expanding the overflow

TEST(StatusAreaLayout, ExpandingMovesTheBarLeftByTheOverflowAndClosingRestoresIt) {
    const std::vector<Item> order{fixed(1, 10), fixed(2, 300), fixed(3, 600), fixed(4, 400)};
    const auto expanded = layOutStatusArea(bar(order, true));
    const auto closed = layOutStatusArea(bar(order, false));

    // Each overflowed item brings its width and one spacing: 10 + 300 + 2 * 16 = 342 points, the
    // distance the bar and the button move left.
    const double shift = 10 + 300 + 2 * S;
    EXPECT_EQ(frameOf(expanded, 2).span, between(R - 300, R));
    // Overflowed items are shown in bar order ending at R: item 2 at 1204..1504, and item 1 one
    // spacing left of it at 1178..1188.
    EXPECT_EQ(frameOf(expanded, 1).span, between(R - 300 - S - 10, R - 300 - S));
    EXPECT_EQ(frameOf(expanded, 4).span, between(1104 - shift, 1504 - shift));
    EXPECT_EQ(frameOf(expanded, 3).span, between(488 - shift, 1088 - shift));
    EXPECT_LT(frameOf(expanded, 3).span.minX, L) << "moves past the left boundary";
    EXPECT_EQ(expanded.overflowButton, between(L - shift, L + buttonWidth - shift));

    EXPECT_EQ(frameOf(closed, 4).span, between(1104, 1504));
    EXPECT_EQ(frameOf(closed, 3).span, between(488, 1088));
    EXPECT_EQ(closed.overflowButton, between(L, L + buttonWidth));
    for (const int id : {1, 2}) {
        EXPECT_EQ(frameOf(closed, id).state, State::overflowed) << id;
        EXPECT_LT(frameOf(closed, id).span.maxX(), 0) << id;
    }
}

// ----- Per-item spacing (apps that read different spacings at their launch)

TEST(StatusAreaLayout, EachItemKeepsItsOwnGapOnTheBarOffScreenAndExpanded) {
    // An item's spacing is the gap left of it: item 1 ends 6 points before item 2 both off screen
    // and expanded.
    const std::vector<Item> order{spaced(fixed(1, 10), 4), spaced(fixed(2, 300), 6), fixed(3, 600),
                                  spaced(fixed(4, 400), 8)};
    const auto closed = layOutStatusArea(bar(order));
    const auto expanded = layOutStatusArea(bar(order, true));

    EXPECT_EQ(frameOf(closed, 4).span, between(1104, 1504));
    EXPECT_EQ(frameOf(closed, 3).span, between(496, 1096)) << "8 points left of item 4";
    EXPECT_EQ(frameOf(closed, 2).span, between(-316, -16));
    EXPECT_EQ(frameOf(closed, 1).span, between(-332, -322)) << "6 points left of item 2";
    EXPECT_EQ(closed.overflowButton, between(L, L + buttonWidth));

    // The shift adds each overflowed item's width and its own gap: 300 + 6 for item 2 and 10 + 4
    // for item 1, 320 in all.
    const double shift = 300 + 6 + 10 + 4;
    EXPECT_EQ(frameOf(expanded, 2).span, between(1204, 1504));
    EXPECT_EQ(frameOf(expanded, 1).span, between(1188, 1198));
    EXPECT_EQ(frameOf(expanded, 3).span, between(496 - shift, 1096 - shift));
    EXPECT_EQ(expanded.overflowButton, between(L - shift, L + buttonWidth - shift));
}

// ----- Invariants over random bars

std::string describe(const StatusAreaLayoutInput& input) {
    // Prints the bar so a failing random case can be rebuilt by hand; v marks a variable item.
    std::ostringstream out;
    out << "L=" << input.left << " R=" << input.right << " S=" << input.spacing << " items:";
    for (const Item& item : input.order) {
        out << " " << item.id << ":" << item.length << (item.variableLength ? "v" : "");
    }
    return out.str();
}

// Draws bars from raw engine output, so that the table is the same with
// every standard library.
class RandomBars {
public:
    StatusAreaLayoutInput next() {
        constexpr std::array<double, 4> screenWidths{1024, 1440, 1512, 3024};
        constexpr std::array<double, 5> spacings{0, 4, 8, 16, 22.5};
        StatusAreaLayoutInput input;
        // The right edge is a screen width minus 8, as R = 1512 - 8 in the worked bar.
        input.right = screenWidths[engine_() % screenWidths.size()] - 8;
        // L may lie anywhere from 0 to 40 points right of R, in half points, so bars with no room
        // at all are drawn too.
        input.left = halves(input.right + 40);
        input.spacing = spacings[engine_() % spacings.size()];
        // Draws 0 to 12 items, about one in four of them variable.
        const auto count = static_cast<int>(engine_() % 13);
        for (int id = 0; id < count; ++id) {
            input.order.push_back({id, length(), engine_() % 4 == 0});
        }
        return input;
    }

private:
    // Picks a half-point count with engine % (2 * max + 1) and halves it; halves(120) gives one of
    // 0, 0.5, ..., 120.
    double halves(double maxPoints) { return static_cast<double>(engine_() % (2 * std::uint32_t(maxPoints) + 1)) / 2; }

    double length() {
        // Draws mostly short items: 1 in 20 is zero, 1 in 20 is exactly offBarLength (which stays
        // on the bar), and 1 in 20 is over it (which goes off the bar).
        switch (engine_() % 20) {
        case 0:
            return 0;
        case 1:
            return StatusAreaLayout::offBarLength;
        case 2:
            return StatusAreaLayout::offBarLength + 0.5 + halves(20'000);
        case 3:
        case 4:
        case 5:
            return halves(1600);
        default:
            return halves(120);
        }
    }

    // With a fixed seed, the 400 bars are the same on every run.
    std::mt19937 engine_{20'261'207};
};

// Placed and narrowed items are on the bar; overflowed and off-bar ones go off screen.
bool onBar(State state) { return state == State::placed || state == State::narrowed; }

void expectCollapsedInvariants(const StatusAreaLayoutInput& input, const StatusAreaLayout& layout) {
    ASSERT_EQ(layout.items.size(), input.order.size());
    bool overflow = false;
    for (std::size_t i = 0; i < input.order.size(); ++i) {
        const auto& frame = layout.items[i];
        const Item& item = input.order[i];
        EXPECT_EQ(frame.id, item.id);
        // An item is off the bar exactly when it is longer than offBarLength, whatever else
        // happens.
        EXPECT_EQ(frame.state == State::offBar, item.length > StatusAreaLayout::offBarLength) << item.id;
        overflow = overflow || frame.state == State::overflowed;
    }
    ASSERT_EQ(layout.overflowButton.has_value(), overflow);
    if (overflow) {
        EXPECT_EQ(*layout.overflowButton, between(input.left, input.left + buttonWidth));
    }
    // With an overflow, bar items must stay right of the button plus one spacing; otherwise only L
    // bounds them.
    const double boundary = overflow ? input.left + buttonWidth + input.spacing : input.left;

    const StatusAreaLayout::Frame* previousOnBar = nullptr;
    const StatusAreaLayout::Frame* previousOffScreen = nullptr;
    for (std::size_t i = 0; i < input.order.size(); ++i) {
        const auto& frame = layout.items[i];
        const Item& item = input.order[i];
        if (onBar(frame.state)) {
            EXPECT_GE(frame.span.minX, boundary) << item.id;
            EXPECT_LE(frame.span.maxX(), input.right) << item.id;
            if (previousOnBar) {
                EXPECT_GE(frame.span.minX - previousOnBar->span.maxX(), input.spacing) << item.id;
            }
            previousOnBar = &frame;
        } else {
            // Overflowed and off-bar items share the off-screen strip: all end below 0, keep their
            // length and stay in bar order.
            EXPECT_LT(frame.span.maxX(), 0) << item.id;
            EXPECT_EQ(frame.span.width, item.length) << item.id;
            if (previousOffScreen) {
                EXPECT_LE(previousOffScreen->span.maxX(), frame.span.minX) << item.id;
            }
            previousOffScreen = &frame;
        }
        if (frame.state == State::placed) {
            EXPECT_EQ(frame.span.width, item.length) << item.id;
        }
        if (frame.state == State::narrowed) {
            EXPECT_TRUE(item.variableLength) << item.id;
            // A narrowed item fills out to the boundary, which is why nothing left of it can be on
            // the bar.
            EXPECT_EQ(frame.span.minX, boundary) << item.id;
            EXPECT_GT(frame.span.width, 0) << item.id;
            EXPECT_LT(frame.span.width, item.length) << item.id;
        }
        // Overflow takes a leftmost run: once an item is on the bar, nothing further right may
        // overflow.
        if (frame.state == State::overflowed && previousOnBar) {
            ADD_FAILURE() << "overflowed item " << item.id << " stands right of an item on the bar";
        }
    }
    if (previousOnBar) {
        EXPECT_EQ(previousOnBar->span.maxX(), input.right) << "the rightmost item on the bar ends at R";
    }
}

void expectExpandedInvariants(const StatusAreaLayoutInput& input, const StatusAreaLayout& collapsed,
                              const StatusAreaLayout& expanded) {
    ASSERT_EQ(expanded.items.size(), collapsed.items.size());
    // Without an overflow button, expanding changes nothing.
    if (!collapsed.overflowButton) {
        EXPECT_EQ(expanded, collapsed) << "nothing to expand";
        return;
    }
    double shift = 0;
    // The shift sums each overflowed item's width plus the bar's spacing.
    for (const auto& frame : collapsed.items) {
        if (frame.state == State::overflowed) {
            shift += frame.span.width + input.spacing;
        }
    }
    ASSERT_TRUE(expanded.overflowButton);
    EXPECT_EQ(*expanded.overflowButton, (Span{collapsed.overflowButton->minX - shift, buttonWidth}));

    // Left to right on screen: the items on the bar, then the overflowed items.
    std::vector<Span> shown;
    std::vector<Span> overflowed;
    for (std::size_t i = 0; i < collapsed.items.size(); ++i) {
        const auto& before = collapsed.items[i];
        const auto& after = expanded.items[i];
        EXPECT_EQ(after.state, before.state) << before.id;
        EXPECT_EQ(after.span.width, before.span.width) << before.id;
        if (onBar(before.state)) {
            EXPECT_EQ(after.span.minX, before.span.minX - shift) << before.id;
            shown.push_back(after.span);
        } else if (before.state == State::overflowed) {
            overflowed.push_back(after.span);
        } else {
            EXPECT_EQ(after.span, before.span) << "off-bar item " << before.id << " stays off screen";
        }
    }
    // Overflowed items come after the bar items on screen once shifted, so one loop checks every
    // gap.
    shown.insert(shown.end(), overflowed.begin(), overflowed.end());
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i].minX - shown[i - 1].maxX(), input.spacing) << "shown span " << i;
    }
    // shown cannot be empty here, since the collapsed check ties the button to at least one
    // overflowed item.
    EXPECT_EQ(shown.back().maxX(), input.right) << "the last overflowed item ends at R";
}

TEST(StatusAreaLayout, InvariantsHoldOverRandomBars) {
    RandomBars bars;
    std::array<int, 4> seen{};
    // Lays out each of 400 random bars collapsed, then expanded from the same input.
    for (int n = 0; n < 400; ++n) {
        StatusAreaLayoutInput input = bars.next();
        SCOPED_TRACE("case " + std::to_string(n) + ": " + describe(input));
        const auto collapsed = layOutStatusArea(input);
        input.overflowExpanded = true;
        const auto expanded = layOutStatusArea(input);

        expectCollapsedInvariants(input, collapsed);
        expectExpandedInvariants(input, collapsed, expanded);
        // An ASSERT inside a helper returns only from that helper, so the loop checks HasFailure
        // itself and stops at the first bad bar.
        if (HasFailure()) {
            break;
        }
        for (const auto& frame : collapsed.items) {
            // Counts states by their underlying value, which must run from 0 to 3 to index seen.
            ++seen[static_cast<std::size_t>(frame.state)];
        }
    }
    for (const State state : {State::placed, State::narrowed, State::overflowed, State::offBar}) {
        // Guards the generator: each state must turn up at least 20 times across the collapsed
        // layouts, or the invariants prove little.
        EXPECT_GE(seen[static_cast<std::size_t>(state)], 20) << "the table hardly exercises " << name(state);
    }
}

} // namespace
} // namespace barlo::sim
