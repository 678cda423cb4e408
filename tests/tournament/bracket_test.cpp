// The bracket's arithmetic: where a seat plays in each round, who meets whom, and who goes through.
#include <gtest/gtest.h>

#include "tournament/rules/bracket.h"

namespace {

// Seats every entrant in round 0, and sends the named seats through their matches in order.
Bracket playedThrough(TournamentType type, std::initializer_list<std::pair<int, int>> wins) {
    // The rules under test are reached through decide() alone, so a bracket built here has the
    // same state as one played for real.
    Bracket bracket(type);
    for (auto& seat : bracket.seats) {
        // The ids and names carry the seat number, so a later check can tell whose name was
        // stored: seat 3 is "P3".
        seat.userId = "u" + std::to_string(seat.seat);
        seat.name = "P" + std::to_string(seat.seat);
    }
    // Order matters: a seat's win in round 1 must come after its win in round 0, because decide()
    // refuses a round that the seat has not reached. A refused win fails the test here, but the
    // bracket is still returned.
    for (const auto& [seat, round] : wins) {
        EXPECT_TRUE(bracket.decide(seat, round)) << seat << " in round " << round;
    }
    return bracket;
}

} // namespace

TEST(BracketArithmetic, RoomsOfEverySeatInEveryRound) {
    const Bracket four(TournamentType::FourPlayer);
    EXPECT_EQ(four.roomCount(), 3);
    EXPECT_EQ(four.finalRoom(), 2);
    EXPECT_EQ(four.rounds(), 2);
    // Rooms are numbered round by round, so the final has the highest number. Seat 3 plays in room
    // 1 and then in room 2.
    const int fourRooms[2][4] = {{0, 0, 1, 1}, {2, 2, 2, 2}};
    for (int round = 0; round < 2; ++round) {
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(four.roomIndex(seat, round), fourRooms[round][seat]) << seat << "/" << round;
        }
    }

    const Bracket eight(TournamentType::EightPlayer);
    EXPECT_EQ(eight.roomCount(), 7);
    EXPECT_EQ(eight.finalRoom(), 6);
    EXPECT_EQ(eight.rounds(), 3);
    // Each round halves the number of rooms and continues the numbering: seat 5 plays in room 5 /
    // 2 = 2, then in 4 + 5 / 4 = 5, then in 6.
    const int eightRooms[3][8] = {
        {0, 0, 1, 1, 2, 2, 3, 3}, {4, 4, 4, 4, 5, 5, 5, 5}, {6, 6, 6, 6, 6, 6, 6, 6}};
    for (int round = 0; round < 3; ++round) {
        for (int seat = 0; seat < 8; ++seat) {
            EXPECT_EQ(eight.roomIndex(seat, round), eightRooms[round][seat]) << seat << "/" << round;
        }
    }
    const int roundOfRoom[7] = {0, 0, 0, 0, 1, 1, 2};
    for (int room = 0; room < 7; ++room) {
        EXPECT_EQ(eight.roundOfRoom(room), roundOfRoom[room]) << room;
    }
    // The same room number means another round in another type: room 2 is the final for four
    // players but a first-round match for eight.
    EXPECT_EQ(four.roundOfRoom(2), 1);
}

TEST(BracketArithmetic, PairsFollowTheWinners) {
    // Seat 5 wins room 2 and seat 6 wins room 3, which together feed room 5. The upper half, rooms
    // 0, 1 and 4, stays undecided.
    Bracket bracket = playedThrough(TournamentType::EightPlayer, {{5, 0}, {6, 0}});
    EXPECT_EQ(bracket.pair(2), (SeatPair{4, 5}));
    EXPECT_EQ(bracket.pair(5), (SeatPair{5, 6})) << "seat 5 is the first side of its semi-final";
    // Room 4 is fed by rooms 0 and 1. Neither has a winner, so both sides are empty.
    EXPECT_EQ(bracket.pair(4), (SeatPair{kNoSeat, kNoSeat}));
    EXPECT_EQ(bracket.opponentOf(5, 1), 6);
    EXPECT_EQ(bracket.opponentOf(0, 1), kNoSeat);
    EXPECT_EQ(bracket.opponentOf(0, 3), kNoSeat) << "no round beyond the final";
    EXPECT_EQ(bracket.currentRoom(5), 5);
    EXPECT_EQ(bracket.currentRoom(4), 2) << "a loser stays where he lost";

    // Each seat's wins are taken in round order, and ASSERT stops the test at the first refusal,
    // since the checks below depend on all of them.
    ASSERT_TRUE(bracket.decide(5, 1));
    ASSERT_TRUE(bracket.decide(1, 0));
    ASSERT_TRUE(bracket.decide(2, 0));
    ASSERT_TRUE(bracket.decide(2, 1));
    // The sides follow the order of the feeding rooms, 4 before 5, and not the order of the wins:
    // seat 5 won its semi-final first and still stands second.
    EXPECT_EQ(bracket.pair(6), (SeatPair{2, 5}));
    ASSERT_TRUE(bracket.decide(5, 2));
    EXPECT_EQ(bracket.champion(), 5);
    // Winning the final moves the seat to round 3, one past the last round index, so currentRoom()
    // has to hold it in room 6.
    EXPECT_EQ(bracket.seats[5].round, 3);
    EXPECT_EQ(bracket.currentRoom(5), 6) << "the champion stays in the final";
}

TEST(BracketArithmetic, ADecisionIsTakenOnceAndOnlyWhereTheSeatPlays) {
    Bracket bracket = playedThrough(TournamentType::FourPlayer, {});
    struct Case {
        int seat;
        int round;
    };
    // Seats and rounds that do not exist, and a round that the seat has not reached.
    for (const Case c : {Case{-1, 0}, Case{4, 0}, Case{0, -1}, Case{0, 2}, Case{0, 1}, Case{99, 0}}) {
        // The valid ranges here are seats 0 to 3 and rounds 0 to 1, so {4, 0} and {0, 2} lie just
        // past the end. {0, 1} is in range, but seat 0 has not won round 0 yet.
        EXPECT_FALSE(bracket.decide(c.seat, c.round)) << c.seat << "/" << c.round;
    }
    // A refusal must leave no trace in any room, not just in the one that was asked for.
    for (const auto& room : bracket.rooms) {
        EXPECT_FALSE(room.isDecided());
    }
    ASSERT_TRUE(bracket.decide(3, 0));
    EXPECT_EQ(bracket.rooms[1].winnerSeat, 3);
    EXPECT_EQ(bracket.rooms[1].winnerName, "P3");
    EXPECT_EQ(bracket.seats[3].round, 1);
    // Both sides claiming the same match: the first claim stands.
    EXPECT_FALSE(bracket.decide(2, 0));
    // Even the winner's own repeated claim returns false and does not raise its round a second
    // time, so true means that this very call decided the match.
    EXPECT_FALSE(bracket.decide(3, 0));
    EXPECT_EQ(bracket.rooms[1].winnerSeat, 3);
    EXPECT_EQ(bracket.seats[2].round, 0);
    EXPECT_EQ(bracket.seats[3].round, 1);
}

TEST(BracketArithmetic, AWalkoverNeedsExactlyOneLeaver) {
    Bracket bracket = playedThrough(TournamentType::FourPlayer, {});
    EXPECT_EQ(bracket.walkoverWinner(0), kNoSeat);
    bracket.markLeft(1);
    EXPECT_TRUE(bracket.rooms[0].playerLeft);
    // Seat 1 has left room 0 and seat 0 is still there, so seat 0 is the one to go through.
    EXPECT_EQ(bracket.walkoverWinner(0), 0);
    bracket.markLeft(0);
    EXPECT_EQ(bracket.walkoverWinner(0), kNoSeat) << "nobody is left to go through";

    // Seat 2 leaves while room 1 is still open, which alone would give seat 3 a walkover. The
    // decision that follows has to take precedence over it.
    bracket.markLeft(2);
    ASSERT_TRUE(bracket.decide(3, 0));
    EXPECT_EQ(bracket.walkoverWinner(1), kNoSeat) << "a decided match stays decided";
    EXPECT_EQ(bracket.walkoverWinner(2), kNoSeat) << "the final has one side only";
}

TEST(BracketArithmetic, LiveUsersTakeEvenSeatsFirstAndComputersFillFromTheEnd) {
    const Bracket four(TournamentType::FourPlayer);
    // Even seats come first so that the first two live users land in different rooms, 0 and 1, and
    // can meet only in the final.
    const int fourOrder[] = {0, 2, 1, 3};
    for (int position = 0; position < 4; ++position) {
        EXPECT_EQ(four.seatInArrivalOrder(position), fourOrder[position]);
    }
    // Two live users in an eight-player lobby sit at 0 and 2; six computers take 7, 5, 3, 1, 6 and 4.
    const Bracket eight(TournamentType::EightPlayer);
    EXPECT_EQ(eight.seatInArrivalOrder(0), 0);
    EXPECT_EQ(eight.seatInArrivalOrder(1), 2);
    // The whole arrival order is 0, 2, 4, 6, 1, 3, 5, 7, and computers read it backwards: the
    // first one takes position 8 - 1 = 7, the last one position 2, which is seat 4.
    const int computers[] = {7, 5, 3, 1, 6, 4};
    for (int count = 1; count <= 6; ++count) {
        EXPECT_EQ(eight.seatInArrivalOrder(8 - count), computers[count - 1]) << count;
    }
}

TEST(BracketArithmetic, TheMatchToFollowDecidesTheNextOpponent) {
    // Four players: in round 0 the other first-round match; in the final, the other semi-final.
    Bracket four = playedThrough(TournamentType::FourPlayer, {});
    EXPECT_EQ(four.matchToFollow(0), 1);
    EXPECT_EQ(four.matchToFollow(3), 0);
    ASSERT_TRUE(four.decide(0, 0));
    EXPECT_EQ(four.matchToFollow(0), 1) << "from match 0 to the final: match 1";
    ASSERT_TRUE(four.decide(3, 0));
    // Match 0 is already over at this point and is named all the same: with four players the
    // answer in the final does not depend on whether the other match is decided.
    EXPECT_EQ(four.matchToFollow(3), 0) << "from match 1 to the final: match 0";

    // Eight players in the semi-final: the quarter-final it waits for, then the other semi-final.
    Bracket eight = playedThrough(TournamentType::EightPlayer, {{0, 0}, {2, 0}});
    // Both seats 0 and 2 have won, so seat 0 stands in room 4 and the match that supplied its
    // opponent is room 1.
    EXPECT_EQ(eight.matchToFollow(0), 1);
    ASSERT_TRUE(eight.decide(0, 1));
    EXPECT_EQ(eight.matchToFollow(0), kNoRoom) << "neither quarter-final of the other half is over";
    // Once room 2 is decided, the quarter-final still open in that half is room 3. When that is
    // over too, the semi-final in room 5 is followed, and after it the final itself, room 6.
    ASSERT_TRUE(eight.decide(4, 0));
    EXPECT_EQ(eight.matchToFollow(0), 3);
    ASSERT_TRUE(eight.decide(7, 0));
    EXPECT_EQ(eight.matchToFollow(0), 5);
    ASSERT_TRUE(eight.decide(7, 1));
    EXPECT_EQ(eight.matchToFollow(0), 6);

    // A player who is out follows a match that is being played.
    Bracket lost = playedThrough(TournamentType::FourPlayer, {{1, 0}});
    // Room 1 is undecided, but nobody bats in it yet, so there is nothing to follow.
    EXPECT_EQ(lost.matchToFollow(0), kNoRoom);
    // Innings are indexed by round. A batting flag on either side is what marks a match as being
    // played, so it is set by hand on seat 2 in round 0.
    lost.seats[2].innings[0].batting = true;
    EXPECT_EQ(lost.matchToFollow(0), 1);
}
