/*
 * Holds the string helpers to their answers on awkward input: numbers followed by other text,
 * empty pieces, characters of several bytes and words longer than a line. Most tests call a helper
 * with literals; the wrapping cases are rows of WrapCase that run through one parameterised test,
 * and a last test wraps a much longer text.
 */
#include "core/util/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using UtilHelper::wrapLines;

TEST(Text, TrimCutsOnlyOuterBlanks) {
    EXPECT_EQ(UtilHelper::trim("  a b  "), "a b");
    EXPECT_EQ(UtilHelper::trim("   "), "");
    // A tab does not count as a blank, so it stays at both ends.
    EXPECT_EQ(UtilHelper::trim("\ta\t"), "\ta\t");
}

TEST(Text, NumbersAreReadFromTheFront) {
    EXPECT_EQ(UtilHelper::toInt("12abc"), 12);
    EXPECT_EQ(UtilHelper::toInt("abc"), 0);
    EXPECT_EQ(UtilHelper::toInt("-7;3"), -7);
    // A number too large for an int stops at the greatest int instead of wrapping round.
    EXPECT_EQ(UtilHelper::toInt("99999999999999"), 2147483647);
    EXPECT_EQ(UtilHelper::toInt64("1735000000123"), 1735000000123);
    EXPECT_FLOAT_EQ(UtilHelper::toFloat("0.82x"), 0.82f);
    EXPECT_EQ(UtilHelper::toFloat("nan"), 0);
    EXPECT_EQ(UtilHelper::toFloat("inf"), 0);
    // Too large for a float, but the result still has to be finite; which value it takes is left
    // open.
    EXPECT_TRUE(std::isfinite(UtilHelper::toFloat("1e999")));
}

TEST(Text, TokenizeDropsOnlyTheTrailingEmptyPiece) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(UtilHelper::tokenizeStr("a,,b", ","), (Pieces{"a", "", "b"}));
    EXPECT_EQ(UtilHelper::tokenizeStr(",a", ","), (Pieces{"", "a"}));
    EXPECT_EQ(UtilHelper::tokenizeStr("a,", ","), (Pieces{"a"}));
    EXPECT_EQ(UtilHelper::tokenizeStr("", ","), Pieces{});
    EXPECT_EQ(UtilHelper::tokenizeStr("a;;b", ";;"), (Pieces{"a", "b"}));
    // splitAll() keeps the empty last piece that tokenizeStr() drops, so even an empty text gives
    // one piece.
    EXPECT_EQ(UtilHelper::splitAll("a,", ","), (Pieces{"a", ""}));
    EXPECT_EQ(UtilHelper::splitAll("", ","), Pieces{""});
}

TEST(Text, Utf8CutsNeverSplitACharacter) {
    const std::string hindi = "नमस्ते"; // six characters of three bytes each
    EXPECT_EQ(UtilHelper::utf8Length(hindi), 6u);
    EXPECT_EQ(UtilHelper::utf8Prefix(hindi, 2), "नम");
    // Seven bytes hold two characters of three bytes; the seventh would begin a third, so it is
    // left out.
    EXPECT_EQ(UtilHelper::utf8PrefixBytes(hindi, 7), "नम");
    EXPECT_EQ(UtilHelper::utf8PrefixBytes("abc", 10), "abc");
    EXPECT_EQ(UtilHelper::blankSeparators("a;b,c:d"), "a b c:d");
    EXPECT_EQ(UtilHelper::withoutBlanks(" a b "), "ab");
}

TEST(Text, CountdownsHaveThreeShapes) {
    // 3725 is 3600 + 2 * 60 + 5.
    EXPECT_EQ(UtilHelper::countdownText(3725), "1h 2m 5s");
    EXPECT_EQ(UtilHelper::countdownText(125), "2m 5s");
    EXPECT_EQ(UtilHelper::countdownText(45), "45 s");
    EXPECT_EQ(UtilHelper::countdownText(-3), "0 s");
}

struct WrapCase {
    std::string text;
    int lineLength;
    std::string wrapped;
    // One more than the breaks put in, so 1 for a text that fits.
    int lines;
};

class WrapText : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapText, BreaksAtBlanksOfTheCurrentLine) {
    const WrapCase& c = GetParam();
    const UtilHelper::WrappedText result = wrapLines(c.text, c.lineLength);
    EXPECT_EQ(result.text, c.wrapped);
    EXPECT_EQ(result.lines, c.lines);
}

const std::string kThirtyLetters(30, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapText,
    testing::Values(
        WrapCase{"short", 20, "short", 1}, WrapCase{"hello world again", 8, "hello\nworld\nagain", 3},
        // A blank exactly at the limit becomes the break.
        WrapCase{"abcd efgh", 4, "abcd\nefgh", 2},
        // One blank early on, then a word longer than a line: one break, then the word goes on whole.
        WrapCase{"a " + kThirtyLetters, 20, "a\n" + kThirtyLetters, 2},
        WrapCase{kThirtyLetters + " end", 20, kThirtyLetters + "\nend", 2},
        // A newline of the text starts the count again; only the breaks put in are counted.
        WrapCase{"ab\ncdefg hij", 6, "ab\ncdefg\nhij", 2},
        // Lines are counted in characters, not bytes.
        WrapCase{"नमस्ते दुनिया", 8, "नमस्ते\nदुनिया", 2}, WrapCase{"नमस्ते दुनिया", 20, "नमस्ते दुनिया", 1}));

TEST(Text, WrapsLongTextsWhole) {
    std::string text;
    for (int word = 0; word < 400; ++word)
        text += "word ";
    const UtilHelper::WrappedText result = wrapLines(text, 20);
    // Each break takes the place of a blank, so the length stays 400 * 5 = 2000. Four words with
    // their blanks fill 20 characters, which makes 400 / 4 = 100 lines.
    EXPECT_EQ(result.text.size(), text.size());
    EXPECT_EQ(result.lines, 100);
}
