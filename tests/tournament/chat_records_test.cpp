// The records that the entrants of a tournament send each other: written and read back, refused when short,
// forged or out of range, and what an accepted one does to the bracket.
#include <gtest/gtest.h>

#include "tournament/rules/chat_records.h"

using namespace chat_record;

namespace {

Bracket seated(TournamentType type) {
    Bracket bracket(type);
    for (auto& seat : bracket.seats) {
        seat.userId = "u" + std::to_string(seat.seat);
        seat.name = "P" + std::to_string(seat.seat);
    }
    return bracket;
}

template <class T>
T parsed(std::string_view text, const Bracket& bracket) {
    const auto record = parse(text, bracket);
    EXPECT_TRUE(record) << text;
    EXPECT_TRUE(record && std::holds_alternative<T>(*record)) << text;
    return record && std::holds_alternative<T>(*record) ? std::get<T>(*record) : T{};
}

} // namespace

TEST(ChatRecords, EveryRecordReadsBackAsWritten) {
    const Bracket bracket = seated(TournamentType::EightPlayer);
    EXPECT_EQ(format(LobbyLocked{}), "CHAT_LOBBY_LOCKED");
    EXPECT_EQ(format(Finished{}), "CHAT_TOURNAMENT_FINISHED");
    EXPECT_EQ(format(UpdateRequest{}), "CHAT_UPDATE_REQ");
    EXPECT_EQ(format(WinnerDeclared{{5, 1}}), "CHAT_WINNER_DECLARED:5:1");
    EXPECT_EQ(format(UserLeft{{3, 0}}), "CHAT_USER_LEFT_TOURNAMENT:3:0");
    EXPECT_EQ(format(Bye{{7, 2}}), "CHAT_BYE_ROOM:7:2");

    LiveFeed feed;
    feed.seat = 6;
    feed.round = 1;
    feed.score = {12, 4, 1, 1, 2};
    feed.batting = true;
    feed.ballRuns = 2;
    feed.wide = true;
    feed.batsFirst = true;
    const std::string text = format(feed);
    EXPECT_EQ(text, "CHAT_LIVE_FEED_OL:6:1:12:4:1:1:1:2:2:0:1:1");
    const LiveFeed back = parsed<LiveFeed>(text, bracket);
    EXPECT_EQ(back.seat, 6);
    EXPECT_EQ(back.round, 1);
    EXPECT_EQ(back.score, feed.score);
    EXPECT_TRUE(back.batting);
    EXPECT_EQ(back.ballRuns, 2);
    EXPECT_FALSE(back.noBall);
    EXPECT_TRUE(back.wide);
    EXPECT_TRUE(back.batsFirst);

    const auto winner = parsed<WinnerDeclared>("CHAT_WINNER_DECLARED:5:1", bracket);
    EXPECT_EQ(winner.seat, 5);
    EXPECT_EQ(winner.round, 1);
    EXPECT_EQ(parsed<UserLeft>("CHAT_USER_LEFT_TOURNAMENT:3:0", bracket).seat, 3);
    EXPECT_EQ(parsed<Bye>("CHAT_BYE_ROOM:7:2", bracket).round, 2);
    parsed<LobbyLocked>("CHAT_LOBBY_LOCKED", bracket);
    parsed<Finished>("CHAT_TOURNAMENT_FINISHED", bracket);
    parsed<UpdateRequest>("CHAT_UPDATE_REQ", bracket);
}

TEST(ChatRecords, LobbyChatKeepsEverySignOfItsText) {
    const Bracket bracket = seated(TournamentType::FourPlayer);
    for (const std::string text : {"well played", "3:2 | ^ and 10:30", "", "a^b|c:d"}) {
        const std::string record = format(LobbyChat{text, 3});
        const auto chat = parsed<LobbyChat>(record, bracket);
        EXPECT_EQ(chat.text, text) << record;
        EXPECT_EQ(chat.seat, 3) << record;
    }
    // The seat of a chat line must be a seat of this tournament.
    EXPECT_FALSE(parse("CHAT_IN_LOBBY|hello:4", bracket));
    EXPECT_FALSE(parse("CHAT_IN_LOBBY|hello", bracket));
    EXPECT_FALSE(parse("CHAT_IN_LOBBY|hello:x", bracket));
}

TEST(ChatRecords, ShortForgedAndOutOfRangeRecordsAreRefused) {
    const Bracket four = seated(TournamentType::FourPlayer);
    const char* const refused[] = {
        "",
        "IMWINNER",
        "CHAT_WINNER_DECLARED",
        "CHAT_WINNER_DECLARED:1",
        "CHAT_WINNER_DECLARED:4:0",
        "CHAT_WINNER_DECLARED:-1:0",
        "CHAT_WINNER_DECLARED:1:2",
        "CHAT_WINNER_DECLARED:1:-1",
        "CHAT_WINNER_DECLARED:1:0x",
        "CHAT_WINNER_DECLARED:1: 0",
        "CHAT_WINNER_DECLARED:99999999999:0",
        "CHAT_WINNER_DECLARED:1:0^x",
        "CHAT_USER_LEFT_TOURNAMENT:9:0",
        "CHAT_USER_LEFT_TOURNAMENT:1:3",
        "CHAT_BYE_ROOM:1",
        "CHAT_BYE_ROOM:a:0",
        // A live feed one field short, with a wicket count past ten, and with a ball of 50 runs.
        "CHAT_LIVE_FEED_OL:1:0:12:4:1:1:1:2:2:0:1",
        "CHAT_LIVE_FEED_OL:1:0:12:4:11:1:1:2:2:0:1:1",
        "CHAT_LIVE_FEED_OL:1:0:12:4:1:1:1:2:50:0:1:1",
        "CHAT_LIVE_FEED_OL:1:5:12:4:1:1:1:2:2:0:1:1",
        "CHAT_LOBBY_LOCKED:1",
        "CHAT_UNKNOWN:1:0",
        "CHAT_UNKNOWN|x:1",
        // The answer to an update request with a seat missing, a seat too many, and a round too far.
        "CHAT_UPDATE_RESP_PLAYERDATA|0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one record, cut across two lines
        "CHAT_UPDATE_RESP_PLAYERDATA|9:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0|0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0"
        "|0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0|0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0",
        "CHAT_UPDATE_RESP_PLAYERDATA|0:0:0|0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0"
        "|0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0|0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0",
        "CHAT_UPDATE_RESP_ROOMDATA| :0:0:-1| :0:0:-1",
        "CHAT_UPDATE_RESP_ROOMDATA| :0:0:-1| :0:0:-1| :0:0:-1| :0:0:-1",
        // A winner seat of another room, and a decided room without a seat.
        "CHAT_UPDATE_RESP_ROOMDATA|P2:0:1:2| :0:0:-1| :0:0:-1",
        "CHAT_UPDATE_RESP_ROOMDATA|P0:0:1:-1| :0:0:-1| :0:0:-1",
        "CHAT_UPDATE_RESP_ROOMDATA|P0:0:1:7| :0:0:-1| :0:0:-1",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(parse(text, four)) << text;
    }
    // Eight players have seats up to 7 and rounds up to 2.
    const Bracket eight = seated(TournamentType::EightPlayer);
    EXPECT_TRUE(parse("CHAT_WINNER_DECLARED:7:2", eight));
    EXPECT_FALSE(parse("CHAT_WINNER_DECLARED:8:0", eight));
    EXPECT_FALSE(parse("CHAT_WINNER_DECLARED:7:3", eight));
}

TEST(ChatRecords, OnlyThisLobbysEnvelopeIsOpened) {
    EXPECT_EQ(wrap("L42", "CHAT_LOBBY_LOCKED"), "TIDL42^CHAT_LOBBY_LOCKED");
    EXPECT_EQ(unwrap("L42", "TIDL42^CHAT_WINNER_DECLARED:1:0"), "CHAT_WINNER_DECLARED:1:0");
    // The record itself may carry a "^", in a chat line.
    EXPECT_EQ(unwrap("L42", "TIDL42^CHAT_IN_LOBBY|a^b:1"), "CHAT_IN_LOBBY|a^b:1");
    for (const char* stranger :
         {"CHAT_WINNER_DECLARED:1:0^x", "TIDL4^CHAT_LOBBY_LOCKED", "TIDL421^CHAT_LOBBY_LOCKED",
          "TIDL42CHAT_LOBBY_LOCKED", "L42^CHAT_LOBBY_LOCKED", "x^TIDL42^CHAT_LOBBY_LOCKED", ""}) {
        EXPECT_FALSE(unwrap("L42", stranger)) << stranger;
    }
    EXPECT_FALSE(unwrap("", "TID^CHAT_LOBBY_LOCKED")) << "no lobby, no envelope";
}

TEST(ChatRecords, TheLiveFeedAddsEachBallToTheSeatsOver) {
    Bracket bracket = seated(TournamentType::FourPlayer);
    const auto feed = [&](const char* text) { apply(parsed<LiveFeed>(text, bracket), bracket); };
    feed("CHAT_LIVE_FEED_OL:2:0:0:1:1:1:0:0:-1:0:0:1");
    feed("CHAT_LIVE_FEED_OL:2:0:3:2:1:1:0:0:2:0:1:1");
    feed("CHAT_LIVE_FEED_OL:2:0:7:3:1:1:0:1:4:0:0:1");
    const SeatInnings& innings = bracket.seats[2].innings[0];
    ASSERT_EQ(innings.ballList.size(), 3u);
    EXPECT_EQ(innings.ballList[0], (LiveRunsStruct{0, false, false, true})) << "a wicket scores nothing";
    EXPECT_EQ(innings.ballList[1], (LiveRunsStruct{3, false, true, false})) << "an extra adds its run";
    EXPECT_EQ(innings.ballList[2], (LiveRunsStruct{4, false, false, false}));
    EXPECT_EQ(innings.runs, 7);
    EXPECT_EQ(innings.balls, 3);
    EXPECT_EQ(innings.wickets, 1);
    EXPECT_EQ(innings.fours, 1);
    EXPECT_TRUE(innings.batting);
    EXPECT_TRUE(innings.batsFirst);

    // When the side batting second comes in, the side that batted first is no longer batting.
    feed("CHAT_LIVE_FEED_OL:3:0:1:1:0:1:0:0:1:0:0:0");
    EXPECT_FALSE(bracket.seats[2].innings[0].batting);
    EXPECT_TRUE(bracket.seats[3].innings[0].batting);
}

TEST(ChatRecords, TheUpdateAnswerMergesWithoutTakingAnythingBack) {
    Bracket sender = seated(TournamentType::FourPlayer);
    ASSERT_TRUE(sender.decide(0, 0));
    ASSERT_TRUE(sender.decide(3, 0));
    sender.markLeft(2);
    sender.seats[0].innings[1] = {};
    sender.seats[0].innings[1].setScore({9, 4, 0, 1, 0});

    // A fresh receiver takes everything, seat 0 included.
    Bracket receiver = seated(TournamentType::FourPlayer);
    const auto players = parsed<PlayerData>(format(describeSeats(sender)), receiver);
    const auto rooms = parsed<RoomData>(format(describeRooms(sender)), receiver);
    merge(players, receiver);
    merge(rooms, receiver);
    EXPECT_EQ(receiver.rooms[0].winnerSeat, 0) << "seat 0 is a winner like any other";
    EXPECT_EQ(receiver.rooms[0].winnerName, "P0");
    EXPECT_EQ(receiver.rooms[1].winnerSeat, 3);
    EXPECT_FALSE(receiver.rooms[2].isDecided());
    EXPECT_EQ(receiver.seats[0].round, 1);
    EXPECT_EQ(receiver.seats[3].round, 1);
    EXPECT_TRUE(receiver.seats[2].left);
    EXPECT_EQ(receiver.seats[0].innings[1].runs, 9);

    // A stale answer lowers no round, revives no leaver and undoes no result.
    Bracket ahead = seated(TournamentType::FourPlayer);
    ASSERT_TRUE(ahead.decide(1, 0));
    ASSERT_TRUE(ahead.decide(3, 0));
    ASSERT_TRUE(ahead.decide(3, 1));
    ahead.seats[0].left = true;
    const Bracket stale = seated(TournamentType::FourPlayer);
    merge(parsed<PlayerData>(format(describeSeats(stale)), ahead), ahead);
    merge(parsed<RoomData>(format(describeRooms(stale)), ahead), ahead);
    EXPECT_EQ(ahead.seats[3].round, 2);
    EXPECT_EQ(ahead.seats[1].round, 1);
    EXPECT_TRUE(ahead.seats[0].left);
    EXPECT_EQ(ahead.champion(), 3);

    // Nor does a rival answer that names another winner of a decided room.
    merge(parsed<RoomData>(format(describeRooms(sender)), ahead), ahead);
    EXPECT_EQ(ahead.rooms[0].winnerSeat, 1);
    EXPECT_EQ(ahead.seats[0].round, 0);

    // A room with no winner name but a departure sets the departure alone.
    Bracket quiet = seated(TournamentType::FourPlayer);
    merge(parsed<RoomData>("CHAT_UPDATE_RESP_ROOMDATA| :1:0:0| :0:0:-1| :0:0:-1", quiet), quiet);
    EXPECT_TRUE(quiet.rooms[0].playerLeft);
    EXPECT_FALSE(quiet.rooms[0].isDecided());
}

TEST(ChatRecords, ASeatCannotBeReportedPastAMatchThatAnotherWon) {
    Bracket receiver = seated(TournamentType::FourPlayer);
    ASSERT_TRUE(receiver.decide(1, 0));
    // Seat 0 lost to seat 1; an answer that has seat 0 in the final is not believed.
    Bracket forged = seated(TournamentType::FourPlayer);
    forged.seats[0].round = 2;
    merge(parsed<PlayerData>(format(describeSeats(forged)), receiver), receiver);
    EXPECT_EQ(receiver.seats[0].round, 0);
}
