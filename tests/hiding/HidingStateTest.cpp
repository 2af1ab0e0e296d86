/*
 * Checks that anythingHidden is true whenever isHidden is set. While the always-hidden divider
 * exists, it is also true in the shown state, since that section stays tucked. With showsAll set,
 * nothing counts as hidden.
 */
#include "hiding/HidingState.h"

#include <gtest/gtest.h>

namespace barlo {
namespace {

struct Case {
    bool alwaysHiddenDivider;
    HidingState state;
    bool anythingHidden;
};

TEST(HidingState, AnythingHiddenCountsTheAlwaysHiddenSectionOnlyWhileItsDividerExists) {
    // Only the shown, not-all state depends on the divider flag.
    const Case cases[] = {
        {false, {.isHidden = true, .showsAll = false}, true},  {false, {.isHidden = false, .showsAll = false}, false},
        {false, {.isHidden = false, .showsAll = true}, false}, {true, {.isHidden = true, .showsAll = false}, true},
        {true, {.isHidden = false, .showsAll = false}, true},  {true, {.isHidden = false, .showsAll = true}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.state.anythingHidden(c.alwaysHiddenDivider), c.anythingHidden)
            << "divider " << c.alwaysHiddenDivider << " isHidden " << c.state.isHidden << " showsAll "
            << c.state.showsAll;
    }
}

} // namespace
} // namespace barlo
