/*
 * Checks how a Value converts between types, how its lists and maps are read and written, and how
 * reported problems are collected. Conversions never fail: unusable input gives a zero or false,
 * and numbers out of range stop at the limit of the target type. The problem list is shared by the
 * whole process, so a test that inspects it has to empty it first.
 */
#include "engine/value.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/diagnostics.h"

namespace {

using engine::Value;
using engine::ValueList;
using engine::ValueMap;

struct Conversion {
    Value value;
    bool flag;
    std::int64_t integer;
    double real;
    std::string text;
};

TEST(Value, ConvertsEveryTypeWithoutFailing) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Text is read as far as it forms a decimal number, separately for each target: "1e3" is 1 as
    // an integer but 1000 as a double. Truth follows the double, so -0.75 is true although its
    // integer is 0, and "1e-999" is false although its integer is 1. The word "true" is an
    // exception, true with both numbers 0.
    const std::vector<Conversion> table = {
        {Value(), false, 0, 0, ""},
        {Value(true), true, 1, 1, "true"},
        {Value(false), false, 0, 0, "false"},
        {Value(42), true, 42, 42, "42"},
        {Value(std::int64_t{-5'000'000'000}), true, -5'000'000'000, -5e9, "-5000000000"},
        {Value(2.5f), true, 2, 2.5, "2.5"},
        {Value(-0.75), true, 0, -0.75, "-0.75"},
        {Value(1e30), true, kMax, 1e30, "1e+30"},
        {Value("17 runs"), true, 17, 17, "17 runs"},
        {Value("  -3.5x"), true, -3, -3.5, "  -3.5x"},
        {Value("+8"), true, 8, 8, "+8"},
        {Value(".5"), true, 0, 0.5, ".5"},
        {Value("1e3"), true, 1, 1000, "1e3"},
        {Value("abc"), false, 0, 0, "abc"},
        {Value("true"), true, 0, 0, "true"},
        {Value("0"), false, 0, 0, "0"},
        {Value("nan"), false, 0, 0, "nan"},
        {Value("0x1F"), false, 0, 0, "0x1F"},
        {Value("99999999999999999999999"), true, kMax, 1e23, "99999999999999999999999"},
        {Value("1e-999"), false, 1, 0, "1e-999"},
        {Value(ValueList{Value(1)}), false, 0, 0, ""},
        {Value(ValueMap{{"a", Value(1)}}), false, 0, 0, ""},
    };
    for (const Conversion& row : table) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.value.asBool(), row.flag);
        EXPECT_EQ(row.value.asInt64(), row.integer);
        EXPECT_DOUBLE_EQ(row.value.asDouble(), row.real);
        EXPECT_EQ(row.value.asString(), row.text);
    }
    // The narrower getters clamp instead of wrapping or becoming infinite; NaN has no nearest
    // limit and gives 0.
    EXPECT_EQ(Value("99999999999").asInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value(-1e300).asInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).asInt(), 0);
    EXPECT_EQ(Value("1e300").asFloat(), std::numeric_limits<float>::max());
}

TEST(Value, ReadsMissingMembersAndElementsAsNull) {
    Value record;
    // Calling map() on a null value turns it into a map, so no set-up is needed before the first
    // write.
    record.map()["name"] = Value("Asha");
    record.map()["scores"] = Value(ValueList{Value(4), Value(6)});
    EXPECT_EQ(record["name"].asString(), "Asha");
    EXPECT_EQ(record["scores"].at(1).asInt(), 6);
    // The list has two elements, so index 2 is one past the end.
    EXPECT_TRUE(record["scores"].at(2).isNull());
    EXPECT_TRUE(record["missing"]["deeper"].isNull());
    EXPECT_TRUE(record["name"].asList().empty());

    // Writing through list() replaces what was there.
    record.map()["name"].list().push_back(Value(1));
    EXPECT_TRUE(record["name"].isList());
    EXPECT_EQ(Value(ValueList{Value(1)}), record["name"]);
    EXPECT_FALSE(Value(1) == Value(1.0));
}

TEST(Diagnostics, KeepsEachProblemOnceUntilTaken) {
    // Drops whatever earlier tests left in the shared list.
    engine::takeProblems();
    engine::reportProblem("missing picture a.png");
    engine::reportProblem("missing picture a.png");
    engine::reportProblem("missing layout b.json");
    EXPECT_THAT(engine::takeProblems(),
                testing::ElementsAre("missing picture a.png", "missing layout b.json"));
    EXPECT_TRUE(engine::takeProblems().empty());

    // Already printed, yet a test that took the first report still sees it again.
    engine::reportProblem("missing picture a.png");
    EXPECT_THAT(engine::takeProblems(), testing::ElementsAre("missing picture a.png"));
}

} // namespace
