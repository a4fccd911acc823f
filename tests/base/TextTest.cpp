#include "base/Text.h"

#include "base/Numbers.h"
#include "support/Matchers.h"

namespace tovrelin::test {
namespace {

TEST(Text, WhatIsNotUnicodeBecomesTheReplacementCharacter) {
    EXPECT_EQ(toUtf8(toUtf16("a中😀")), "a中😀");
    EXPECT_EQ(toValidUtf8("a\xFF-\xE4\xB8"), "a\uFFFD-\uFFFD");
    EXPECT_EQ(toUtf8(std::u16string{u'a', 0xD83D, u'b', 0xDE00, 0xD83D}), "a\uFFFDb\uFFFD\uFFFD");
}

TEST(Numbers, AreWrittenInTheirShortestFormWithoutAnExponent) {
    EXPECT_EQ(numberText(100000.0f), "100000");
    EXPECT_EQ(numberText(1.0f / 3 * 100), "33.333336");
    EXPECT_EQ(numberText(0.00001), "0.00001");
}

TEST(Numbers, OnlyWholeDecimalTextsAreIntegers) {
    EXPECT_EQ(parseInt32(" +04\t"), 4);
    EXPECT_EQ(parseInt32("-2147483648"), INT32_MIN);
    for (const char* text : {"", " ", "+", "+-1", "1 2", "0x1", "1.0", "2147483648"}) {
        EXPECT_EQ(parseInt32(text), std::nullopt) << text;
    }
}

TEST(Numbers, TruncationSaturates) {
    EXPECT_EQ(truncateTo<std::int32_t>(-1.9f), -1);
    EXPECT_EQ(truncateTo<std::int32_t>(2147483648.0f), INT32_MAX);
    EXPECT_EQ(truncateTo<std::int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(truncateTo<std::int64_t>(NAN), 0);
}

} // namespace
} // namespace tovrelin::test
