#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tovrelin::test {

// The tests read better with the matchers unqualified.
using namespace ::testing;

/// Expects `statement` to throw an exception whose message holds `text`.
#define EXPECT_ERROR(statement, text)                                                                        \
    EXPECT_THAT([&] { statement; }, ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr(text)))

/// Matches lines among which the `expected` ones stand in this order.
MATCHER_P(HasInOrderImpl, expected, "holds in this order " + PrintToString(expected)) {
    auto position = arg.begin();
    for (const std::string& line : expected) {
        position = std::find(position, arg.end(), line);
        if (position == arg.end()) {
            *result_listener << "which lacks \"" << line << "\" in its place";
            return false;
        }
        ++position;
    }
    return true;
}

inline auto HasInOrder(std::vector<std::string> expected) {
    return HasInOrderImpl(std::move(expected));
}

/// Matches a vector or a colour, give or take rounding.
MATCHER_P(IsNear, expected,
          "is near " + PrintToString(std::vector(&expected.x, &expected.x + expected.length()))) {
    *result_listener << "it is " << PrintToString(std::vector(&arg.x, &arg.x + arg.length()));
    for (int i = 0; i < expected.length(); ++i) {
        if (!(std::abs(arg[i] - expected[i]) < 1e-3f)) {
            return false;
        }
    }
    return true;
}

} // namespace tovrelin::test
