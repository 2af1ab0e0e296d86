/*
 * Table-driven check that renderLogFormat renders printf-style log formats as C would in the C
 * locale. The {public} annotation is dropped and {private} hides the argument as <private>. A
 * missing string argument renders as (null), %% gives a single %, and an unknown conversion or a
 * trailing % is copied through. A double passed for %ld is truncated toward zero, so -2.9 gives
 * -2.
 */
#include "platform/LogFormat.h"

#include <gtest/gtest.h>

namespace barlo {
namespace {

// One row of the table: the format, the LogArgument values (doubles, int64s or strings) and the
// exact text expected.
struct FormatCase {
    std::string format;
    std::vector<LogArgument> arguments;
    std::string rendered;
};

class RenderLogFormat : public ::testing::TestWithParam<FormatCase> {};

// The first case shows the decimal point as '.' with six fractional digits, which is %f in the C
// locale.
TEST_P(RenderLogFormat, RendersAsCInTheCLocale) {
    EXPECT_EQ(renderLogFormat(GetParam().format, GetParam().arguments), GetParam().rendered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderLogFormat,
    ::testing::Values(
        FormatCase{"hidden: separator width %{public}f", {483.0}, "hidden: separator width 483.000000"},
        FormatCase{"⌘-drag %ld -> %ld", {std::int64_t{1200}, std::int64_t{-3}}, "⌘-drag 1200 -> -3"},
        FormatCase{"pointer warp failed: %d", {std::int64_t{1001}}, "pointer warp failed: 1001"},
        FormatCase{"%{public}s has %{public}ld items", {std::string("Notes"), std::int64_t{2}}, "Notes has 2 items"},
        FormatCase{"%ld truncates", {-2.9}, "-2 truncates"}, FormatCase{"100%% sure", {}, "100% sure"},
        FormatCase{"missing %{public}s", {}, "missing (null)"},
        FormatCase{"secret %{private}s", {std::string("x")}, "secret <private>"},
        FormatCase{"unknown %q stays", {}, "unknown %q stays"}, FormatCase{"trailing %", {}, "trailing %"}));

} // namespace
} // namespace barlo
