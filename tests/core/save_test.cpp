// The save files: what a save holds, that it comes back after a restart, and that no file can stop the game.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "backend/parse_manager.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/save/save_keys.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core_fixture.h"
#include "engine/settings.h"
#include "multiplayer/relay_manager.h"

namespace {

using core_test::CoreTest;

// The fixture's purse at the start of a test. It has to match the pack's reward row, since the
// tests for a lone small save expect this number plus 5, that is 505.
constexpr int kStartingCoins = 500; // Reward row 3 of the default pack

// The played values that one load must bring back together. Tests take one before the loss and one
// after the load and compare the two, so a value left out here can be lost without the comparison
// noticing.
struct Snapshot {
    int won, played, runs, streak, success, points, wickets, tournamentsPlayed, won4, won8;
    std::string name, objectId, flag;
    int shirt, coins, trophies, bonus, energy, normal, star, day, rotation, unlockedRoom;
    std::int64_t savedTime, dailyStamp;
    IntList notices;
    IntLists graph, trophies4;
    bool unlocked4;
    std::size_t items;

    static Snapshot take() {
        const UserProfile& p = UserProfile::sharedInstance();
        const MenuDataManager& m = MenuDataManager::sharedInstance();
        const GameSession& s = GameSession::sharedInstance();
        GameEconomyInfo& e = GameEconomyInfo::sharedEconomyinfo();
        // The initialisers are matched to the fields by position alone. Most neighbours are plain
        // ints, so two swapped lines still compile, and as both snapshots would be swapped alike
        // the comparison would pass too. A new field goes at the same place in the declaration and
        // in this list.
        return {p.matchesWon,
                p.matchesPlayed,
                p.totalRuns,
                p.winStreak,
                p.successPercent,
                p.gamePoints,
                p.wickets,
                p.tournamentsPlayed,
                p.tournamentsWon4P,
                p.tournamentsWon8P,
                p.user.name,
                p.user.objectId,
                p.user.getflagPath(),
                p.user.getTShirtID(),
                e.coins().getCurrencyValue(),
                e.trophyPoints().getCurrencyValue(),
                m.bonusCountdown,
                m.energyCountdown,
                m.normalSearchCountdown,
                m.starSearchCountdown,
                m.getDayCount(),
                s.stadiumRotationIndex,
                s.getUnLockedRoomID(),
                m.getsavedTime(),
                m.getDailysavedTime(),
                m.announcedNotices,
                s.performanceGraph,
                s.trophies4P,
                s.getIsUnlokedTournament_4P(),
                s.inventory.size()};
    }
    // The defaulted operator compares member by member, so a new field joins the comparison as
    // soon as it is declared and filled in take().
    bool operator==(const Snapshot&) const = default;
};

// The flags and settings that the screens leave for the next run.
struct Notes {
    // These are kept apart from Snapshot because a test that never calls leaveNotes has nothing to
    // check here. As there, take() fills the fields by position.
    int rated, computerMatches, firstLaunch, swipeTutorial, teamInfoSeen, unlockedTournament, relaySession;
    BattingControl control;
    LoginType login;
    StadiumSetting stadium;
    std::string startTime4P, promotionalUrl;
    IntList triedFeatures;
    std::size_t rewards;

    static Notes take() {
        const MenuDataManager& m = MenuDataManager::sharedInstance();
        const GameSession& s = GameSession::sharedInstance();
        return {m.rated,
                s.computerMatches,
                m.getIsFirstLauch(),
                m.getswipeTutorialStatus(),
                m.getIsteamInfoAccesed(),
                s.getUnLockedTournamentID(),
                RelayManager::sharedInstance().keptSessionId,
                s.getPlayerControl(),
                UserProfile::sharedInstance().getLoginType(),
                s.getstadiumSetting(),
                s.getStrTournamentStartTime_4P(),
                m.getPromotionalUrl(),
                m.triedFeatures,
                s.rewardInventory.size()};
    }
    bool operator==(const Notes&) const = default;
};

// Each value differs from the one forgetNotes gives the same setting, so a setting that the load
// skips shows up as a difference. Keep the two functions in step when adding one.
void leaveNotes() {
    MenuDataManager& m = MenuDataManager::sharedInstance();
    GameSession& s = GameSession::sharedInstance();
    m.rated = 1;
    s.computerMatches = 4;
    m.setIsFirstLauch(1);
    m.setswipeTutorialStatus(1);
    m.setIsteamInfoAccesed(1);
    // Zero counts as a set value here, since forgetNotes uses -1. A load that took 0 for "nothing
    // saved" would leave -1 and fail the comparison.
    s.setUnLockedTournamentID(0);
    RelayManager::sharedInstance().keptSessionId = 9876;
    s.setPlayerControl(BattingControl::Tap);
    UserProfile::sharedInstance().setLoginType(LoginType::Guest);
    s.setstadiumSetting(StadiumSetting::Chosen);
    s.setStrTournamentStartTime_4P("1699999000");
    m.setPromotionalUrl("https://example.invalid/promo");
    m.triedFeatures = {1, 2};
    s.rewardInventory = {{3, 2}};
}

// Undoes leaveNotes one setting at a time, as a fresh process would have lost them. Without it the
// comparison after a load would pass on values still in memory.
void forgetNotes() {
    MenuDataManager& m = MenuDataManager::sharedInstance();
    GameSession& s = GameSession::sharedInstance();
    m.rated = 0;
    s.computerMatches = 0;
    m.setIsFirstLauch(-1);
    m.setswipeTutorialStatus(0);
    m.setIsteamInfoAccesed(0);
    s.setUnLockedTournamentID(-1);
    RelayManager::sharedInstance().keptSessionId = 0;
    s.setPlayerControl(BattingControl::Swipe);
    UserProfile::sharedInstance().setLoginType(LoginType::None);
    s.setstadiumSetting(StadiumSetting::Random);
    s.setStrTournamentStartTime_4P("0");
    m.setPromotionalUrl("");
    m.triedFeatures.clear();
    s.rewardInventory.clear();
}

// Fills the live singletons only; nothing reaches the disk until a test saves. The numbers fit
// together where they depend on one another: 3 wins in 9 matches give the 33 percent.
void playSomeTime() {
    UserProfile& p = UserProfile::sharedInstance();
    MenuDataManager& m = MenuDataManager::sharedInstance();
    GameSession& s = GameSession::sharedInstance();
    GameEconomyInfo& e = GameEconomyInfo::sharedEconomyinfo();
    p.matchesWon = 3;
    p.matchesPlayed = 9;
    p.totalRuns = 321;
    p.winStreak = 2;
    p.successPercent = 33;
    p.gamePoints = 70;
    p.wickets = 12;
    p.tournamentsPlayed = 4;
    p.tournamentsWon4P = 1;
    p.tournamentsWon8P = 2;
    p.user.name = "Tester";
    p.user.objectId = "obj42";
    p.user.setflagPath("AUS");
    p.user.setTShirtID(5);
    e.coins().setCurrencyValue(1234);
    e.trophyPoints().setCurrencyValue(17);
    m.bonusCountdown = 100;
    m.energyCountdown = 50;
    m.normalSearchCountdown = 40;
    m.starSearchCountdown = 30;
    m.setDayCount(4);
    // The separators are only for reading. The saved text is the plain decimal 1700000100, which
    // the restart test checks.
    m.setsavedTime(1'700'000'100);
    m.setDailysavedTime(1'699'990'000);
    m.announcedNotices = {201, 102};
    s.stadiumRotationIndex = 3;
    s.setUnLockedRoomID(2);
    s.performanceGraph = {{12, 30, 1, 0}, {40, 33, 0, 1}};
    s.trophies4P = {{2, 1}};
    s.setIsUnlokedTournament_4P(true);
    s.inventory = {{0, 3, 2, 0}, {0, 8, 0, 1}};
}

// Stands in for the end of the process: it changes the live values and leaves the files alone. The
// coins and match counts are not set by hand here, so the tests rely on resetUserProfile for them.
// The two saved times are not set by hand either; forgetTheRest zeroes those.
void forgetEverything() {
    GameDataUtil::sharedInstance().resetUserProfile();
    UserProfile& p = UserProfile::sharedInstance();
    MenuDataManager& m = MenuDataManager::sharedInstance();
    GameSession& s = GameSession::sharedInstance();
    GameEconomyInfo::sharedEconomyinfo().trophyPoints().setCurrencyValue(0);
    p.user.name.clear();
    m.normalSearchCountdown = m.starSearchCountdown = 0;
    m.setDayCount(0);
    m.announcedNotices.clear();
    // The rotation goes to 1, not 0, which still differs from the 3 that playSomeTime sets.
    s.stadiumRotationIndex = 1;
    s.setIsUnlokedTournament_4P(false);
}

TEST_F(CoreTest, EverySavedValueComesBackAfterARestart) {
    GameDataUtil& util = GameDataUtil::sharedInstance();
    // With the gate closed saveData writes no main save, and this test saves before any load has
    // run, so it opens the gate itself.
    util.saveGateOpen = true;
    playSomeTime();
    leaveNotes();
    // The reward state is in neither Snapshot nor Notes, so it is set, changed and checked on its
    // own lines in this test.
    MenuDataManager::sharedInstance().setFBRewardState(kSocialRewardGiven);
    Snapshot before = Snapshot::take();
    Notes notes = Notes::take();
    util.saveData();

    // The stored text is fixed here as well as the round trip, because a writer and reader changed
    // together would still agree with each other but not with saves already on a player's disk. A
    // list of lists stands in braces with bracketed rows; a flat list is a single pair of
    // brackets.
    EXPECT_EQ(savedText(save_file::kMain, save_key::kGraph), "{[12,30,1,0],[40,33,0,1]}");
    EXPECT_EQ(savedText(save_file::kMain, save_key::kAnnouncedNotices), "[201,102]");
    EXPECT_EQ(savedText(save_file::kMain, save_key::kSavedTime), "1700000100");
    EXPECT_EQ(savedText(save_file::kSmall, save_key::kCoins), "1234");
    EXPECT_EQ(savedText(save_file::kSmall, save_key::kName), "Tester");
    // Nothing but the saves themselves, each with its copy, is left behind by the writes.
    const std::string copy(engine::files::kKeptCopySuffix);
    // The vectors are compared whole and in order, so a leftover temporary file fails this, and so
    // does a different listing order.
    EXPECT_EQ(userFiles(), (std::vector<std::string>{save_file::kMain, save_file::kMain + copy,
                                                     save_file::kSmall, save_file::kSmall + copy}));
    EXPECT_EQ(read(userFile(save_file::kMain + copy)), read(userFile(save_file::kMain)));

    forgetEverything();
    forgetNotes();
    MenuDataManager::sharedInstance().setFBRewardState(kSocialRewardDue);
    // These two asserts show that the forgetting worked. If the live values were still the played
    // ones, the checks after the load would pass even if the load did nothing.
    ASSERT_NE(Snapshot::take().coins, before.coins);
    ASSERT_FALSE(Notes::take() == notes);
    UserProfile::sharedInstance().loadDatafromPlist();
    // Compared through operator== inside EXPECT_TRUE, so a failure says that something differs but
    // not which field.
    EXPECT_TRUE(Snapshot::take() == before);
    EXPECT_TRUE(Notes::take() == notes);
    EXPECT_EQ(MenuDataManager::sharedInstance().getFBRewardState(), kSocialRewardGiven);
    // The same 5 that playSomeTime hands to setTShirtID. The test never sets this value under its
    // own name.
    EXPECT_EQ(MenuDataManager::sharedInstance().getpreviousColorChanged(), 5);
}

// What the other tests leave alone: the squad, the eight-player tournament, the search lists and the
// smaller files.
void playTheRest() {
    // Meant to run after playSomeTime, as both tests that use it do. forgetTheRest is its
    // counterpart, but the squad has to be cleared by the test itself.
    GameSession& s = GameSession::sharedInstance();
    MenuDataManager& m = MenuDataManager::sharedInstance();
    // The squad must be filled before the edits below, which index rows 0 to 10 without a check
    // and so need at least eleven players.
    s.resetSelectedPlayersList();
    s.fillMyPlayersData();
    s.squad[0].runs = 140;
    s.squad[0].fifties = 2;
    s.squad[0].name = "Renamed Opener";
    s.squad[9].wickets = 9;
    s.squad[9].energy = 55;
    // The candidates are copies of squad rows, so the cost set below changes the lists and not the
    // squad. The edited rows 0 and 9 are not among them.
    s.batsmanSearchList = {s.squad[1], s.squad[2], s.squad[3]};
    s.bowlerSearchList = {s.squad[7], s.squad[8], s.squad[10]};
    for (TeamList* list : {&s.batsmanSearchList, &s.bowlerSearchList}) {
        for (TeamStruct& candidate : *list) {
            candidate.cost = 300;
        }
    }
    s.trophies8P = {{7, 0}, {8, 1}};
    s.setIsUnlokedTournament_8P(true);
    s.setStrTournamentStartTime_8P("1699999500");
    m.setPromotionalPackage("com.example.other");
    m.setbtnTutorialStatus(1);
    // Only the sound is switched off, yet the test later expects the music to be off too, because
    // one saved switch serves both.
    MediaPlayer::sharedInstance().setSoundEnabled(false);
    s.buddies = {{"u1", "Ann", 2.5f}};
    s.chat.customPhrases = {"well played"};
    m.loadAIImagesDataFromPlist();
    m.personaIndex = 14;
    m.setFBRewardState(kSocialRewardGiven);
    m.setlaunchCount(6);
    m.setLoginTutorialValue(2);
    ParseManager::sharedInstance().setMultiplierValue(3);
}

// Runs together with forgetEverything, which covers the profile and the economy. Where it sets a
// value from playTheRest, it picks a different one, such as -1 against persona 14 or a multiplier
// of 1 against 3.
void forgetTheRest() {
    GameSession& s = GameSession::sharedInstance();
    MenuDataManager& m = MenuDataManager::sharedInstance();
    s.batsmanSearchList.clear();
    s.bowlerSearchList.clear();
    s.setIsUnlokedTournament_8P(false);
    s.setStrTournamentStartTime_8P("0");
    m.setPromotionalPackage("");
    m.setbtnTutorialStatus(0);
    // Both switches go back on, since a load of the played save turns both off. With the music
    // left off, the later check on it would prove nothing.
    MediaPlayer::sharedInstance().setSoundEnabled(true);
    MediaPlayer::sharedInstance().setMusicEnabled(true);
    s.buddies.clear();
    s.chat.customPhrases.clear();
    m.personaIndex = -1;
    m.setFBRewardState(kSocialRewardDue);
    m.setsavedTime(0);
    m.setDailysavedTime(0);
    m.setlaunchCount(0);
    m.setLoginTutorialValue(0);
    ParseManager::sharedInstance().setMultiplierValue(1);
}

// The files that saveEveryFile writes. A new save file needs an entry here and a save call there;
// the damage test then covers it with no other change. The events file is not listed, as these
// tests only read it.
constexpr const char* kEveryFile[] = {save_file::kMain, save_file::kSmall, save_file::kOpponents,
                                      save_file::kVersion};

using Saves = std::map<std::string, engine::ValueMap>;

// Saves through the real writers and then reads the result back from the disk, so callers see what
// was stored and not what was in memory. The main save needs saveGateOpen to be set first.
Saves saveEveryFile() {
    GameDataUtil& util = GameDataUtil::sharedInstance();
    util.saveData();
    util.saveAIData(MenuDataManager::sharedInstance().saveAIIMagesDataToPlist());
    util.saveCustomDatastr(GameSession::sharedInstance().getCustomChatStrFromVector());
    util.saveVersionDataPlist();
    Saves saves;
    for (const char* file : kEveryFile) {
        // A file that is missing or does not parse becomes an empty map under its name instead of
        // an error. Callers notice it through the key counts or through lookups that fail.
        saves[file] = engine::files::parsePropertyList(
                          engine::files::read(engine::files::writablePath() + file).value_or(""))
                          .value_or(engine::ValueMap{});
    }
    return saves;
}

TEST_F(CoreTest, EveryKeyOfEverySaveComesBackAsItWasWritten) {
    GameDataUtil::sharedInstance().saveGateOpen = true;
    playSomeTime();
    leaveNotes();
    playTheRest();
    const Saves played = saveEveryFile();
    // The number of keys in the main save. Adding or dropping a key means changing this number,
    // and a new key also needs a played and a forgotten value in the functions above.
    EXPECT_EQ(played.at(save_file::kMain).size(), 51u);
    // The raw bytes are kept because the save of the forgotten state below overwrites these files.
    std::map<std::string, std::string> bytes;
    for (const char* file : kEveryFile) {
        bytes[file] = read(userFile(file));
    }

    // A new player saves something else under every key, so that each key below shows its own way back.
    forgetEverything();
    forgetNotes();
    forgetTheRest();
    const Saves forgotten = saveEveryFile();
    for (const auto& [file, save] : played) {
        for (const auto& [key, value] : save) {
            if (key == save_key::kPersonas) {
                continue; // the list of personas is made afresh from the table at each start
            }
            // A key passes if the forgotten save lacks it or holds another text, as with a launch
            // count of 6 against 0. If both saves held the same text, the comparison after the
            // load could not tell a restored value from one that was never read.
            auto other = forgotten.at(file).find(key);
            EXPECT_TRUE(other == forgotten.at(file).end() || other->second.asString() != value.asString())
                << file << " " << key << " = " << value.asString();
        }
    }

    // The next start reads the played files, and its first saves write them again, unchanged.
    for (const auto& [file, content] : bytes) {
        // Only the files themselves are put back here, not the copies beside them.
        putUserFile(file, content);
    }
    // The squad is emptied so that its rows in the next save cannot be left over from the play
    // above.
    GameSession::sharedInstance().squad.clear();
    // The version file has a reader of its own, so a full start takes both calls.
    UserProfile::sharedInstance().loadDatafromPlist();
    GameDataUtil::sharedInstance().getDataFromVersionPlist();
    EXPECT_FALSE(MediaPlayer::sharedInstance().isMusicEnabled()); // one saved switch for both
    const Saves again = saveEveryFile();
    for (const auto& [file, save] : played) {
        for (const auto& [key, value] : save) {
            auto back = again.at(file).find(key);
            // An assert, not an expectation, because the next line dereferences the iterator.
            ASSERT_NE(back, again.at(file).end()) << file << " " << key;
            EXPECT_EQ(back->second.asString(), value.asString()) << file << " " << key;
        }
        // The loop above finds lost or changed keys; the equal count rules out extra ones.
        EXPECT_EQ(again.at(file).size(), save.size()) << file;
    }
}

// The ways in which a save was found damaged at a start.
struct Damage {
    const char* what;
    // A plain function pointer, so the lambdas in the table may not capture anything.
    void (*apply)(const std::string& path);
};

// Changes the byte at `at` (a fraction of the size) or, with a negative one, the last digit of a value.
void changeByte(const std::string& path, double at) {
    std::string bytes = engine::files::read(path).value_or("");
    if (at >= 0) {
        // Flips a single bit, which always gives a different byte: 'a' (0x61) becomes 'q' (0x71).
        // For a file of 301 bytes and a third, the index is 100.
        bytes[static_cast<std::size_t>(static_cast<double>(bytes.size()) * at)] ^= 0x10;
    } else {
        // Searches backwards from the last closing string tag to the nearest digit, so a last
        // value of 321 becomes 322. A 9 turns into 8, which keeps it one digit. The markup stays
        // well formed, so the load has to notice damage that parsing alone does not show. There
        // must be a digit somewhere before that tag.
        const std::size_t digit = bytes.find_last_of("0123456789", bytes.rfind("</string>"));
        bytes[digit] = bytes[digit] == '9' ? '8' : static_cast<char>(bytes[digit] + 1);
    }
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the caller loads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each entry runs against each file in kEveryFile, so six damages and four files make 24 rounds.
// The 1 GiB case grows the file to 2^30 bytes, the added part reading as zeros, to show that a
// huge file is also handled.
const Damage kDamages[] = {
    {"truncated",
     [](const std::string& path) {
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
     }},
    {"a byte flipped", [](const std::string& path) { changeByte(path, 1.0 / 3); }},
    {"a digit changed", [](const std::string& path) { changeByte(path, -1); }},
    {"empty", [](const std::string& path) { std::filesystem::resize_file(path, 0); }},
    {"a folder",
     [](const std::string& path) {
         // The file has to go before a folder can take its name. The folder inside keeps it from
         // being empty, so a plain remove of it fails.
         std::filesystem::remove(path);
         std::filesystem::create_directories(path + "/inside");
     }},
    {"1 GiB", [](const std::string& path) { std::filesystem::resize_file(path, std::size_t{1} << 30); }},
};

// What the squad screen and the hub show of a played game, besides the snapshot.
struct Played {
    // The names are compared as one joined string and the rows only by number. Changed figures
    // within a row are left to the test that compares each key.
    std::string squadNames;
    std::size_t squadRows;
    int launches, personaIndex;
    std::size_t buddies;

    static Played take() {
        const GameSession& s = GameSession::sharedInstance();
        return {s.getTeamNameString(), s.teamDataInString().size(),
                MenuDataManager::sharedInstance().getlaunchCount(),
                MenuDataManager::sharedInstance().personaIndex, s.buddies.size()};
    }
    bool operator==(const Played&) const = default;
};

TEST_F(CoreTest, EachDamagedSaveGivesWayToItsCopyAndSpoilsNoOtherFile) {
    GameDataUtil& util = GameDataUtil::sharedInstance();
    util.saveGateOpen = true;
    playSomeTime();
    playTheRest();
    saveEveryFile();
    const Snapshot before = Snapshot::take();
    const Played played = Played::take();
    // With no names at all, the comparison of the squads after the load would prove little.
    ASSERT_FALSE(played.squadNames.empty());
    const std::string copy(engine::files::kKeptCopySuffix);
    std::map<std::string, std::string> bytes;
    for (const char* file : kEveryFile) {
        bytes[file] = read(userFile(file));
        // The rounds below restore file and copy from the same bytes, which is right only if the
        // two are equal to begin with.
        ASSERT_EQ(read(userFile(file + copy)), bytes[file]) << file;
    }

    for (const char* file : kEveryFile) {
        for (const Damage& damage : kDamages) {
            SCOPED_TRACE(std::string(file) + ", " + damage.what);
            // A round can leave a folder and files set aside, so remove_all is needed here. Each
            // round then starts from the same four files and their four copies, with only one file
            // damaged.
            for (const std::string& name : userFiles()) {
                std::filesystem::remove_all(userFile(name));
            }
            for (const auto& [name, content] : bytes) {
                putUserFile(name, content);
                putUserFile(name + copy, content);
            }
            damage.apply(userFile(file));
            forgetEverything();
            forgetTheRest();
            GameSession::sharedInstance().squad.clear();
            // Drops the messages of earlier steps, so that the first problem read below belongs to
            // this damage.
            engine::takeProblems();

            UserProfile::sharedInstance().loadDatafromPlist();
            util.getDataFromVersionPlist();
            EXPECT_TRUE(Snapshot::take() == before);
            EXPECT_TRUE(Played::take() == played);
            const std::vector<std::string> problems = engine::takeProblems();
            // An assert, because front() on an empty vector is undefined.
            ASSERT_FALSE(problems.empty());
            EXPECT_NE(problems.front().find(file), std::string::npos) << problems.front();
            // The damaged file is kept aside for the player, and its copy has taken its place.
            EXPECT_TRUE(userFileExists(file + std::string(".unreadable")));
            // The load itself has already put the copy in place; no save has run since the damage.
            EXPECT_EQ(read(userFile(file)), bytes[file]);

            // The next saves write what they held, and leave every file and copy whole.
            ASSERT_TRUE(saveEveryFile().size() == std::size(kEveryFile));
            // This needs the writers to give the same bytes for the same values. It also shows
            // that the damage did not spread: the three untouched files and their copies must
            // match as well.
            for (const auto& [name, content] : bytes) {
                EXPECT_EQ(read(userFile(name)), content) << name;
                EXPECT_EQ(read(userFile(name + copy)), content) << name;
            }
        }
    }
}

TEST_F(CoreTest, AMainSaveLostWithItsCopyLeavesTheNameIdAndCoins) {
    GameDataUtil& util = GameDataUtil::sharedInstance();
    util.saveGateOpen = true;
    playSomeTime();
    util.saveData();
    // Taken before the damage, to compare with what the save after the load writes.
    const std::string small = read(userFile(save_file::kSmall));
    // An older version kept no copy; here both are damaged.
    for (const std::string& name :
         {std::string(save_file::kMain), save_file::kMain + std::string(engine::files::kKeptCopySuffix)}) {
        // Cutting both to 100 bytes leaves the load no whole main save to turn to, so whatever
        // comes back must come from the small save.
        std::filesystem::resize_file(userFile(name), 100);
    }
    forgetEverything();

    UserProfile::sharedInstance().loadDatafromPlist();
    const UserProfile& profile = UserProfile::sharedInstance();
    EXPECT_EQ(profile.user.name, "Tester"); // so the first launch's name entry is not shown
    EXPECT_EQ(profile.user.objectId, "obj42");
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 1234);
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().trophyPoints().getCurrencyValue(), 17);
    // The match count of 9 was only in the lost main save, so the profile stays at its reset value
    // of 0.
    EXPECT_EQ(profile.matchesPlayed, 0);
    // Saving again never writes the small save with less than it held.
    EXPECT_TRUE(util.saveData());
    // The small save holds the restored values again, byte for byte. Had the load not restored
    // them, this save would have replaced the player's coins and name with the reset ones.
    EXPECT_EQ(read(userFile(save_file::kSmall)), small);
    EXPECT_EQ(savedText(save_file::kMain, save_key::kMatchesPlayed), "0");
}

TEST_F(CoreTest, NothingIsSavedBeforeTheRestoreAndALoneSmallSaveGivesWhatItHolds) {
    GameDataUtil& util = GameDataUtil::sharedInstance();
    // A live change that must not reach the disk: the gate is still closed, as no load has run and
    // the test does not open it.
    UserProfile::sharedInstance().matchesWon = 8;
    util.saveData();
    util.saveTournamentData();
    EXPECT_FALSE(userFileExists(save_file::kMain));

    // The small save is not held back by the gate, so earning 5 writes 505 while the main save is
    // still absent.
    GameEconomyInfo::sharedEconomyinfo().coins().EarnCurrency(5); // a coin change writes the small save
    EXPECT_TRUE(userFileExists(save_file::kSmall));
    EXPECT_EQ(savedText(save_file::kSmall, save_key::kCoins), std::to_string(kStartingCoins + 5));

    // The coins earned before the first whole save are the player's; the rest is a first launch.
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(kStartingCoins);
    UserProfile::sharedInstance().matchesWon = 0;
    // False, since there is no main save; the small one alone does not count as a saved game. The
    // load still takes the coins from it.
    EXPECT_FALSE(util.getGuesteUserData());
    UserProfile::sharedInstance().loadDatafromPlist();
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), kStartingCoins + 5);
    EXPECT_EQ(UserProfile::sharedInstance().matchesWon, 0);
    // The search wait starts although the small save was read, so the missing main save is what
    // makes this a first launch.
    EXPECT_EQ(MenuDataManager::sharedInstance().starSearchCountdown,
              CIAPDataManager::sharedDataManager().getStarPLayerSearchTime());
}

TEST_F(CoreTest, AMainSaveWithoutAReadableSmallSaveKeepsTheCoins) {
    const struct {
        const char* what;
        // No value means that the file does not exist, while an empty string means a file of zero
        // bytes. The two differ below: only an existing file can be set aside.
        std::optional<std::string> small;
    } cases[] = {
        {"absent", std::nullopt}, {"empty", ""}, {"cut short", "<?xml version=\"1.0\"?><plist><dict><key>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Coins and name are set to known live values, since the load is expected to leave both as
        // they are when no small save can be read.
        GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(kStartingCoins);
        UserProfile::sharedInstance().user.name = "Live";
        // Only two keys are given, so the other checks show what a load does with keys the save
        // lacks. The file is written anew for each case.
        putUserPlist(save_file::kMain, {{save_key::kTotalRuns, "77"}, {save_key::kMatchesPlayed, "5"}});
        std::filesystem::remove(userFile(save_file::kSmall));
        if (c.small) {
            putUserFile(save_file::kSmall, *c.small);
        }
        UserProfile::sharedInstance().loadDatafromPlist();
        EXPECT_EQ(UserProfile::sharedInstance().totalRuns, 77);
        EXPECT_EQ(UserProfile::sharedInstance().matchesPlayed, 5);
        EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), kStartingCoins);
        EXPECT_EQ(UserProfile::sharedInstance().user.name, "Live");
        EXPECT_EQ(MenuDataManager::sharedInstance().getIsFirstLauch(), -1);
        // The waits of a first launch are for a first launch only.
        EXPECT_EQ(MenuDataManager::sharedInstance().starSearchCountdown, 0);
        EXPECT_EQ(MenuDataManager::sharedInstance().normalSearchCountdown, 0);
        // The saved game holds no sound switch, so the player's own stays as it was.
        EXPECT_TRUE(engine::settings::get("sound").isNull());
        // Set aside exactly when there was a file to read: false for the absent case, true for the
        // empty and the cut one.
        EXPECT_EQ(userFileExists(std::string(save_file::kSmall) + ".unreadable"), c.small.has_value());
        // Clears the way for the next case. When there is no such file, remove just returns false.
        std::filesystem::remove(userFile(std::string(save_file::kSmall) + ".unreadable"));
    }
}

TEST_F(CoreTest, AFirstLaunchStartsTheSearchWaitsAndLeavesTheSoundAlone) {
    // The disk holds no save at this point, so the values below come from the load's own defaults.
    UserProfile::sharedInstance().loadDatafromPlist();
    const CIAPDataManager& times = CIAPDataManager::sharedDataManager();
    EXPECT_EQ(MenuDataManager::sharedInstance().starSearchCountdown, times.getStarPLayerSearchTime());
    EXPECT_EQ(MenuDataManager::sharedInstance().normalSearchCountdown, times.getNormalPLayerSearchTime());
    // A null setting means that nothing was stored. Writing even the default here would replace
    // the player's choice.
    EXPECT_TRUE(engine::settings::get("sound").isNull());
    EXPECT_TRUE(engine::settings::get("music").isNull());
    EXPECT_FALSE(MenuDataManager::sharedInstance().personas.empty());
}

TEST_F(CoreTest, AnUnreadableSaveIsSetAsideAndNeverStopsTheGame) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Half of a real save is used for the truncated case, so the damage sits in the middle of a
    // genuine file.
    std::string good = engine::files::formatPropertyList({{save_key::kTotalRuns, "77"}});
    // The binary case passes its length of 11 (eight letters and digits and three bytes) because
    // the text holds a zero byte, where a plain literal would end.
    for (const Case& c : std::initializer_list<Case>{
             {"truncated", good.substr(0, good.size() / 2)},
             {"empty", ""},
             {"foreign", R"({"###14":"77"})"},
             {"binary", std::string("bplist00\0\x01\x02", 11)},
         }) {
        SCOPED_TRACE(c.what);
        // Removes the files set aside by the previous case too, which would otherwise satisfy the
        // check below for this one.
        for (const std::string& name : userFiles()) {
            std::filesystem::remove(userFile(name));
        }
        // Both saves get the same bad bytes and no copy exists, so nothing can be restored and the
        // read reports false.
        putUserFile(save_file::kMain, c.bytes);
        putUserFile(save_file::kSmall, c.bytes);
        GameDataUtil& util = GameDataUtil::sharedInstance();
        EXPECT_FALSE(util.getGuesteUserData());
        EXPECT_FALSE(userFileExists(save_file::kMain));
        EXPECT_TRUE(userFileExists(std::string(save_file::kMain) + ".unreadable"));

        // The next save writes a fresh file and keeps the one set aside.
        util.saveGateOpen = true;
        util.saveData();
        EXPECT_EQ(savedText(save_file::kMain, save_key::kTotalRuns), "0");
        // The save after the damage must leave the set-aside bytes alone, as they are all that
        // remains of the player's game.
        EXPECT_EQ(read(userFile(std::string(save_file::kMain) + ".unreadable")), c.bytes);
        std::vector<std::string> problems = engine::takeProblems();
        EXPECT_FALSE(problems.empty()); // the setting aside is told

        // The smaller files are read the same way, and a save of each writes it afresh.
        for (const char* file : {save_file::kVersion, save_file::kOpponents, save_file::kEvents}) {
            putUserFile(file, c.bytes);
        }
        // A live value of 3 that the failed read must not overwrite; the fresh version file below
        // then holds the same 3.
        MenuDataManager::sharedInstance().setlaunchCount(3);
        util.getDataFromVersionPlist();
        util.getAIData();
        EXPECT_EQ(util.getEventListData(), "");
        EXPECT_EQ(MenuDataManager::sharedInstance().getlaunchCount(), 3);
        for (const char* file : {save_file::kVersion, save_file::kOpponents, save_file::kEvents}) {
            EXPECT_FALSE(userFileExists(file)) << file;
            EXPECT_EQ(read(userFile(std::string(file) + ".unreadable")), c.bytes) << file;
        }
        util.saveVersionDataPlist();
        EXPECT_EQ(savedText(save_file::kVersion, save_key::kLaunchCount), "3");
        // Empties the list of messages from the smaller files, so the next case has to report its
        // own.
        engine::takeProblems();
    }
}

TEST_F(CoreTest, OlderSavesMigrateTheirCoinsAndName) {
    // The two older files disagree on purpose. For the coins the small one wins, 450 over 300. Its
    // name is empty, so the one from the main file is used, and the object id is only in the main
    // file.
    putUserPlist(save_file::kOlderMain,
                 {{save_key::kCoins, "300"}, {save_key::kName, "Veteran"}, {save_key::kObjectId, "old1"}});
    putUserPlist(save_file::kOlderSmall,
                 {{save_key::kCoins, "450"}, {save_key::kName, ""}, {save_key::kTotalRuns, "99"}});
    std::string olderMain = read(userFile(save_file::kOlderMain));

    UserProfile::sharedInstance().loadDatafromPlist();
    const UserProfile& profile = UserProfile::sharedInstance();
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 450);
    EXPECT_EQ(profile.user.name, "Veteran");
    EXPECT_EQ(profile.user.objectId, "old1");
    EXPECT_EQ(profile.totalRuns, 0); // nothing else comes from the older saves
    // The migration only reads the older save and leaves its bytes as they were.
    EXPECT_EQ(read(userFile(save_file::kOlderMain)), olderMain);

    // Once the new saves exist, the older ones are not read again.
    GameDataUtil::sharedInstance().saveGateOpen = true;
    GameDataUtil::sharedInstance().saveData();
    // The 7 matches neither older file, so reading 7 back shows that the new saves were used. A
    // second migration would give 450 again.
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(7);
    GameDataUtil::sharedInstance().saveData_1();
    EXPECT_TRUE(GameDataUtil::sharedInstance().getGuesteUserData());
    EXPECT_EQ(*GameDataUtil::sharedInstance().userData().text(save_key::kCoins), "7");
}

TEST_F(CoreTest, ThePersonaAndVersionFilesComeBack) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    GameDataUtil& util = GameDataUtil::sharedInstance();
    menu.setlaunchCount(6);
    menu.setLoginTutorialValue(2);
    util.saveVersionDataPlist();
    // Nothing here opens the save gate, so the persona and version files are written without it.
    menu.personaIndex = 14;
    util.saveAIData(menu.saveAIIMagesDataToPlist());
    // The live values are changed after the saves, so the checks below can pass only through the
    // files.
    menu.setlaunchCount(0);
    menu.setLoginTutorialValue(0);
    menu.personaIndex = -1;

    util.getDataFromVersionPlist();
    util.getAIData();
    EXPECT_EQ(menu.getlaunchCount(), 6);
    EXPECT_EQ(menu.getLoginTutorialValue(), 2);
    EXPECT_EQ(menu.personaIndex, 14);
    // With no events file on the disk the answer is an empty text, the same as for an unreadable
    // one.
    EXPECT_EQ(util.getEventListData(), "");
}

TEST_F(CoreTest, TheBackgroundTimeOfDayIsStored) {
    GameDataUtil::sharedInstance().setBackgroundEnterTime();
    TimeOfDay stored = GameDataUtil::sharedInstance().getBackgroundTimerEnter();
    TimeOfDay now = Timer::SharedInstance().now();
    // The parts are compared one by one, so a failure names the part that was stored wrongly.
    EXPECT_EQ(stored.hour, now.hour);
    EXPECT_EQ(stored.minute, now.minute);
    EXPECT_EQ(stored.second, now.second);
}

} // namespace
