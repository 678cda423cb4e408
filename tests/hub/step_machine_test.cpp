// The start-up's road from launch to the first scene, on the game's real state and a frame clock that the
// test drives, with the screen, the social network and the multiplayer service faked.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "backend/parse_manager.h"
#include "backend/social/facebook.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "hub/startup/step_machine.h"
#include "tutorial/tutorial_singleton.h"

namespace {

// The time given to each update. The loops below go on while passed is less than the limit, so
// run(kFrame * 2) makes exactly two updates.
constexpr float kFrame = 1.0f / 60;

// On Linux /proc/self/exe links to the running program; canonical() resolves it and throws if it
// cannot. The two parent_path() calls drop the program's name and then its folder, so a program at
// /b/tests/run reads its assets from /b/pack/640_960, whatever the working directory.
std::string bakedPack() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pack" / "640_960")
        .string();
}

// Requests such as fetchFriends() are written to the log and get no answer by themselves: the test
// puts the answer in a field and then calls the machine's matching callback, or lets a later
// update read the field. The getters hand out copies, so a test can change the fields between
// frames.
class FakeDoors : public StartupDoors {
public:
    std::vector<std::string> log;
    std::string status;
    int shownProgress = 0;
    bool network = true;
    bool open = false;
    bool closed = false;
    bool relayUp = false;
    // The two eighty-second tests differ in this value: with -1 the machine gives up waiting and
    // finishes, with 6 it reports the network and stays at ConnectServer.
    int code = -1;
    // Empty until prepareScene() is called. An empty optional equals no FirstScene, so comparing
    // it with one also checks that a scene was prepared.
    std::optional<FirstScene> prepared;
    std::optional<SocialPerson> user;
    std::vector<SocialPerson> friendList;
    std::vector<SocialPerson> invitable;
    std::vector<std::string> downloads;

    void showStatus(std::string_view text) override { status = text; }
    void updateLoadingBar(int percent) override { shownProgress = percent; }
    void showStatusPanel(bool) override {}
    void addLoadingBar() override {}
    void addLoginPopup() override { log.emplace_back("login popup"); }
    void addNamePopup() override { log.emplace_back("name popup"); }
    void addUpdatePopup() override { log.emplace_back("update popup"); }
    void showNoNetwork() override { log.emplace_back("no network"); }
    void stopUpdates() override { log.emplace_back("stop"); }
    void prepareInvitePanel() override {}
    void prepareScene(FirstScene scene) override { prepared = scene; }
    void welcomeToHub() override {}
    void replaceScene() override { log.emplace_back("replace"); }
    bool networkAvailable() override { return network; }
    int networkType() override { return 1; }
    bool sessionOpen() override { return open; }
    bool sessionClosed() override { return closed; }
    void openSession() override { log.emplace_back("open session"); }
    void fetchUserDetail() override { log.emplace_back("fetch user"); }
    void fetchFriends() override { log.emplace_back("fetch friends"); }
    void fetchInvitableFriends() override { log.emplace_back("fetch invitable"); }
    std::optional<SocialPerson> socialUser() override { return user; }
    std::vector<SocialPerson> friends() override { return friendList; }
    std::vector<SocialPerson> invitableFriends() override { return invitable; }
    // Shares one list with downloadPicture(), so a test sees the order across both kinds of
    // download.
    void downloadOwnPicture(const std::string& id) override { downloads.push_back(id); }
    void downloadPicture(const std::string& key, const std::string&) override { downloads.push_back(key); }
    int pictureDownloads() override { return 0; }
    void connect(const std::string& userId) override { log.push_back("connect " + userId); }
    bool connected() override { return relayUp; }
    int connectionCode() override { return code; }
    void askOwnLiveInfo(const std::string& userId) override { log.push_back("live info " + userId); }
    void sendPrivateChat(const std::string& userId, const std::string&) override {
        log.push_back("chat " + userId);
    }

    // Matches whole entries, ids included. Nothing empties the log, so a true answer tells that
    // the call was made at some time since the doors were built, not when.
    bool did(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
};

class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "startup-XXXXXX";
        // mkdtemp() writes the unique name over the X's in place, hence the mutable data(). If it
        // fails, gtest skips the test body but still runs TearDown(); folder is empty then, and
        // remove_all() of an empty path deletes nothing.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern + "/";
        engine::files::setWritablePath(folder + "user");
        engine::files::setAssetRoot(bakedPack());
        engine::files::setSearchPaths({"JsonData", ""});
        // From here on runUntil() and run() move the clock, by one frame after each update.
        engine::clock::freezeAt(1'700'000'000);
        engine::takeProblems();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Frames until the step is reached or the time is up; the time passed, in seconds.
    float runUntil(StartupStep step, float seconds = 5) {
        // The step is looked at before each update, so a machine that is already there gets none
        // and the result is 0. Running out of time is no failure here: the caller has to check the
        // step. A step entered and left within one update goes unseen, and the loop then runs to
        // its limit.
        float passed = 0;
        while (StartupMachine::step() != step && passed < seconds) {
            machine.update(kFrame);
            engine::clock::advance(kFrame);
            passed += kFrame;
        }
        return passed;
    }
    void run(float seconds) {
        for (float passed = 0; passed < seconds; passed += kFrame) {
            machine.update(kFrame);
            engine::clock::advance(kFrame);
        }
    }
    static User& player() { return UserProfile::sharedInstance().user; }
    // The name is joined on as it is, so writablePath() has to end in a slash, and the folder has
    // to exist, since the stream creates none.
    static void touch(const std::string& name) {
        std::ofstream(engine::files::writablePath() + name) << "<plist version=\"1.0\"><dict/></plist>";
    }
    // What an earlier run left: a named player with a save of the first launch done.
    static void leaveSaveBehind(const std::string& name) {
        GameDataUtil& save = GameDataUtil::sharedInstance();
        player().name = name;
        player().objectId = "obj-1";
        MenuDataManager::sharedInstance().setIsFirstLauch(1);
        // The gate is open just for this saveData() and is shut again, because tests go on to
        // check that the machine opens it itself.
        save.saveGateOpen = true;
        save.saveData();
        save.saveGateOpen = false;
        // With the name and the object id cleared in memory, finding them in the profile later
        // shows that the machine loaded the file.
        player().name.clear();
        player().objectId.clear();
        MenuDataManager::sharedInstance().setIsFirstLauch(-1);
    }

    std::string folder;
    FakeDoors doors;
    // Built from doors, so it has to stay below it: members are built in the order of their
    // declaration and destroyed in reverse.
    StartupMachine machine{doors};
};

TEST_F(StartupTest, FirstLaunchAsksForANameAndEndsInTheTutorial) {
    ASSERT_TRUE(machine.start());
    EXPECT_EQ(StartupMachine::step(), StartupStep::Wait);
    run(0.2f);
    ASSERT_TRUE(doors.did("name popup"));
    EXPECT_EQ(StartupMachine::step(), StartupStep::Wait) << "the popup moves the machine on";

    // The name popup names the player and goes on to the loading of data.
    player().name = "Ravi";
    // setStep() and step() are static: the step belongs to the class, not to one machine, so the
    // popup needs no access to the machine to move it on.
    StartupMachine::setStep(StartupStep::LoadData);
    runUntil(StartupStep::LoadServerData);
    EXPECT_TRUE(GameDataUtil::sharedInstance().saveGateOpen);
    run(1);
    EXPECT_EQ(StartupMachine::step(), StartupStep::LoadServerData) << "waits for the backend's object id";

    player().objectId = "obj-9";
    run(0.5f);
    // relayUp is still false, and yet the guest's start finishes within half a second of the
    // object id's arrival.
    ASSERT_TRUE(machine.finished());
    ASSERT_EQ(doors.prepared, FirstScene::Tutorial);
    EXPECT_TRUE(doors.did("connect obj-9")) << "a guest's user id is the object id";
    EXPECT_TRUE(doors.did("replace"));
    EXPECT_FALSE(machine.relayFallbackArmed()) << "a guest does not wait for the service";

    const TutorialSingleton& tutorial = TutorialSingleton::Instance();
    EXPECT_TRUE(tutorial.getIsFirstLaunch());
    EXPECT_EQ(tutorial.getNumberOfBallsDelInTute(), 2);
    EXPECT_EQ(tutorial.getNumberOfBallsRecInTute(), 3);
    EXPECT_EQ(MenuDataManager::sharedInstance().getIsFirstLauch(), 1);
    EXPECT_EQ(MenuDataManager::sharedInstance().getswipeTutorialStatus(), 1);
    EXPECT_TRUE(GameSession::sharedInstance().isItemAlreadyExistInInventory(8, 1, 1))
        << "the default stadium";
    EXPECT_EQ(player().userId, "obj-9");
}

TEST_F(StartupTest, AReturningGuestGoesStraightToTheHub) {
    leaveSaveBehind("Asha");
    ASSERT_TRUE(machine.start());
    runUntil(StartupStep::LoadData, 1);
    run(1);
    // The save holds an object id, so the machine passes LoadServerData without the test supplying
    // one, unlike on the first launch.
    ASSERT_TRUE(machine.finished());
    EXPECT_FALSE(doors.did("name popup"));
    EXPECT_EQ(doors.prepared, FirstScene::Hub);
    EXPECT_EQ(player().name, "Asha");
    EXPECT_TRUE(doors.did("connect obj-1")) << "the saved object id is kept and the installation updated";
    EXPECT_TRUE(MenuDataManager::sharedInstance().timersReady);
    EXPECT_EQ(doors.status, "Completed");
}

TEST_F(StartupTest, EveryFourthLaunchChecksTheVersionFirst) {
    leaveSaveBehind("Asha");
    // Starts from 0, 1 and 2 raise the count to 1, 2 and 3 and go on to Wait. The start from 3
    // below sets it back to 0 and checks the version, which makes it every fourth.
    for (int launch = 0; launch < 3; ++launch) {
        MenuDataManager::sharedInstance().setlaunchCount(launch);
        // The count is set in memory and written out as well, so start() meets the same number in
        // both places.
        GameDataUtil::sharedInstance().saveVersionDataPlist();
        FakeDoors launchDoors;
        StartupMachine launchMachine{launchDoors};
        ASSERT_TRUE(launchMachine.start());
        EXPECT_EQ(StartupMachine::step(), StartupStep::Wait) << launch;
        EXPECT_EQ(MenuDataManager::sharedInstance().getlaunchCount(), launch + 1);
    }
    MenuDataManager::sharedInstance().setlaunchCount(3);
    GameDataUtil::sharedInstance().saveVersionDataPlist();
    ASSERT_TRUE(machine.start());
    // The loop's last start left the shared step at Wait, so CheckVersion can only come from this
    // start.
    EXPECT_EQ(StartupMachine::step(), StartupStep::CheckVersion);
    EXPECT_EQ(MenuDataManager::sharedInstance().getlaunchCount(), 0);
    run(0.5f);
    EXPECT_EQ(StartupMachine::step(), StartupStep::CheckVersion) << "no answer yet: it keeps waiting";
    EXPECT_EQ(doors.status, "Checking Version");
}

TEST_F(StartupTest, WithoutNetworkNothingStarts) {
    doors.network = false;
    EXPECT_FALSE(machine.start());
    EXPECT_TRUE(doors.did("no network"));
}

// A social player whose session closed since the last run, and whose account the backend knows.
TEST_F(StartupTest, ASocialPlayerWithABackendRecordLoadsTheSaveAndWaitsForTheService) {
    leaveSaveBehind("Asha");
    touch(social::facebook::kUserCacheFile);
    // With the cached user file and this mark in place the start leads to SocialLogin, although
    // the session is not open.
    engine::settings::set(kSocialMarkKey, 1);
    doors.user = SocialPerson{"fb-7", "Asha K", "Asha", ""};
    // Friends' pictures are keyed by the id, those of invitable friends by the name. "../../evil"
    // and "Cy/../../x" hold path parts that lead out of the folder and get no download, while
    // "fb-2" and "Di" do.
    doors.friendList = {{"fb-2", "Bo", "Bo", "http://x/2"}, {"../../evil", "Mal", "Mal", "http://x/3"}};
    doors.invitable = {{"fb-5", "Cy/../../x", "Cy", "http://x/5"}, {"fb-6", "Di", "Di", "http://x/6"}};

    ASSERT_TRUE(machine.start());
    runUntil(StartupStep::SocialLogin, 1);
    run(kFrame * 2);
    EXPECT_TRUE(doors.did("open session")) << "a session marked open that is not must be opened again";

    // The callback carries no data, so the doors must hold the new state before it is called. The
    // same goes for the user and both friend lists, which are filled before start().
    doors.open = true;
    machine.onSessionStateChanged();
    EXPECT_EQ(engine::settings::get(kSocialMarkKey).asInt(), 1);
    run(kFrame * 2);
    EXPECT_TRUE(doors.did("fetch user"));
    machine.onUserDetailFetched();
    run(kFrame * 2);
    machine.onFriendsFetched();
    // A friend whose picture is not downloaded still counts as a friend. The player's own id
    // closes the list.
    EXPECT_EQ(GameSession::sharedInstance().getMyFriendList(), "fb-2,../../evil,fb-7");
    run(kFrame * 2);
    machine.onInvitableFriendsFetched();
    // No update lies between the callback and this check: the callback itself sets the step.
    EXPECT_EQ(StartupMachine::step(), StartupStep::ProcessData);
    EXPECT_EQ(doors.downloads, (std::vector<std::string>{"fb-7", "fb-2", "Di"}))
        << "keys that leave the folder";

    run(0.5f);
    EXPECT_EQ(StartupMachine::step(), StartupStep::ProcessData) << "waits for the backend's answer";
    EXPECT_FALSE(GameDataUtil::sharedInstance().saveGateOpen);
    // Plays the backend's answer that it knows the account. The machine stood at ProcessData for
    // half a second without it; two frames later the local save is loaded and LoadServerData
    // reached.
    MenuDataManager::sharedInstance().setFBDataAvailability("true");
    run(kFrame * 2);
    EXPECT_TRUE(GameDataUtil::sharedInstance().saveGateOpen)
        << "the save gate opens although the ordinary load is skipped";
    EXPECT_EQ(player().name, "Asha") << "the local save is loaded";
    // The save was written with "obj-1", yet the id is empty after the load, so the machine has to
    // wait for the one the backend gives, "obj-2" below.
    EXPECT_TRUE(player().objectId.empty());
    EXPECT_EQ(StartupMachine::step(), StartupStep::LoadServerData);

    player().objectId = "obj-2";
    runUntil(StartupStep::ConnectServer, 1);
    // A social player connects under the social id, not under the object id "obj-2".
    EXPECT_TRUE(doors.did("connect fb-7"));
    run(1);
    EXPECT_EQ(StartupMachine::step(), StartupStep::ConnectServer) << "a social player waits for the service";
    doors.relayUp = true;
    run(kFrame * 3);
    ASSERT_TRUE(machine.finished());
    EXPECT_TRUE(doors.did("live info fb-7"));
    EXPECT_TRUE(doors.did("chat fb-2")) << "the buddies hear that the player is online";
    EXPECT_EQ(machine.progress(), 160);
    // The mark was still 1 after the session opened; by the end of the start-up it is 2.
    EXPECT_EQ(engine::settings::get(kSocialMarkKey).asInt(), 2);
}

TEST_F(StartupTest, ASocialPlayerGivesUpOnASilentServiceAfterEightySeconds) {
    leaveSaveBehind("Asha");
    GameSession::sharedInstance().setFBUser(true);
    StartupMachine::setStep(StartupStep::LoadData);
    MenuDataManager::sharedInstance().setCalledFromInGame(false);
    // Straight into the load, as after the social steps.
    doors.open = true;
    doors.user = SocialPerson{"fb-7", "Asha K", "Asha", ""};
    float waited = 0;
    // Unlike run(), this loop leaves the engine clock standing, so the eighty seconds are counted
    // from the frame times handed to update(). The bound of 100 ends the loop if the machine does
    // not finish.
    for (; !machine.finished() && waited < 100; waited += kFrame) {
        machine.update(kFrame);
        // Fails only if, in the first 79 seconds, the machine stands at Completed with no fallback
        // armed.
        EXPECT_TRUE(waited > 79 || machine.relayFallbackArmed() ||
                    StartupMachine::step() != StartupStep::Completed);
    }
    // The tolerance of six frames has to take in the frames spent loading before the wait and the
    // rounding of some 4800 additions.
    EXPECT_NEAR(waited, 80, 0.1f);
    EXPECT_FALSE(doors.did("no network")) << "the service never answered, and the network is up";
}

TEST_F(StartupTest, ASocialPlayerIsToldWhenTheServiceRefusedForEightySeconds) {
    leaveSaveBehind("Asha");
    GameSession::sharedInstance().setFBUser(true);
    StartupMachine::setStep(StartupStep::LoadData);
    doors.open = true;
    doors.code = 6; // unable to connect
    doors.user = SocialPerson{"fb-7", "Asha K", "Asha", ""};
    run(81);
    EXPECT_TRUE(doors.did("no network"));
    EXPECT_FALSE(machine.finished());
    EXPECT_EQ(StartupMachine::step(), StartupStep::ConnectServer);
}

TEST_F(StartupTest, ALogOutFromTheGameWaitsForTheDisconnectionAndStartsAfresh) {
    leaveSaveBehind("Asha");
    touch(social::facebook::kUserCacheFile);
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // Coming from the game with ActionFBLogin false is a log-out and starts at RemoveFiles; with
    // it true, as in the next test, the start goes to GetInformation.
    menu.setCalledFromInGame(true);
    menu.setActionFBLogin(false);
    GameSession::sharedInstance().disconnectState = DisconnectState::Requested;
    ASSERT_TRUE(machine.start());
    EXPECT_EQ(StartupMachine::step(), StartupStep::RemoveFiles);
    run(1);
    EXPECT_EQ(StartupMachine::step(), StartupStep::RemoveFiles) << "the old connection is still being closed";
    // Nothing of the save is deleted while the disconnection is pending.
    EXPECT_TRUE(GameDataUtil::sharedInstance().isPlistFileExist(save_file::kMain));

    GameSession::sharedInstance().disconnectState = DisconnectState::Done;
    run(kFrame * 3);
    EXPECT_FALSE(GameDataUtil::sharedInstance().isPlistFileExist(save_file::kMain));
    EXPECT_FALSE(GameDataUtil::sharedInstance().isPlistFileExist(social::facebook::kUserCacheFile));
    EXPECT_TRUE(player().objectId.empty());
    EXPECT_TRUE(doors.did("login popup")) << "a player without a name is asked to log in again";
    EXPECT_FALSE(doors.did("name popup"));
}

TEST_F(StartupTest, ALogInFromTheGameResumesAtTheSocialData) {
    leaveSaveBehind("Asha");
    MenuDataManager::sharedInstance().setCalledFromInGame(true);
    MenuDataManager::sharedInstance().setActionFBLogin(true);
    // This start enters past SocialLogin, so the session is given as open from the outset.
    doors.open = true;
    ASSERT_TRUE(machine.start());
    EXPECT_EQ(StartupMachine::step(), StartupStep::GetInformation);
    run(kFrame * 2);
    EXPECT_TRUE(doors.did("fetch user"));
    EXPECT_TRUE(GameSession::sharedInstance().getFBUser());
}

TEST_F(StartupTest, AClosedSessionAtLogInFallsBackToTheGuestsSave) {
    leaveSaveBehind("Asha");
    touch(social::facebook::kUserCacheFile);
    engine::settings::set(kSocialMarkKey, 2);
    ASSERT_TRUE(machine.start());
    runUntil(StartupStep::SocialLogin, 1);
    run(kFrame * 2);
    // No frame runs between the callback and the checks: the callback itself deletes the cached
    // user and moves on to LoadData.
    doors.closed = true;
    machine.onSessionStateChanged();
    EXPECT_EQ(StartupMachine::step(), StartupStep::LoadData);
    EXPECT_FALSE(GameDataUtil::sharedInstance().isPlistFileExist(social::facebook::kUserCacheFile));
}

TEST_F(StartupTest, TheShirtIsRecordedByItsPlaceInTheShirtTable) {
    leaveSaveBehind("Asha");
    // Each row holds the saved id, the id worn afterwards and the place in the table. Shirt 5
    // keeps its id and stands at place 4, so id and place differ; 1 and -7 fall back to shirt 0 at
    // place 0.
    for (const auto& [saved, worn, position] : {std::tuple{5, 5, 4}, {1, 0, 0}, {-7, 0, 0}, {0, 0, 0}}) {
        // Three rows expect place 0, so an item left by the row before would let the check pass on
        // its own.
        GameSession::sharedInstance().clearInventory();
        player().setTShirtID(saved);
        MenuDataManager::sharedInstance().setIsFirstLauch(1);
        FakeDoors quiet;
        // This name hides the fixture's run(), so the frame goes through update() directly. A
        // single update at Completed records the shirt.
        StartupMachine run{quiet};
        StartupMachine::setStep(StartupStep::Completed);
        run.update(kFrame);
        EXPECT_EQ(player().getTShirtID(), worn) << saved;
        EXPECT_TRUE(GameSession::sharedInstance().isItemAlreadyExistInInventory(position, 2, 1)) << saved;
    }
}

} // namespace
