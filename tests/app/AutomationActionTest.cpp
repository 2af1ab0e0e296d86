#include "app/AutomationAction.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace barlo {
namespace {

struct URLCase {
    const char* url;
    std::optional<AutomationAction> action;
};

class AutomationURLs : public ::testing::TestWithParam<URLCase> {};

TEST_P(AutomationURLs, GiveTheCommandOfTheirHostOrNone) {
    EXPECT_EQ(automationActionFromURL(GetParam().url), GetParam().action) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, AutomationURLs,
    ::testing::Values(
        // The six hosts.
        URLCase{"barlo://show", AutomationAction::show}, URLCase{"barlo://hide", AutomationAction::hide},
        URLCase{"barlo://toggle", AutomationAction::toggle}, URLCase{"barlo://show-all", AutomationAction::showAll},
        URLCase{"barlo://search", AutomationAction::search}, URLCase{"barlo://settings", AutomationAction::settings},
        // Scheme and host without regard to case.
        URLCase{"BARLO://Toggle", AutomationAction::toggle}, URLCase{"BARLO://SEARCH", AutomationAction::search},
        URLCase{"Barlo://SHOW-ALL", AutomationAction::showAll},
        // Everything but scheme and host is ignored.
        URLCase{"barlo://toggle/extra?x=1", AutomationAction::toggle},
        URLCase{"barlo://hide#now", AutomationAction::hide},
        URLCase{"barlo://me:secret@show:8080/path", AutomationAction::show},
        URLCase{"barlo://settings?pane=about", AutomationAction::settings},
        // No command.
        URLCase{"barlo://showall", std::nullopt}, URLCase{"barlo://show-all-now", std::nullopt},
        URLCase{"barlo://sh%6Fw", std::nullopt}, URLCase{"barlo://%74oggle", std::nullopt},
        URLCase{"barlo:", std::nullopt}, URLCase{"barlo:toggle", std::nullopt},
        URLCase{"barlo:///toggle", std::nullopt}, URLCase{"barlo://", std::nullopt},
        URLCase{"https://toggle", std::nullopt}, URLCase{"barlos://toggle", std::nullopt},
        URLCase{"toggle", std::nullopt}, URLCase{"://toggle", std::nullopt}, URLCase{"", std::nullopt}));

} // namespace
} // namespace barlo
