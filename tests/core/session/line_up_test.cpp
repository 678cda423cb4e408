/*
 * Builds the player's line-up from a made-up squad, completes the batting order with bowlers and
 * picks the top performers. FillTeamDataToGamePlay adds one member at a time, and
 * assumeBatsManDataandFill then fills the order up to eleven, so the bowlers must be chosen before
 * it runs.
 */
#include <gtest/gtest.h>

#include "core/session/game_session.h"
#include "core/session/session_tables.h"

namespace {

// The squad is seven batsmen followed by four bowlers. Name ids run from 55, so the bowlers at
// index 7 to 10 have 62 to 65, the ids by which the tests ask for them.
class LineUps : public ::testing::Test {
protected:
    void SetUp() override {
        session_test::useFixtureTables();
        GameSession::MAX_BOWLER_ALLOWED = 3;
        session.myLineUp = {};
        session.squad.assign(kSquadSize, TeamStruct{});
        for (int i = 0; i < kSquadSize; ++i) {
            TeamStruct& m = session.squad[static_cast<std::size_t>(i)];
            m.role = roleAtPosition(i);
            m.name = "Member " + std::to_string(i);
            m.playerNameId = 55 + i;
            m.tableId = i < kSquadBatsmen ? 1 : 2;
            // Six pictures in turn: index 8 gets 101 + 2 = 103.
            m.image = 101 + i % 6;
            m.ability = 2;
        }
    }
    GameSession& session = GameSession::sharedInstance();
};

TEST_F(LineUps, TheSquadFillsOnlyWithinTheLimitsAndEachMemberOnce) {
    // The batsmen share table id 1, so eleven requests find the seven of them one after another
    // and then nobody. Of four bowlers asked for, the limit lets in three. The second round must
    // add nothing.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kSquadSize; ++i) {
            session.FillTeamDataToGamePlay(Side::User, PlayerRole::Batsman, 1);
        }
        for (int id = 62; id <= 65; ++id) {
            session.FillTeamDataToGamePlay(Side::User, PlayerRole::Bowler, id);
        }
    }
    EXPECT_EQ(session.myLineUp.batsmen.size(), static_cast<std::size_t>(kSquadBatsmen));
    ASSERT_EQ(session.myLineUp.bowlers.size(), 3u);
    EXPECT_EQ(session.myLineUp.bowlers[0]->name, "Member 7");
    session.FillTeamDataToGamePlay(Side::User, PlayerRole::Batsman, 999); // nobody: nothing
    EXPECT_EQ(session.myLineUp.batsmen.size(), static_cast<std::size_t>(kSquadBatsmen));
}

TEST_F(LineUps, BowlersBatLastAndAMatchHireKeepsHisOwnFace) {
    for (int i = 0; i < kSquadBatsmen; ++i) {
        session.FillTeamDataToGamePlay(Side::User, PlayerRole::Batsman, 1);
    }
    session.FillTeamDataToGamePlay(Side::User, PlayerRole::Bowler, 62);
    session.FillTeamDataToGamePlay(Side::User, PlayerRole::Bowler, 63);
    // He is not in the squad, so his name and picture can only come from this record; a lookup by
    // squad member would lose them.
    auto hired = std::make_shared<BowlerStruct>();
    hired->name = "Room Hire";
    hired->playerNameId = 5;
    hired->image = 5;
    session.myLineUp.bowlers.push_back(hired);

    // Seven batsmen and three bowlers leave 11 - 7 - 3 = 1 place, which goes to Member 9; Member
    // 10 gets none.
    session.assumeBatsManDataandFill();
    ASSERT_EQ(session.myLineUp.batsmen.size(), 11u);
    // Squad bowlers outside the line-up first, then the line-up's bowlers from the last.
    EXPECT_EQ(session.myLineUp.batsmen[7]->name, "Member 9");
    EXPECT_EQ(session.myLineUp.batsmen[8]->name, "Room Hire");
    EXPECT_EQ(session.myLineUp.batsmen[8]->playerNameId, 5);
    EXPECT_EQ(session.myLineUp.batsmen[8]->image, 5);
    EXPECT_EQ(session.myLineUp.batsmen[9]->name, "Member 8");
    EXPECT_EQ(session.myLineUp.batsmen[9]->image, session.squad[8].image);
    EXPECT_EQ(session.myLineUp.batsmen[10]->id, kDefaultPlayerId);
}

TEST_F(LineUps, TopPerformersTakeTheFirstOfEqualFigures) {
    for (int i = 0; i < 3; ++i) {
        auto record = std::make_shared<BatsmanStruct>();
        record->name = "B" + std::to_string(i);
        // Runs of 10, 30 and 30: the two places go to the equal scores, in line-up order.
        record->runs = i == 0 ? 10 : 30;
        session.opponentLineUp.batsmen.push_back(record);
    }
    session.SortTeamData();
    ASSERT_EQ(session.opponentTopPerformers.batsmen.size(), 2u);
    EXPECT_EQ(session.opponentTopPerformers.batsmen[0]->name, "B1");
    EXPECT_EQ(session.opponentTopPerformers.batsmen[1]->name, "B2");
    // SetUp resets only the player's own line-up, so this one has to be emptied here.
    session.opponentLineUp = {};
}

} // namespace
