/*
 * Checks the reader that walks the list of records under a named key. Loading a text places the
 * reader before the first record, so moveNext() has to succeed once before the getters have a
 * record to read. A field that is absent or of the wrong type gives the caller's fallback.
 */
#include "core/tables/json_reader.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace {

using core_test::CoreTest;

// The second record has no "T" and the third has a number there, for the two ways a text can be
// missing.
constexpr char kRows[] = R"({"Rows":[{"N":1,"T":"one","F":2.75},{"N":2},{"N":3,"T":4}]})";

TEST(JsonReader, ReadsFieldsOrTheirFallbacks) {
    JsonReader reader;
    reader.createDictFromString(kRows, "Rows");
    ASSERT_EQ(reader.getArrayCount(), 3);
    ASSERT_TRUE(reader.moveNext());
    EXPECT_EQ(reader.getInt("N"), 1);
    EXPECT_EQ(reader.getString("T"), "one");
    EXPECT_EQ(reader.getInt("F"), 2); // a decimal is cut toward zero
    EXPECT_FLOAT_EQ(reader.getFloat("F"), 2.75f);
    EXPECT_EQ(reader.getInt("missing", 9), 9);
    // This getter takes the record's index, so it reaches the third record while the walk still
    // stands on the first; index 7 is past the end.
    EXPECT_EQ(reader.getStringVal("T", 2, "none"), "none"); // a number is no text
    EXPECT_EQ(reader.getStringVal("T", 7, "none"), "none");
    ASSERT_TRUE(reader.moveNext());
    EXPECT_EQ(reader.getString("T", "x"), "x");
    ASSERT_TRUE(reader.moveNext());
    EXPECT_FALSE(reader.moveNext());
    // Once the walk has run out there is no current record, so the last one's 3 is not returned.
    EXPECT_EQ(reader.getInt("N", -1), -1);
}

// Walking one reply must not offset the walk of the next.
TEST(JsonReader, EveryNewDocumentStartsAtTheFirstRecord) {
    JsonReader reader;
    reader.createDictFromString(kRows, "Rows");
    reader.moveNext();
    reader.moveNext();
    reader.createDictFromString(kRows, "Rows");
    ASSERT_TRUE(reader.moveNext());
    EXPECT_EQ(reader.getInt("N"), 1);
}

TEST(JsonReader, ForeignOrBrokenTextHasNoRecords) {
    JsonReader reader;
    for (const char* text :
         {"", "{", "[1,2]", R"({"Rows":{"N":1}})", R"({"Rows":[1,"a",null]})", "{\"Other\":[]}"}) {
        reader.createDictFromString(text, "Rows");
        int count = reader.getArrayCount();
        while (reader.moveNext()) {
            EXPECT_EQ(reader.getInt("N", -5), -5) << text;
        }
        // Entries that are no records may still be counted, as in the list of three, but reading
        // from them gives only fallbacks.
        EXPECT_LE(count, 3) << text;
    }
}

TEST_F(CoreTest, ReadingAMissingTableReportsItAndGivesNoRecords) {
    useAssets(assetFolder());
    JsonReader reader;
    EXPECT_FALSE(reader.read("Cricket_v15_Nothing"));
    EXPECT_EQ(reader.getArrayCount(), 0);
    EXPECT_FALSE(reader.moveNext());
    std::vector<std::string> problems = engine::takeProblems();
    // SetUp() emptied the list of problems, so the single entry comes from this read.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Cricket_v15_Nothing"), std::string::npos);
}

} // namespace
