// What the bracket's scoreboards say of a match: the verdict of a decided one, with the tie-breaks of a draw,
// and the over of one being played.
#include <gtest/gtest.h>

#include "tournament/rules/match_summary.h"

namespace {

// Fills in the numbers that a verdict reads; the last number of the score stays 0 because no case
// here needs it.
SeatInnings innings(int runs, int balls, int wickets, int sixes, bool batsFirst) {
    SeatInnings score;
    score.setScore({runs, balls, wickets, sixes, 0});
    score.batsFirst = batsFirst;
    return score;
}

} // namespace

// The caller already knows who won and passes the winner first; the verdict only finds the words
// for it.
TEST(MatchVerdict, WinsTiesAndWalkovers) {
    struct Case {
        SeatInnings winner;
        SeatInnings loser;
        const char* headline;
        const char* detail;
        const char* shortDetail;
    };
    // A winner who batted first wins by runs, 20 - 15 = 5; one who chased wins by the wickets
    // still in hand, 10 - 2 = 8. For a draw, "Most Wickets" counts the wickets taken, so the side
    // that lost 1 goes ahead of the side that lost 2. Each later tie-break row is level on the
    // ones before it.
    const Case cases[] = {
        {innings(20, 6, 1, 2, true), innings(15, 6, 3, 0, false), "Asha Wins!", "Win by 5 Runs",
         "Win by 5 Runs"},
        {innings(16, 4, 2, 1, false), innings(15, 6, 0, 0, true), "Asha Wins!", "Win by 8 Wickets",
         "Win by 8 Wickets"},
        // Level after six balls each: wickets, then sixes, then who batted first.
        {innings(12, 6, 1, 0, true), innings(12, 6, 2, 0, false), "Match Draw!",
         "Asha Promoted: Most Wickets", "Promoted: Most Wickets"},
        {innings(12, 6, 1, 2, false), innings(12, 6, 1, 1, true), "Match Draw!", "Asha Promoted: Most Sixes",
         "Promoted: Most Sixes"},
        {innings(12, 6, 1, 1, true), innings(12, 6, 1, 1, false), "Match Draw!", "Asha Promoted: Bat First",
         "Promoted: Bat First"},
        // The other side never finished its innings.
        {innings(3, 2, 0, 0, true), innings(0, 0, 0, 0, false), "Asha Wins!", "Opponent left the game",
         "Opponent Left"},
    };
    for (const Case& c : cases) {
        const MatchVerdict verdict = verdictOf(c.winner, c.loser, "Asha");
        // The detail is printed with a failure because several rows share the same headline.
        EXPECT_EQ(verdict.headline, c.headline) << c.detail;
        EXPECT_EQ(verdict.detail, c.detail);
        EXPECT_EQ(verdict.shortDetail, c.shortDetail);
    }
}

TEST(MatchVerdict, ARoomWithAnEmptySide) {
    Bracket bracket(TournamentType::FourPlayer);
    bracket.seats[0].name = "Asha";
    // Seats 0 and 1 meet in room 0, so with seat 1 gone seat 0 goes on without a ball being
    // played.
    bracket.seats[1].left = true;
    bracket.seats[1].round = 0;
    ASSERT_TRUE(bracket.decide(0, 0));
    // Neither seat has a score, so the room's mark is what tells the verdict that an opponent
    // left.
    bracket.rooms[0].playerLeft = true;
    // In the final, seat 0 waits for an opponent that never came.
    const MatchVerdict left = verdictOf(bracket, 0);
    EXPECT_EQ(left.headline, "Asha Wins!");
    EXPECT_EQ(left.detail, "Opponent left the game");
    ASSERT_TRUE(bracket.decide(0, 1));
    // Room 2 is the final. It gets a verdict without a winner's name, although seat 0 has just
    // been decided as its winner.
    const MatchVerdict none = verdictOf(bracket, 2);
    EXPECT_EQ(none.headline, "No Mached Played.");
    EXPECT_EQ(none.detail, "Both players left the game");
}

TEST(LiveScore, TheOverShowsSixBallsAndTheChaseWhatItNeeds) {
    Bracket bracket(TournamentType::FourPlayer);
    for (auto& seat : bracket.seats) {
        seat.name = "P" + std::to_string(seat.seat);
        seat.userId = "u";
    }
    // With no innings marked as batting the result is empty, so a caller must test it before
    // reading a headline.
    EXPECT_FALSE(liveScoreOf(bracket, 0)) << "nobody is batting yet";

    // A reference into the bracket: changes made through it are what the next liveScoreOf reads.
    SeatInnings& opening = bracket.seats[1].innings[0];
    opening.batsFirst = opening.batting = true;
    // A played innings opens with a line of no ball; then a wide, a four, a wicket and five more balls.
    opening.ballList = {{0, false, false, false}, {2, false, true, false},  {4, false, false, false},
                        {0, false, false, true},  {1, false, false, false}, {6, false, false, false},
                        {2, false, false, false}, {0, false, false, false}, {1, false, false, false}};
    // The headline takes its numbers from this score and not from the ball list, which holds seven
    // balls besides the wide. The runs agree: 2 + 4 + 0 + 1 + 6 + 2 + 0 + 1 = 16.
    opening.setScore({16, 6, 1, 1, 1});
    auto score = liveScoreOf(bracket, 0);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->battingSeat, 1);
    EXPECT_EQ(score->headline, "Scored 16 runs in 6 balls.");
    ASSERT_EQ(score->places.size(), 6u) << "six balls fill the over, with no seventh place";
    EXPECT_EQ(score->places[0].mark, "4");
    // The wide gets no place of its own; its 2 runs are shown as extras on the next ball that
    // counts, the four.
    EXPECT_EQ(score->places[0].extras, 2);
    EXPECT_EQ(score->places[1].mark, "{");
    EXPECT_EQ(score->places[5].mark, "0") << "a seventh ball is not the over's";

    // The opening side stops batting before the chase starts, but keeps batsFirst and its 16 runs,
    // which set the target.
    opening.batting = false;
    SeatInnings& chase = bracket.seats[0].innings[0];
    chase.batting = true;
    chase.ballList = {{0, false, false, false}, {6, false, false, false}};
    chase.setScore({6, 1, 0, 1, 0});
    score = liveScoreOf(bracket, 0);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->battingSeat, 0);
    // Winning takes one run more than the opening side made: 16 + 1 - 6 = 11, with 6 - 1 = 5 balls
    // left.
    EXPECT_EQ(score->headline, "Need 11 runs in 5 balls.");
    ASSERT_EQ(score->places.size(), 2u) << "the ball played and the next one to come";
    EXPECT_EQ(score->places[1].mark, "");
    // Reaching 17 wins with a ball to spare, while 16 after all six balls is level. The ball list
    // is left as it was, since the headline does not depend on it.
    chase.setScore({17, 5, 0, 2, 0});
    EXPECT_EQ(liveScoreOf(bracket, 0)->headline, "P0 Wins!!");
    chase.setScore({16, 6, 0, 2, 0});
    EXPECT_EQ(liveScoreOf(bracket, 0)->headline, "Score Level!!");
}
