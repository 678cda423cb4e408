// The profile after a match: results, runs, rooms opened by runs, and the record of recent matches.
#include <gtest/gtest.h>

#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/tables/table_managers.h"
#include "core_fixture.h"
#include "match/rules/board_manager.h"

namespace {

using core_test::CoreTest;

// Plays the end of a match in short. The board is purged first, so the runs given are the whole
// score, and the result is set before the profile is updated because the update reads both.
void finishMatch(MatchResult result, int runs) {
    BoardManager::purgeBoardManager();
    BoardManager::Instance().setUsrScoreCurBall(runs, false);
    GameSession::sharedInstance().result = result;
    UserProfile::sharedInstance().updateProfileScore();
}

TEST_F(CoreTest, AMatchUpdatesTheRecordAndTheStreak) {
    UserProfile& profile = UserProfile::sharedInstance();
    profile.matchesWon = 3;
    profile.matchesPlayed = 10; // the match scene has counted this one already
    profile.winStreak = 2;
    finishMatch(MatchResult::Won, 4);
    EXPECT_EQ(profile.matchesWon, 4);
    EXPECT_EQ(profile.winStreak, 3);
    // 4 wins in 10 matches make 40; after the draw, 4 in 11 make 36.36, kept as 36.
    EXPECT_EQ(profile.successPercent, 40);
    EXPECT_EQ(profile.totalRuns, 4);
    EXPECT_EQ(GameSession::sharedInstance().runsThisMatch, 4);

    profile.matchesPlayed = 11;
    finishMatch(MatchResult::Draw, 0);
    EXPECT_EQ(profile.matchesWon, 4);
    // A draw ends the streak just as a loss would, but leaves the wins alone.
    EXPECT_EQ(profile.winStreak, 0);
    EXPECT_EQ(profile.successPercent, 36);
}

TEST_F(CoreTest, RunsOpenTheHighestRoomReachedWithOneNotice) {
    const auto& rooms = CRoomDataManager::sharedDataManager().getRoomDataMgrVector();
    ASSERT_GE(rooms.size(), 5u);
    UserProfile& profile = UserProfile::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // The total starts at what room 1 needs, and the match adds exactly the difference to room 3.
    // One match thus passes room 2 and reaches room 3, and only room 3 gets a notice, 203.
    // Reaching the exact score is enough.
    profile.totalRuns = rooms[1].unlockScore;
    finishMatch(MatchResult::Lost, rooms[3].unlockScore - rooms[1].unlockScore);
    EXPECT_EQ(session.getUnLockedRoomID(), 3);
    EXPECT_EQ(menu.announcedNotices, (IntList{203}));
    EXPECT_EQ(menu.hubSlideState, SlideState::Closed);

    // A room already announced as bought is opened without a second notice.
    menu.announcedNotices = {104};
    // The total already holds the runs of the match before, so only the rest up to room 4 is
    // added.
    finishMatch(MatchResult::Lost, rooms[4].unlockScore - profile.totalRuns);
    EXPECT_EQ(session.getUnLockedRoomID(), 4);
    EXPECT_EQ(menu.announcedNotices, (IntList{104}));

    // A match without runs leaves the total where it was, and a room that is already open is not
    // announced again.
    finishMatch(MatchResult::Lost, 0);
    EXPECT_EQ(menu.announcedNotices, (IntList{104}));
}

TEST_F(CoreTest, TheRecordOfRecentMatchesKeepsFifteen) {
    GameSession& session = GameSession::sharedInstance();
    session.gameMode = GameMode::Tournament;
    // Sixteen matches go in and fifteen stay, so the first drops out and the list begins with
    // match 2. The match number serves as both matches played and runs.
    for (int match = 1; match <= 16; ++match) {
        UserProfile::sharedInstance().matchesPlayed = match;
        finishMatch(MatchResult::Lost, match);
    }
    ASSERT_EQ(session.performanceGraph.size(), 15u);
    EXPECT_EQ(session.performanceGraph.front(), (IntList{2, 0, 0, 0}));
    EXPECT_EQ(session.performanceGraph.back(), (IntList{16, 0, 0, 0}));
}

TEST_F(CoreTest, RunsUnlockTheTournaments) {
    GameSession& session = GameSession::sharedInstance();
    const auto& tournaments = DataManager::sharedDataManager().getTournamentDataMgrVector();
    ASSERT_EQ(tournaments.size(), 2u);
    finishMatch(MatchResult::Won, tournaments[0].unlockRuns);
    EXPECT_TRUE(session.getIsUnlokedTournament_4P());
    // The table decides whether the runs for the first tournament also reach the second, so the
    // expected answer is worked out from it.
    EXPECT_EQ(session.getIsUnlokedTournament_8P(), tournaments[1].unlockRuns <= tournaments[0].unlockRuns);
}

TEST(UserIdentity, DefaultsAndPictures) {
    User user;
    EXPECT_EQ(user.getflagPath(), "WORLD");
    EXPECT_EQ(user.getstadiumID(), 8);
    // Kinds 0 and 2 each have a picture of their own, and a kind without one gives an empty name.
    user.avatarKind = 0;
    EXPECT_EQ(user.getLocalDefaultImages(), "avatar_02.png");
    user.avatarKind = 2;
    EXPECT_EQ(user.getLocalDefaultImages(), "avatar_01.png");
    user.avatarKind = 7;
    EXPECT_EQ(user.getLocalDefaultImages(), "");
    std::string picture = User::genUserPicRandom();
    EXPECT_TRUE(picture == "avatar_01.png" || picture == "avatar_02.png");
    std::string name = UserProfile::genUserNameRandom();
    ASSERT_EQ(name.size(), 10u);
    for (char letter : name) {
        EXPECT_TRUE(letter >= 'A' && letter <= 'Z');
    }
}

} // namespace
