// The session against the shipped tables: what the code asks of the content, country by country.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/constants/countries.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "engine/clock.h"
#include "engine/files.h"

namespace {

namespace fs = std::filesystem;

// Finds the tables from the running program, not the working directory: a binary at /b/bin/tests
// gives /b/pack/640_960, because two parent steps drop the file name and its folder.
fs::path bakedTables() {
    std::error_code error;
    const fs::path program = fs::canonical("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path().parent_path() / "pack" / "640_960";
}

class DefaultPack : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path root = bakedTables();
        // One table file stands for the whole pack. Skipping here, in SetUp, keeps the test body
        // from running and leaves the paths and the clock as they were.
        if (!fs::exists(root / "JsonData" / "Cricket_v15_Player.json")) {
            GTEST_SKIP() << "the default pack's tables are not baked";
        }
        engine::files::setAssetRoot(root.string());
        engine::files::setSearchPaths({"JsonData"});
        engine::files::setWritablePath((fs::temp_directory_path() / "session-default-pack").string());
        engine::clock::freezeAt(1'700'000'000);
    }
    GameSession& session = GameSession::sharedInstance();
};

TEST_F(DefaultPack, EveryCountryGetsAFullNamedSquadAndRecruits) {
    const DataManager& tables = DataManager::sharedDataManager();
    for (const char* country : kCountryCodes) {
        // Adds the country code to failures below, which would otherwise not tell which pass of
        // the loop they come from.
        SCOPED_TRACE(country);
        // The flag has to be set before the squad is rebuilt, since the rebuilt squad is the one
        // judged for this country.
        UserProfile::sharedInstance().user.setflagPath(country);
        session.resetSelectedPlayersList();
        session.resetTeamData();
        ASSERT_EQ(session.squad.size(), static_cast<std::size_t>(kSquadSize));
        // A set drops repeats, so its size equals kSquadSize only when no two members share a
        // name.
        std::set<std::string> names;
        for (const TeamStruct& m : session.squad) {
            names.insert(m.name);
            EXPECT_FALSE(m.name.empty());
            EXPECT_NE(m.name, "Default");
            EXPECT_GE(m.ability, 1);
            // A tableId is looked up in the table of the member's own role, so the role has to be
            // asked first.
            if (m.isBowler()) {
                ASSERT_NE(tables.getBowlerDataStruct(m.tableId), nullptr);
                EXPECT_GT(m.speed, 0);
            } else {
                ASSERT_NE(tables.getBatsManDataStruct(m.tableId), nullptr);
            }
        }
        EXPECT_EQ(names.size(), static_cast<std::size_t>(kSquadSize));

        for (int level = 0; level < 3; ++level) {
            for (const PlayerRole role : {PlayerRole::Batsman, PlayerRole::Bowler}) {
                const auto recruit =
                    session.generateRandomTeam(role == PlayerRole::Batsman ? 1 : 8, role, level, false);
                // Fatal on failure, because the lines below dereference the optional.
                ASSERT_TRUE(recruit.has_value());
                EXPECT_FALSE(recruit->name.empty());
                EXPECT_GE(recruit->ability, 1);
                if (role == PlayerRole::Bowler) {
                    EXPECT_GT(recruit->speed, 0);
                }
            }
        }
    }
    EXPECT_TRUE(session.generateRandomStartTeam(PlayerRole::Batsman).has_value());
    EXPECT_TRUE(session.generateRandomStartTeam(PlayerRole::Bowler).has_value());
}

} // namespace
