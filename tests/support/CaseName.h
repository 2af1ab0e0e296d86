#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace barlo::testing {

// Prints parameterised cases by their `name` field; GoogleTest finds it
// through `using testing::PrintTo;` in the case's namespace.
template <class Case>
requires requires(const Case& testCase) { testCase.name; }
void PrintTo(const Case& testCase, std::ostream* out) { *out << testCase.name; }

// Names parameterised cases after their `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& testCase) const {
        return testCase.param.name;
    }
};

} // namespace barlo::testing
