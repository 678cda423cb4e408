// Which numbers a leaderboard tab gives its rows, and whether the player's own row is marked or added.
#include "backend/board_listing.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Ten rows with scores falling from 399 to 390. The position ownAt counts from 1, so the default 0
// matches no row, and tenRows(4) puts the player's row at index 3.
std::vector<std::string> tenRows(int ownAt = 0) {
    std::vector<std::string> rows;
    for (int i = 1; i <= 10; ++i)
        rows.push_back(i == ownAt ? "0;IN;Nila Rao;300;own"
                                  : fmt::format("1;WORLD;Player {};{};id{}", i, 400 - i, i));
    return rows;
}

TEST(BoardListing, NumbersAndTheOwnRowFollowTheRankAndTheScore) {
    // ownRow is an index from 0, while the ranks and firstNumber count from 1. No case expects
    // both ownRow and appendedRank: the player is either marked among the rows or added after
    // them, or neither when he has no score. On a daily board the numbers are worked back from the
    // rank: 57 with ten rows above him starts at 47, and 24 at index 3 starts at 21. The other
    // boards start at 1.
    const struct {
        const char* why;
        std::vector<std::string> rows;
        int rank, score;
        bool daily;
        int firstNumber;
        bool numbered;
        std::optional<std::size_t> ownRow;
        std::optional<int> appendedRank;
    } cases[] = {
        {"daily neighbours above the player", tenRows(), 57, 300, true, 47, true, {}, 57},
        {"daily with the player's row among them", tenRows(4), 24, 300, true, 21, true, 3, {}},
        {"top ten with the player third",
         {"0;IN;A;500;a", "0;IN;B;200;b", "0;IN;Nila Rao;120;own"},
         3,
         120,
         false,
         1,
         true,
         2,
         {}},
        {"an unknown rank and an empty board", {}, -1, 50, false, 1, true, {}, -1},
        {"a rank that hides the numbers", {}, -2, 50, false, 1, false, {}, -2},
        {"no score: nothing marked or added", tenRows(4), 4, 0, false, 1, true, {}, {}},
        {"a namesake at the player's rank is taken for him",
         {"0;IN;Nila Rao;99;x"},
         1,
         120,
         false,
         1,
         true,
         0,
         {}},
        {"a namesake elsewhere is not",
         {"0;IN;A;500;a", "0;IN;Nila Rao;99;x"},
         1,
         120,
         false,
         1,
         true,
         {},
         1},
        {"short rows read their missing fields as empty", {"0;IN", ""}, 5, 10, false, 1, true, {}, 5},
    };
    for (const auto& board : cases) {
        // The player is given by name, object id, rank and score. The namesake cases use a row
        // with another id, so only its place at the player's rank can make it count as his.
        const BoardListing listing =
            listBoard(board.rows, {"Nila Rao", "own", board.rank, board.score}, board.daily);
        // The case's text is added to each check, because a failure inside the loop would not show
        // which board it came from.
        EXPECT_EQ(listing.rows.size(), board.rows.size()) << board.why;
        EXPECT_EQ(listing.firstNumber, board.firstNumber) << board.why;
        EXPECT_EQ(listing.numbered, board.numbered) << board.why;
        EXPECT_EQ(listing.ownRow, board.ownRow) << board.why;
        EXPECT_EQ(listing.appendedRank, board.appendedRank) << board.why;
    }
}

TEST(BoardListing, ARowSplitsIntoItsFiveFields) {
    const BoardRow row = BoardRow::parse("8765;IN;Asha Verma;120;abc");
    EXPECT_EQ(row.pictureCode, "8765");
    EXPECT_EQ(row.flag, "IN");
    EXPECT_EQ(row.name, "Asha Verma");
    EXPECT_EQ(row.score, "120");
    EXPECT_EQ(row.objectId, "abc");
    // A row cut off after its name still parses, with an empty score.
    EXPECT_EQ(BoardRow::parse("0;IN;Asha").score, "");
}

} // namespace
