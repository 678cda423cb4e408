// The backend bridge's smaller answers: the boards and their chains, the network clock, challenges, timed
// events and the tournament windows.
#include <cstdlib>

#include "backend/backend_fixture.h"
#include "backend/parse_manager.h"
#include "tournament/event_manger.h"
#include "tournament/tournament_time_data.h"

namespace {

using backend_test::BackendTest;
using backend_test::JavaCall;

// Gives each test a known player and empty event and challenge lists. The profile, session and
// event list are shared objects, so what one test leaves in them could otherwise reach the next.
class Bridge : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        UserProfile& profile = UserProfile::sharedInstance();
        profile.user.name = "Nila Rao";
        profile.user.objectId = "Own0bject1";
        // These numbers come back in the board requests: 120 game points for the global board and
        // 2 + 1 = 3 tournaments won for the monthly one.
        profile.gamePoints = 120;
        profile.tournamentsWon4P = 2;
        profile.tournamentsWon8P = 1;
        EventManger::sharedInstance().events.clear();
        EventManger::sharedInstance().joined.clear();
        session.challenges = {};
    }

    ParseManager& bridge = ParseManager::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
};

TEST_F(Bridge, TheMainChainAsksForEachBoardOnceAndRepeatedAnswersReplaceTheRows) {
    // The friends board starts out filled and marked as fetched, so unchanged rows and flag show
    // that the chain passed it by.
    session.leaderboard(Board::Friends) = {{"kept"}, 3, 0, true};
    bridge.fetchLBData(); // no social session: no friends board
    EXPECT_TRUE(callsTo("fetchFriendsTopUsers").empty());
    EXPECT_EQ(session.leaderboard(Board::Friends).rows, TextList{"kept"});
    EXPECT_TRUE(session.leaderboard(Board::Friends).fetched);
    const auto global = callsTo("fetchGlobalTopUsers");
    ASSERT_EQ(global.size(), 1u);
    EXPECT_EQ(global[0].number(0), 50);
    EXPECT_EQ(global[0].number(1), 120);
    // Asking is not enough to mark a board as fetched; that waits for its answer.
    for (const Board board : {Board::Global, Board::Monthly, Board::Daily})
        EXPECT_FALSE(session.leaderboard(board).fetched);

    // Commas part the rows and semicolons the fields. Storing this answer also sends the request
    // for the next board, the monthly one.
    bridge.setGlobalScoreBoardData("0;IN;Kiran Das;300;aaa,1;WORLD;Lena Hart;200;bbb", 4);
    EXPECT_EQ(session.leaderboard(Board::Global).rows.size(), 2u);
    EXPECT_EQ(session.leaderboard(Board::Global).myRank, 4);
    EXPECT_TRUE(session.leaderboard(Board::Global).fetched);
    const auto monthly = callsTo("fetchMonthlyTopUsers");
    ASSERT_EQ(monthly.size(), 1u);
    EXPECT_EQ(monthly[0].number(0), 10);
    EXPECT_EQ(monthly[0].number(1), 3) << "tournaments won";

    // The same answer twice still leaves one row, as rows are replaced and not appended. Each
    // answer moves the chain on, though, so the daily board is asked for twice.
    bridge.setMonthlyScoreBoardData("0;IN;Kiran Das;3;aaa", 2, 1);
    bridge.setMonthlyScoreBoardData("0;IN;Kiran Das;3;aaa", 2, 1);
    EXPECT_EQ(session.leaderboard(Board::Monthly).rows.size(), 1u);
    EXPECT_EQ(session.leaderboard(Board::Monthly).myScore, 1);
    EXPECT_EQ(callsTo("fetchDailyTopUsers").size(), 2u);

    // An empty answer is an empty board; a final "," adds no row, and two in a row an empty one.
    bridge.setDailyScoreBoardData("", -1, 0);
    EXPECT_TRUE(session.leaderboard(Board::Daily).rows.empty());
    // The fetched flag is what tells an empty board from one still waiting for its answer.
    EXPECT_TRUE(session.leaderboard(Board::Daily).fetched);
    bridge.setDailyScoreBoardData("a,,b,", 1, 5);
    EXPECT_EQ(session.leaderboard(Board::Daily).rows, (TextList{"a", "", "b"}));
}

TEST_F(Bridge, TheTournamentChainCountsItsBoardsFetchedAtOnce) {
    // Unlike the main chain, these boards count as fetched before any answer has come. The global
    // answer then asks for the daily board.
    bridge.fetchLBData_tournamnet();
    for (const Board board : {Board::TournamentGlobal, Board::TournamentDaily, Board::TournamentMonthly}) {
        EXPECT_TRUE(session.leaderboard(board).fetched);
        EXPECT_TRUE(session.leaderboard(board).rows.empty());
    }
    bridge.setTournamnetGlobalScoreBoardData("0;IN;Kiran Das;30;aaa", 1);
    EXPECT_EQ(callsTo("fetchTournamnetDailyTopUsers").size(), 1u);
}

TEST_F(Bridge, TheNetworkClockTicksFromTheServersTimeAndAsksWhileUnknown) {
    // In a POSIX TZ value the sign is reversed: -5:30 means five and a half hours ahead of UTC.
    // tzset makes the C library read the new value.
    setenv("TZ", "IST-5:30", 1);
    tzset();
    // An empty answer leaves the time unknown, which reads as 0. While it is unknown each update
    // sends another request, hence two after two updates.
    bridge.setNetworkTime("");
    EXPECT_EQ(ParseManager::getNetworkTimeInSec(), 0);
    bridge.updateNetworkTime();
    bridge.updateNetworkTime();
    EXPECT_EQ(callsTo("GetTime").size(), 2u);
    EXPECT_EQ(ParseManager::getNetworkTimeInSec(), 0);

    // One day, one hour, one minute and one second make 90061. The server sends milliseconds, and
    // the extra 999 must be cut off, not rounded up to another second.
    const std::int64_t seconds = 86400 + 3600 + 60 + 1;
    bridge.setNetworkTime(std::to_string(seconds * 1000 + 999));
    EXPECT_EQ(ParseManager::getNetworkTimeInSec(), seconds);
    EXPECT_EQ(ParseManager::getDeviceTimeInSec(), seconds + 5 * 3600 + 1800);
    // Once the time is known, an update adds one second and asks for nothing, so the count of
    // requests stays at two.
    for (int tick = 0; tick < 10; ++tick)
        bridge.updateNetworkTime();
    EXPECT_EQ(ParseManager::getNetworkTimeInSec(), seconds + 10);
    // 90061 + 10 + 19800 = 109871 seconds of local time, and the remainder after one full day is
    // 23471, or 06:31:11.
    EXPECT_EQ(ParseManager::getDeviceTimeTodayInSec(), (seconds + 10 + 5 * 3600 + 1800) % 86400);
    EXPECT_EQ(callsTo("GetTime").size(), 2u);
    // The time zone belongs to the whole process, so it is cleared for the tests that follow. The
    // checks above do not end the test when they fail, so this is still reached.
    unsetenv("TZ");
    tzset();
}

TEST_F(Bridge, ChallengesSkipTheExpiredAndTheReceived) {
    session.addToChallengesExpired("second");
    session.addToChallengesReceived("first");
    // "second" is dropped as expired, and "first", already on the list, is not added again.
    bridge.loadChallengesData("first,second,third");
    EXPECT_EQ(session.challenges.received, (TextList{"first", "third"}));
}

TEST_F(Bridge, AChallengeNamesItsSenderWithoutTheListsSeparators) {
    UserProfile::sharedInstance().user.name = "Nila;Rao,Jr";
    // A social user whose details have not come yet: the display name stands in.
    session.setFBUser(true);
    // The first upload is made as a social user and the second as an ordinary one; both must send
    // the name with a space for each separator.
    bridge.uploadUserChallanges("friend1", "record1");
    session.setFBUser(false);
    bridge.uploadUserChallanges("friend2", "record2");
    const auto uploads = callsTo("uploadUserChallanges");
    ASSERT_EQ(uploads.size(), 2u);
    for (const JavaCall& upload : uploads)
        EXPECT_EQ(upload.text(2), "Nila Rao Jr");
    EXPECT_EQ(uploads[1].text(0), "friend2");
    EXPECT_EQ(uploads[1].text(1), "record2");
}

TEST_F(Bridge, EventsKeepTheRunningOnesAndSafePicturePaths) {
    // Cleared first, so that the flag checked below can only have been set by the answer.
    MenuDataManager::sharedInstance().setEventListFetched(false);
    // Of the three events the one with status 5 is dropped. The picture's file name is built from
    // the event's id, so an id with path parts gets empty paths while the event itself stays.
    bridge.setEventListData(
        R"({"EventList":[{"objectId":"cup","EVENT_STATUS":"6","EVENT_NAME":"Cup"},)"
        R"({"objectId":"old","EVENT_STATUS":"5"},{"objectId":"../../x","EVENT_STATUS":"6"}]})");
    const auto& events = EventManger::sharedInstance().events;
    // An ASSERT, because the lines below index the list and must not run when it is shorter.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, "cup");
    EXPECT_EQ(events[0].imagePath, engine::files::writablePath() + "event_imgcup.png");
    EXPECT_EQ(events[1].imagePath, "") << "an id that climbs out of the folder names no file";
    EXPECT_EQ(events[1].iconPath, "");
    EXPECT_TRUE(MenuDataManager::sharedInstance().getEventListFetched());

    // An entry without its object id is kept, but there is nothing to update for it.
    bridge.setUserJoinedEventListData("cup;entry1,../../x;,");
    // Two entries come out: "../../x" has an empty entry id, and the final comma adds no third.
    const auto& joined = EventManger::sharedInstance().joined;
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[1].entryId, "");
    const auto updates = callsTo("updateEventUserInfo");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].text(0), "entry1");
    // The update is one text of KEY=value pairs parted by semicolons, with the id and name taken
    // from the profile.
    EXPECT_EQ(updates[0].text(1), "EUSER_PARSE_ID=Own0bject1;EUSER_NAME=Nila Rao;EUSER_IMG_PATH=0");
}

TEST_F(Bridge, TournamentWindowsReadHoursAndMinutesAndSkipTheRest) {
    // "09:30" becomes 9 * 3600 + 30 * 60 = 34200 seconds. An hour of one digit is read too, but
    // "bad" and "21", which lack the hour:minute form, are left out without losing the good entry
    // beside them. The text "x" and the absent TIME_END_8P both give empty lists.
    bridge.loadTournamentTimeData(
        R"({"TournamentTime":[{"TYPE":"2","UPDATE_FOR_SERVER_TIME":"0","TIME_DIFF_4P":"30",)"
        R"("TIME_START_4P":"[09:30,21:00]","TIME_END_4P":"[9:30,bad,21]","TIME_START_8P":"x"}]})");
    TournamentTimeData& times = TournamentTimeData::sharedInstance();
    EXPECT_EQ(times.getType(), 2);
    EXPECT_EQ(times.getTimeStartSec4P(), (std::vector<int>{9 * 3600 + 30 * 60, 21 * 3600}));
    EXPECT_EQ(times.getTimeEndSec4P(), (std::vector<int>{9 * 3600 + 30 * 60}));
    EXPECT_TRUE(times.getTimeStartSec8P().empty());
    EXPECT_TRUE(times.getTimeEndSec8P().empty());
}

} // namespace
