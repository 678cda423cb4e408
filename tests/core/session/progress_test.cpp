/*
 * Checks the session's trophy lists, its start-up repairs and its settling of drawn tournament
 * matches. The tests set wins, flag, shirt, wickets or sixes on shared singletons, call one
 * session method and read the result back. Since the singletons outlive a test, each test sets or
 * clears the state it depends on.
 */
#include <gtest/gtest.h>

#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/session/session_tables.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"

namespace {

// Each list holds one pair of trophy id and claim mark. Three wins meet the needs 0, 1 and 2 but
// not 5, so row 2 is the one listed.
TEST(Progress, TrophiesFollowTheTournamentWinsAndKeepTheirClaim) {
    session_test::useFixtureTables();
    GameSession& session = GameSession::sharedInstance();
    UserProfile& profile = UserProfile::sharedInstance();
    profile.tournamentsWon4P = 3; // rows 0 to 5 need 0, 1, 2, 5, 8, 12
    profile.tournamentsWon8P = 0; // rows 6 and up need 0, 1, 3
    session.trophies4P.clear();
    session.trophies8P.clear();
    session.calculateUnLockedTropies();
    EXPECT_EQ(session.trophies4P, (IntLists{{2, 0}}));
    EXPECT_EQ(session.trophies8P, (IntLists{{6, 0}}));
    EXPECT_EQ(session.getUnlocked4TrophyID(), 2);

    // A claim mark lasts while the same trophy stays on top; reaching row 5 replaces the pair and
    // starts it unclaimed.
    session.trophies4P = {{2, 1}};
    session.calculateUnLockedTropies();
    EXPECT_TRUE(session.checkIFClaimedTropy(2, TrophyKind::FourPlayer));
    profile.tournamentsWon4P = 40;
    session.calculateUnLockedTropies();
    EXPECT_EQ(session.trophies4P, (IntLists{{5, 0}}));
    EXPECT_FALSE(session.checkIFPresentINTropies(8, TrophyKind::FourPlayer));

    // Trophy 2 pays 100 * (2 + 1) = 300 coins, and the unknown id must add nothing to that.
    const int before = GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue();
    GameSession::calculateTrophyRewardItems(2);
    GameSession::calculateTrophyRewardItems(99); // no such trophy
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), before + 300);
}

TEST(Progress, StartUpRepairsTheUnlockedRoomFlagAndShirt) {
    session_test::useFixtureTables();
    GameSession& session = GameSession::sharedInstance();
    User& user = UserProfile::sharedInstance().user;
    session.setUnLockedRoomID(-1);
    // No row of the flag table has this code, so it must be replaced.
    user.setflagPath("XX");
    user.setTShirtID(20);
    session.checkForDefaultData();
    EXPECT_EQ(session.getUnLockedRoomID(), 1); // both fixture rooms open at 0 runs
    EXPECT_EQ(user.getTShirtID(), 0);
    EXPECT_NE(user.getflagPath(), "XX");
}

TEST(Progress, ADrawnTournamentMatchGoesToFewerWicketsThenMoreSixesThenWhoBattedFirst) {
    session_test::useFixtureTables();
    GameSession& session = GameSession::sharedInstance();
    session.gameMode = GameMode::RandomPlayer;
    session.setTournamnetDrawWinner(DrawWinner::Undecided);
    session.calculateDrawWinner(); // only a tournament settles draws
    EXPECT_EQ(session.getTournamnetDrawWinner(), DrawWinner::Undecided);

    session.gameMode = GameMode::Tournament;
    // Purging gives each case fresh counts, so only the figure set next can decide.
    BoardManager::purgeBoardManager();
    BoardManager::Instance().setUsrScoreCurBall(kCaught, false);
    session.calculateDrawWinner();
    EXPECT_EQ(session.getTournamnetDrawWinner(), DrawWinner::Opponent);

    BoardManager::purgeBoardManager();
    BoardManager::Instance().setOpponentSixCount(1);
    session.calculateDrawWinner();
    EXPECT_EQ(session.getTournamnetDrawWinner(), DrawWinner::Opponent);
    BoardManager::Instance().setPlayerSixCount(2);
    session.calculateDrawWinner();
    EXPECT_EQ(session.getTournamnetDrawWinner(), DrawWinner::Player);

    // With wickets and sixes level the current role decides: the side bowling at the end has
    // batted first and wins.
    BoardManager::purgeBoardManager();
    GameEngine::Instance().SetCurrentRole(Role::Bowling);
    session.calculateDrawWinner();
    EXPECT_EQ(session.getTournamnetDrawWinner(), DrawWinner::Player);
    GameEngine::Instance().SetCurrentRole(Role::Batting);
    session.calculateDrawWinner();
    EXPECT_EQ(session.getTournamnetDrawWinner(), DrawWinner::Opponent);
    session.gameMode = GameMode::None;
}

} // namespace
