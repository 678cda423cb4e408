/*
 * Checks the text form of number lists in both directions: reading flat lists, regrouping numbers
 * by a given width, and writing lists back. An empty list is written as "", and "" reads as an
 * empty list, so the two directions agree.
 */
#include "core/util/list_codec.h"

#include <gtest/gtest.h>

namespace {

TEST(ListCodec, ReadsFlatLists) {
    struct Case {
        const char* text;
        IntList expected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"[5]", {5}},
             {"[]", {}},
             {"", {}},
             {"[12,30,45]", {12, 30, 45}},
             {"[ 7, -1,3]", {7, -1, 3}},
             {"[", {}},
             {"[99999999999]", {2147483647}},
         }) {
        EXPECT_EQ(extractVector(c.text), c.expected) << c.text;
    }
}

// The width decides the groups: nine numbers by 4 make two groups, and the ninth is dropped.
// Square and curly outer brackets both work, and a width of 0 gives no groups.
TEST(ListCodec, RegroupsAndDropsAnIncompleteGroup) {
    EXPECT_EQ(extractVectorOfVectors("[[1,2,3,4],[5,6,7,8],[9]]", 4), (IntLists{{1, 2, 3, 4}, {5, 6, 7, 8}}));
    EXPECT_EQ(extractVectorOfVectors("{[1,12,3,0],[0,5,1,2]}", 4), (IntLists{{1, 12, 3, 0}, {0, 5, 1, 2}}));
    EXPECT_TRUE(extractVectorOfVectors("{[1,2]}", 0).empty());
    EXPECT_TRUE(extractVectorOfVectors("", 2).empty());
}

TEST(ListCodec, WritesWhatItReads) {
    EXPECT_EQ(encodeList(IntList{}), "");
    EXPECT_EQ(encodeList(IntList{101, 203}), "[101,203]");
    EXPECT_EQ(encodeLists(IntLists{}), "");
    EXPECT_EQ(encodeLists(IntLists{{1, 12, 3, 0}, {0, 5, 1, 2}}), "{[1,12,3,0],[0,5,1,2]}");

    // These values are exact in binary, so the rows can be compared for equality after the trip
    // through text.
    FloatLists rows = {{1.5f, 0.25f, 3}, {2.125f, 0, 100.5f}};
    std::string text = encodeLists(rows);
    EXPECT_EQ(text, "{[1.5,0.25,3],[2.125,0,100.5]}");
    EXPECT_EQ(extractVectorOfFloatVectors(text, 3), rows);
    EXPECT_EQ(extractVectorOfVectors(encodeLists(IntLists{{1, 2}, {3, 4}}), 2), (IntLists{{1, 2}, {3, 4}}));
}

} // namespace
