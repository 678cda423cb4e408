// Saves that are cut short: a process killed in the middle of saving, and a disk that fills up part-way
// through a write. Whatever happens, the next start finds whole saves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/save/save_keys.h"
#include "core/session/game_session.h"
#include "core_fixture.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "tournament/event_manger.h"

extern char** environ;

namespace {

using core_test::CoreTest;

// Set in the child process: the folder it saves into, again and again, until it is killed.
constexpr char kLoopFolderVariable[] = "KOVALTA_SAVE_LOOP_FOLDER";
// How many kills the test makes; a long check sets it to a few hundred.
constexpr char kKillsVariable[] = "KOVALTA_SAVE_KILLS";
constexpr int kDefaultKills = 20;
// The descriptor on which the child tells that it has begun saving.
constexpr int kReadyDescriptor = 3;

// Every value that a save of generation g holds, spread over the beginning, the middle and the end of both
// files.
void becomeGeneration(int g) {
    UserProfile& profile = UserProfile::sharedInstance();
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    GameSession& session = GameSession::sharedInstance();
    profile.user.name = "Gen" + std::to_string(g);
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(g);
    GameEconomyInfo::sharedEconomyinfo().trophyPoints().setCurrencyValue(g + 1);
    menu.announcedNotices = {g, g + 1};
    session.performanceGraph = {{g, 50, 1, 0}};
    profile.matchesWon = g;
    profile.totalRuns = 3 * g;
    menu.setPromotionalPackage("package " + std::to_string(g));
    menu.setDayCount(g);
    menu.personaIndex = g;
}

// Values that no generation has, so that a restore that brings nothing back is seen.
void forgetGeneration() {
    becomeGeneration(-5);
    UserProfile::sharedInstance().user.name.clear();
}

struct Restored {
    int main = 0;      // the generation of the main save, 0 for none
    int small = 0;     // the generation of the small save, 0 for none
    int opponents = 0; // the generation of the file of personas, 0 for none
};

// Starts the game's restore and reads back which generation each save held; a mix fails the test.
Restored restore() {
    forgetGeneration();
    UserProfile::sharedInstance().loadDatafromPlist();
    const UserProfile& profile = UserProfile::sharedInstance();
    const MenuDataManager& menu = MenuDataManager::sharedInstance();
    const GameSession& session = GameSession::sharedInstance();
    GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
    Restored found;
    const int g = profile.matchesWon;
    if (g != -5) {
        found.main = g;
        EXPECT_EQ(menu.announcedNotices, (IntList{g, g + 1}));
        EXPECT_EQ(session.performanceGraph, (IntLists{{g, 50, 1, 0}}));
        EXPECT_EQ(profile.totalRuns, 3 * g);
        EXPECT_EQ(menu.getPromotionalPackage(), "package " + std::to_string(g));
        EXPECT_EQ(menu.getDayCount(), g);
    }
    if (menu.personaIndex != -5) {
        found.opponents = menu.personaIndex;
    }
    if (!profile.user.name.empty()) {
        found.small = std::stoi(profile.user.name.substr(3));
        EXPECT_EQ(economy.coins().getCurrencyValue(), found.small);
        EXPECT_EQ(economy.trophyPoints().getCurrencyValue(), found.small + 1);
    }
    return found;
}

// The child: goes on from what the folder holds, as a restarted game would, and saves without end.
[[noreturn]] void saveUntilKilled(const char* folder) {
    engine::files::setWritablePath(folder);
    engine::files::setAssetRoot(core_test::bakedPack());
    engine::files::setSearchPaths({"JsonData", ""});
    engine::clock::freezeAt(core_test::kStartTime);
    GameDataUtil& util = GameDataUtil::sharedInstance();
    util.saveGateOpen = true;
    UserProfile::sharedInstance().loadDatafromPlist();
    int g = std::max(UserProfile::sharedInstance().matchesWon, 0);
    const char ready = 'r';
    if (::write(kReadyDescriptor, &ready, 1) != 1) {
        std::_Exit(2);
    }
    for (;;) {
        becomeGeneration(++g);
        util.saveData();
        util.saveAIData("");
    }
}

int killCount() {
    const char* text = std::getenv(kKillsVariable);
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : kDefaultKills;
}

// Runs this very test in a child process that saves into the folder; answers once it has begun.
pid_t startSavingChild(const std::string& folder) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        return -1;
    }
    // Kept clear of descriptor 3, so that the child's copy is a fresh one without close-on-exec.
    const int writeEnd = ::fcntl(pipe[1], F_DUPFD_CLOEXEC, 10);
    ::close(pipe[1]);

    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        // The child runs this one test whichever share of the tests its parent runs.
        const std::string_view variable(*entry);
        if (!variable.starts_with("GTEST_TOTAL_SHARDS=") && !variable.starts_with("GTEST_SHARD_INDEX=")) {
            environment.emplace_back(*entry);
        }
    }
    environment.push_back(std::string(kLoopFolderVariable) + "=" + folder);
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    const testing::TestInfo* self = testing::UnitTest::GetInstance()->current_test_info();
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = std::string("--gtest_filter=") + self->test_suite_name() + "." + self->name();
    char* argv[] = {program.data(), filter.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, kReadyDescriptor);
    // The checks read only the saves that the child leaves, so its output goes nowhere.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(writeEnd);
    if (spawned != 0) {
        ::close(pipe[0]);
        return -1;
    }
    char ready = 0;
    const bool began = ::read(pipe[0], &ready, 1) == 1;
    ::close(pipe[0]);
    if (!began) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

std::vector<std::string> leftovers(const std::string& folder, std::string_view marker) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(marker) != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

// In the child, the test becomes the saving loop before it makes a folder of its own.
class SavesCutShort : public CoreTest {
protected:
    void SetUp() override {
        if (const char* folder = std::getenv(kLoopFolderVariable)) {
            saveUntilKilled(folder);
        }
        CoreTest::SetUp();
    }
};

TEST_F(SavesCutShort, AKilledSaveLeavesTheOldOrTheNewValues) {
    const std::string& folder = engine::files::writablePath();
    // A few saves first, to see how long one takes here; the kills then fall anywhere over the child's
    // first several.
    GameDataUtil::sharedInstance().saveGateOpen = true;
    constexpr int kTimedSaves = 5;
    const auto start = std::chrono::steady_clock::now();
    for (int g = 1; g <= kTimedSaves; ++g) {
        becomeGeneration(g);
        GameDataUtil::sharedInstance().saveData();
        GameDataUtil::sharedInstance().saveAIData("");
    }
    const auto perSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) /
        kTimedSaves;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long> delay(0, std::max<long>(1000, 8 * perSave.count()));
    const int kills = killCount();
    Restored last = restore();
    ASSERT_EQ(last.main, kTimedSaves);
    int saved = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        const pid_t child = startSavingChild(folder);
        ASSERT_GT(child, 0) << "the saving child did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

        const Restored now = restore();
        // Each save writes the small save, the main save and the personas in turn, so the small save is
        // the main save's generation or the next. The personas are never ahead of the main save, and lag
        // by more than one save when several runs in a row are cut off just before them.
        if (now.main > 0) {
            EXPECT_TRUE(now.small == now.main || now.small == now.main + 1)
                << now.small << " against " << now.main;
        }
        EXPECT_LE(now.opponents, now.main);
        // What was saved once is never lost, nor does a later start go back to an older save.
        EXPECT_GE(now.main, last.main);
        EXPECT_GE(now.small, last.small);
        EXPECT_GE(now.opponents, last.opponents);
        EXPECT_TRUE(leftovers(folder, ".unreadable").empty());
        // The start tidies away the temporary file of a write that the kill cut short.
        EXPECT_TRUE(leftovers(folder, ".new-").empty());
        saved += now.main - last.main;
        last = now;
    }
    EXPECT_GT(saved, 0) << "no save was ever completed in the child";
    std::printf("%d kills, %d whole saves between them (%ld us a save)\n", kills, saved,
                static_cast<long>(perSave.count()));
}

// A write that fails part-way, as on a full disk: the file-size limit stops it after a few bytes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

TEST_F(SavesCutShort, AFullDiskLosesNoEarlierSave) {
    GameDataUtil& util = GameDataUtil::sharedInstance();
    util.saveGateOpen = true;
    becomeGeneration(7);
    util.saveData();
    util.saveAIData("");
    const std::string main = read(userFile(save_file::kMain));
    const std::string small = read(userFile(save_file::kSmall));
    const std::string opponents = read(userFile(save_file::kOpponents));
    ASSERT_GT(small.size(), 64u);

    becomeGeneration(8);
    EventManger::sharedInstance().joined = {{"floodlight", "entry1"}};
    engine::takeProblems();
    {
        FileSizeLimit limit(64);
        // Each of the saves says that it failed.
        EXPECT_FALSE(util.saveData());
        EXPECT_FALSE(util.saveData_1());
        EXPECT_FALSE(util.saveTournamentData());
        EXPECT_FALSE(util.saveInventoryData());
        EXPECT_FALSE(util.saveVersionDataPlist());
        EXPECT_FALSE(util.saveEventlistData());
        EXPECT_FALSE(util.saveAIData(""));
        EXPECT_FALSE(util.saveBuddyList());
        EXPECT_FALSE(util.saveCustomDatastr("well played;"));
    }
    // A line on standard error for each file, naming it.
    const std::vector<std::string> told = engine::takeProblems();
    for (const char* file : {save_file::kMain, save_file::kSmall, save_file::kVersion, save_file::kEvents,
                             save_file::kOpponents}) {
        const std::string line =
            "Cannot write " + userFile(file) + ": File too large; the next save tries again";
        EXPECT_NE(std::find(told.begin(), told.end(), line), told.end()) << line;
    }
    EXPECT_EQ(told.size(), 5u);
    EXPECT_EQ(read(userFile(save_file::kMain)), main);
    EXPECT_EQ(read(userFile(save_file::kSmall)), small);
    EXPECT_EQ(read(userFile(save_file::kOpponents)), opponents);
    const std::string copy(engine::files::kKeptCopySuffix);
    EXPECT_EQ(read(userFile(save_file::kMain + copy)), main);
    EXPECT_EQ(read(userFile(save_file::kSmall + copy)), small);
    EXPECT_TRUE(leftovers(engine::files::writablePath(), ".new-").empty());
    const Restored before = restore();
    EXPECT_EQ(before.main, 7);
    EXPECT_EQ(before.small, 7);

    // Once there is room again, the next save writes everything.
    becomeGeneration(9);
    EXPECT_TRUE(util.saveData());
    const Restored after = restore();
    EXPECT_EQ(after.main, 9);
    EXPECT_EQ(after.small, 9);
}

} // namespace
