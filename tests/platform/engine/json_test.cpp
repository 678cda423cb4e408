/*
 * Checks the JSON writer and reader, mostly by writing a Value, reading the text back and
 * comparing the two. The other tests feed the reader malformed or very deep text, which it must
 * refuse by returning an empty optional.
 */
#include "engine/json.h"

#include <gmock/gmock.h>

namespace {

using engine::parseJson;
using engine::toJson;
using engine::Value;
using engine::ValueList;
using engine::ValueMap;

TEST(Json, RoundTripsEveryType) {
    // The number of runs is 2^53 + 1, which a double cannot hold, so it survives only if integers
    // are kept as integers all the way.
    const Value record(ValueMap{
        {"name", Value("Ravi \"the wall\"\n\xe0\xa4\xb0")},
        {"runs", Value(std::int64_t{9'007'199'254'740'993})},
        {"average", Value(41.25)},
        {"whole", Value(3.0)},
        {"rate", Value(0.1f)},
        {"out", Value(false)},
        {"nothing", Value()},
        {"balls", Value(ValueList{Value(1), Value(ValueList{}), Value(ValueMap{{"k", Value("v")}})})},
    });
    const std::optional<Value> back = parseJson(toJson(record));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["name"], record["name"]);
    EXPECT_EQ((*back)["runs"].asInt64(), 9'007'199'254'740'993);
    EXPECT_EQ((*back)["average"], record["average"]);
    // 3.0 has to be written so that it does not read back as the integer 3.
    EXPECT_EQ((*back)["whole"].type(), Value::Type::Double);
    EXPECT_FLOAT_EQ((*back)["rate"].asFloat(), 0.1f);
    EXPECT_EQ((*back)["balls"], record["balls"]);
    EXPECT_TRUE((*back)["nothing"].isNull());
    // Looks for the key itself: a null member is written out, not dropped.
    EXPECT_TRUE(back->asMap().contains("nothing"));
    // A float is written with the digits a float needs. Widened to double first, it would read
    // 0.10000000149011612.
    EXPECT_EQ(toJson(Value(0.1f)), "0.1");
}

TEST(Json, WritesOnlyWhatJsonCanHold) {
    const Value numbers(ValueList{Value(std::numeric_limits<double>::infinity()),
                                  Value(std::numeric_limits<float>::quiet_NaN())});
    EXPECT_EQ(toJson(numbers), "[null,null]");

    // Broken UTF-8 from a peer still makes text that reads back; each bad byte becomes U+FFFD.
    const Value broken(ValueMap{{"na\xffme", Value("a\xc3(b\xed\xa0\x80\xf0\x9f\x8f\x8f")}});
    const std::optional<Value> back = parseJson(toJson(broken));
    ASSERT_TRUE(back);
    // \xc3 wants a following byte and gets "(", so it alone is replaced. The three bytes
    // \xed\xa0\x80 encode a surrogate, which UTF-8 forbids, and give three replacements. The last
    // four bytes are a valid character and stay. The key is mended in the same way.
    EXPECT_EQ((*back)["na\xef\xbf\xbdme"].asString(),
              "a\xef\xbf\xbd(b\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xf0\x9f\x8f\x8f");
}

TEST(Json, RefusesMalformedText) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the bytes after the zero in "[1]\0[", so the reader has to notice what
    // follows it. The last entry has a raw tab inside a string, which JSON allows only as an
    // escape.
    const std::string_view malformed[] = {""sv,        "{",       "[1,]",     "{\"a\":1,}",
                                          "{'a':1}",   "[1] [2]", "nul",      "\"\xff\"",
                                          "{\"a\" 1}", "NaN",     "[1]\0["sv, "\"tab\there\""};
    for (const std::string_view text : malformed) {
        EXPECT_FALSE(parseJson(text)) << text;
    }
    EXPECT_TRUE(parseJson(" [1] \n"));
    // Of two equal keys the later one wins.
    EXPECT_EQ(parseJson("{\"a\":1,\"a\":2}")->operator[]("a").asInt(), 2);
}

TEST(Json, RefusesAbsurdDepthButTakesReasonableDepth) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parseJson(nested(100)));
    // A reader that calls itself for each level could run out of stack here, so it must stop at
    // some depth and refuse.
    EXPECT_FALSE(parseJson(nested(100'000)));
    // Nothing is ever closed, so the bound has to work on the way in.
    EXPECT_FALSE(parseJson(std::string(100'000, '[')));
}

} // namespace
