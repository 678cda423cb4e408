/*
 * Runs the start-up as a chain of steps, at most one per frame. start picks the first step, update
 * shows its text and runs it, and the step sets the next one. A step that needs an answer either
 * keeps its place and looks again next frame, or goes to Wait until a timer, a popup or one of the
 * on... callbacks sets a new step. The social steps are optional; the paths meet in loadData, and
 * from there go through the server record, the next scene and the relay to complete. The current
 * step lives in MenuDataManager, while timers and flags are the machine's own.
 */
#include "hub/startup/step_machine.h"

#include <fmt/format.h>

#include "backend/parse_manager.h"
#include "backend/social/facebook.h"
#include "backend/social/file_utils.h"
#include "backend/social/photo_loader.h"
#include "core/bridges/analytics.h"
#include "core/bridges/helper_and.h"
#include "core/bridges/kestro_helper.h"
#include "core/color_changer.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/resource_manager.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/records.h"
#include "engine/settings.h"
#include "tutorial/tutorial_singleton.h"

namespace {

namespace fb = social::facebook;
using social::utils::FileUtils::createDirectory;
using social::utils::FileUtils::removeDirectory;

// loadData treats a player with this name as unnamed, the same as one with an empty name.
constexpr char kConnectingName[] = "Connecting"; // the name that stands in until a real one is known
constexpr char kSocialDataHeld[] = "true";
constexpr float kBuddyStar = 1.0f;
// Inventory records: category 1 with slot 1 for a stadium, slot 2 for a shirt; -1 sessions never run out.
constexpr int kOwnedCategory = 1;
constexpr int kShirtSlot = 2;
constexpr int kForeverSessions = -1;
constexpr int kNoShirt = -1;
constexpr int kMissingShirtId = 1; // no shirt has this id

bool fileExists(const char* name) {
    return GameDataUtil::sharedInstance().isPlistFileExist(name);
}

void eraseIfThere(const char* name) {
    if (fileExists(name)) {
        GameDataUtil::sharedInstance().eraseFileData(name);
    }
}

// The mark is kept in the settings and so survives a restart. Without a stored value it reads as
// 0.
SocialMark socialMark() {
    return static_cast<SocialMark>(engine::settings::get(kSocialMarkKey, 0).asInt());
}

void setSocialMark(SocialMark mark) {
    engine::settings::set(kSocialMarkKey, static_cast<int>(mark));
}

MenuDataManager& menu() {
    return MenuDataManager::sharedInstance();
}

User& player() {
    return UserProfile::sharedInstance().user;
}

} // namespace

// Refuses an empty key and one holding a slash, a backslash or two dots in a row, so a key cannot
// name another folder. "a.b" passes; "a/b" and "a..b" do not. Callers skip the picture of a
// refused key and carry on.
bool isSafePictureKey(std::string_view key) {
    return !key.empty() && key.find('/') == std::string_view::npos &&
           key.find('\\') == std::string_view::npos && key.find("..") == std::string_view::npos;
}

// Ids count from 0 but leave out 1, so those above it move down by one: 0 gives position 0, 2
// gives 1 and 3 gives 2. An id of 1 would share position 0 with id 0, which is why repairedShirtId
// has to run first.
int shirtPosition(int shirtId) {
    return shirtId <= 0 ? 0 : shirtId - 1;
}

// Turns ids that no shirt can have into 0 and keeps -1, which means no shirt: 1 gives 0, -5 gives
// 0, -1 stays -1 and 4 stays 4.
int repairedShirtId(int shirtId) {
    if (shirtId == kMissingShirtId || shirtId < kNoShirt) {
        return 0;
    }
    return shirtId;
}

std::string_view statusText(StartupStep step) {
    switch (step) {
        case StartupStep::CheckVersion: return "Checking Version";
        case StartupStep::SocialLogin: return "FaceBook Login";
        case StartupStep::GetInformation: return "Getting InFormation";
        case StartupStep::LoadFriends: return "Loading Friends";
        case StartupStep::LoadAllFriends: return " Loading All Friends";
        case StartupStep::ProcessData: return "Processing Data";
        case StartupStep::RemoveFiles: return "Removing Temporary Files";
        case StartupStep::LoadData: return "Loading Data";
        case StartupStep::SendToServer: return " Getting Data From Server";
        case StartupStep::LoadServerData: return "Loading Server Data";
        case StartupStep::CreateUi: return " Creating UI";
        case StartupStep::CheckEvents: return "Checking Events";
        case StartupStep::ConnectServer: return "Connecting Server";
        case StartupStep::Completed: return "Completed";
        // Wait has no text, and update relies on this empty result to leave the last status on the
        // screen.
        case StartupStep::Wait: break;
    }
    return {};
}

// The step is stored as a plain number in the shared manager, so it outlasts one machine. start
// therefore sets it afresh before the first update.
StartupStep StartupMachine::step() {
    return static_cast<StartupStep>(menu().startupStep);
}

void StartupMachine::setStep(StartupStep step) {
    menu().startupStep = static_cast<int>(step);
}

bool StartupMachine::start() {
    // Tested before anything is changed: on false the step, the launch count and the session are
    // as they were, and the caller schedules no updates.
    if (!m_doors.networkAvailable()) {
        m_doors.showNoNetwork();
        return false;
    }
    menu().setCurrentState(MenuState::StartUp);
    if (menu().getCalledFromInGame()) {
        // From inside the game there are two reasons to come here: a social login, which goes on
        // to fetch the player's details, or otherwise a clean start, which first erases the local
        // data.
        setStep(menu().getActionFBLogin() ? StartupStep::GetInformation : StartupStep::RemoveFiles);
    } else {
        GameDataUtil::sharedInstance().getDataFromVersionPlist();
        // The count grows by one with each launch that skips the check and returns to 0 with the
        // one that makes it. If the limit were 3, launches finding 0, 1, 2 and 3 would skip and
        // the one finding 4 would ask. The new count is set before the version list is saved
        // below.
        if (menu().getlaunchCount() > kLaunchesBetweenVersionChecks) {
            ParseManager::sharedInstance().checkVersion();
            setStep(StartupStep::CheckVersion);
            menu().setlaunchCount(0);
        } else {
            setStep(StartupStep::Wait);
            menu().setlaunchCount(menu().getlaunchCount() + 1);
            m_routingDelay = kRoutingDelay;
        }
        GameDataUtil::sharedInstance().saveVersionDataPlist();
    }
    // Off until GetInformation turns it on. checkConnectToRelayCondition reads it to decide
    // whether the relay has to be waited for.
    GameSession::sharedInstance().setFBUser(false);
    m_doors.addLoadingBar();
    m_progress += kBuiltProgress;
    return true;
}

void StartupMachine::update(float seconds) {
    if (m_finished) {
        return;
    }
    // The small tolerance lets a remainder left by float rounding count as run out. The timer is
    // cleared before its action, so it fires once. Since route sets a step and the step is read
    // further down, that step already runs in this frame.
    if (m_routingDelay && (*m_routingDelay -= seconds) <= 1e-4f) {
        m_routingDelay.reset();
        route();
    }
    if (m_relayPatience && (*m_relayPatience -= seconds) <= 1e-4f) {
        m_relayPatience.reset();
        bypassRelay();
    }
    // The timers above go on counting during this hold; only the steps stand still.
    if (menu().getCalledFromInGame() &&
        GameSession::sharedInstance().disconnectState == DisconnectState::Requested) {
        return; // the last connection is still being closed
    }
    m_doors.updateLoadingBar(m_progress);
    // The step is read once. What runStep sets is picked up by the next frame, so one update never
    // runs two steps.
    const StartupStep current = step();
    if (current != StartupStep::Wait && !statusText(current).empty()) {
        m_doors.showStatus(statusText(current));
        runStep(current);
    }
}

// Without a main save there is no player yet, so a popup asks for one and the step stays at Wait.
// With a save, the cached social user decides between the social path and loading the local data
// directly.
void StartupMachine::route() {
    if (!fileExists(save_file::kMain)) {
        if (menu().getCalledFromInGame()) {
            m_doors.addLoginPopup();
        } else {
            m_doors.addNamePopup();
        }
        return;
    }
    if (fileExists(fb::kUserCacheFile)) {
        // A session marked open that is not open any more must be opened again, or the fetch of the
        // player's details would wait for ever.
        const bool resume = socialMark() == SocialMark::SessionOpened && m_doors.sessionOpen();
        setStep(resume ? StartupStep::GetInformation : StartupStep::SocialLogin);
    } else {
        setStep(StartupStep::LoadData);
    }
}

void StartupMachine::runStep(StartupStep current) {
    switch (current) {
        case StartupStep::CheckVersion: checkVersion(); break;
        case StartupStep::SocialLogin: socialLogin(); break;
        case StartupStep::GetInformation:
            GameSession::sharedInstance().setFBUser(true);
            createDirectory(fb::kOwnPhotoFolder);
            createDirectory(fb::kFriendPhotoFolder);
            createDirectory(fb::kLeaderboardPhotoFolder);
            // Wait is set before the fetch is asked for, not after it: should the answer come
            // during the call, the step that its callback sets would otherwise be overwritten. The
            // two friend steps below keep the same order.
            setStep(StartupStep::Wait);
            if (m_doors.sessionOpen()) {
                m_doors.fetchUserDetail();
            }
            m_doors.addLoadingBar();
            acted();
            break;
        case StartupStep::LoadFriends:
            setStep(StartupStep::Wait);
            if (m_doors.sessionOpen()) {
                m_doors.fetchFriends();
            }
            acted();
            break;
        case StartupStep::LoadAllFriends:
            setStep(StartupStep::Wait);
            eraseIfThere(fb::kInvitableCacheFile);
            if (m_doors.sessionOpen()) {
                m_doors.fetchInvitableFriends();
            }
            acted();
            break;
        case StartupStep::ProcessData: processData(); break;
        case StartupStep::RemoveFiles: removeTemporaryFiles(); break;
        case StartupStep::LoadData: loadData(); break;
        case StartupStep::SendToServer: sendToServer(); break;
        case StartupStep::LoadServerData:
            // Polled each frame until the save begun in sendToServer has given the player an
            // objectId.
            if (!player().objectId.empty()) {
                setStep(StartupStep::CreateUi);
                acted();
            }
            break;
        case StartupStep::CreateUi: createUi(); break;
        case StartupStep::CheckEvents: checkEvents(); break;
        case StartupStep::ConnectServer: checkConnectToRelayCondition(); break;
        case StartupStep::Completed: complete(); break;
        case StartupStep::Wait: break;
    }
}

void StartupMachine::checkVersion() {
    // While the answer is Unknown the step stays and asks again next frame. A required update ends
    // the machine for good, with only the popup left. A current version waits a short delay and
    // then routes as a launch without a check does.
    switch (ParseManager::sharedInstance().getVersionState()) {
        case ParseManager::VersionState::UpdateRequired:
            setStep(StartupStep::Wait);
            m_doors.addUpdatePopup();
            m_doors.stopUpdates();
            m_finished = true;
            break;
        case ParseManager::VersionState::Current:
            setStep(StartupStep::Wait);
            m_routingDelay = kRoutingDelay;
            break;
        case ParseManager::VersionState::Unknown: break;
    }
}

void StartupMachine::socialLogin() {
    // Set before the session is opened, since onSessionStateChanged ignores a closed session until
    // a login has been started here.
    m_loginStarted = true;
    setStep(StartupStep::Wait);
    acted();
    if (m_doors.sessionOpen()) {
        setStep(StartupStep::GetInformation);
    } else {
        m_doors.openSession();
    }
}

void StartupMachine::processData() {
    // An empty text means that the backend has not answered yet. onInvitableFriendsFetched empties
    // it before asking, so an older answer cannot be taken for the new one.
    if (menu().getFBDataAvailability().empty()) {
        return;
    }
    // From here an in-game login goes on like a launch: update no longer holds the steps for a
    // closing connection, and loadData would ask for a name instead of a login.
    menu().setCalledFromInGame(false);
    if (menu().getFBDataAvailability() == kSocialDataHeld) {
        // The backend's record replaces the local one, but the local save must still be loaded and the gate
        // opened, or nothing of this run would ever be saved.
        if (!GameDataUtil::sharedInstance().saveGateOpen) {
            loadSave();
        }
        // Cleared only after the save is loaded, which could bring an old id back. With the id
        // empty, sendToServer takes its saving branch and LoadServerData waits for the id that
        // comes back.
        player().objectId.clear();
        setStep(StartupStep::SendToServer);
    } else {
        setStep(StartupStep::LoadData);
    }
    acted();
}

void StartupMachine::removeFBPlistData() {
    eraseIfThere(fb::kUserCacheFile);
    eraseIfThere(fb::kInvitableCacheFile);
}

// Takes the player back to a fresh state: names and ids, picture folders, social caches and the
// three save files go, and the profile is reset. The random picture is chosen after the reset so
// that it belongs to the new profile. loadData then runs on what is left.
void StartupMachine::removeTemporaryFiles() {
    player().name.clear();
    player().objectId.clear();
    removeDirectory(fb::kOwnPhotoFolder);
    removeDirectory(fb::kFriendPhotoFolder);
    removeFBPlistData();
    eraseIfThere(save_file::kMain);
    eraseIfThere(save_file::kSmall);
    eraseIfThere(save_file::kOpponents);
    GameDataUtil::sharedInstance().resetUserProfile();
    player().saveUserPhotoPath(User::genUserPicRandom());
    setStep(StartupStep::LoadData);
    acted();
}

// Opens the save gate together with the load, so that later saves are let through, and marks the
// event list as not fetched, which holds checkEvents back until createUi sets it again.
void StartupMachine::loadSave() {
    GameDataUtil::sharedInstance().saveGateOpen = true;
    UserProfile::sharedInstance().loadDatafromPlist();
    menu().setEventListFetched(false);
}

void StartupMachine::loadData() {
    loadSave();
    const std::string& name = player().name;
    const bool unnamed = name.empty() || name == kConnectingName;
    acted();
    // A named player goes on. An unnamed one goes on only if the social details have just arrived,
    // and takes the name from there. With neither, the panel is hidden and a popup asks, while the
    // step waits.
    if (!unnamed || m_userDetailFetched) {
        m_doors.showStatusPanel(true);
        if (unnamed) {
            if (const auto user = m_doors.socialUser()) {
                player().name = user->name;
            }
            m_userDetailFetched = false;
            // onUserDetailFetched marks the reward as due at every login. If the backend says that
            // it was given before, the mark is put back here so that the player is not paid twice.
            if (menu().getFBRewardState() == kSocialRewardDue &&
                menu().getParseFBRewardState() == kSocialRewardGiven) {
                menu().setFBRewardState(kSocialRewardGiven);
            }
        }
        setStep(StartupStep::SendToServer);
        m_doors.addLoadingBar();
        return;
    }
    m_doors.showStatusPanel(false);
    setStep(StartupStep::Wait);
    if (menu().getCalledFromInGame()) {
        m_doors.addLoginPopup();
    } else {
        m_doors.addNamePopup();
    }
}

void StartupMachine::sendToServer() {
    // A player with an id already has a record on the server, so only the installation data is
    // updated and LoadServerData is skipped.
    if (!player().objectId.empty()) {
        ParseManager::sharedInstance().updateInstallationData();
        setStep(StartupStep::CreateUi);
        return;
    }
    ParseManager::sharedInstance().saveUsereDataToParse(ParseManager::kOrdinarySave);
    setStep(StartupStep::LoadServerData);
    acted();
}

void StartupMachine::createUi() {
    const auto user = m_doors.sessionOpen() ? m_doors.socialUser() : std::nullopt;
    // The social id wins while a session is open and its user is known; otherwise the server's
    // objectId serves. Both checkEvents and complete use this id, for the relay and for the notice
    // to friends, so it must be settled here.
    player().userId = user ? user->id : player().objectId;
    GameSession::sharedInstance().resetLeaderboard();
    menu().setEventListFetched(true);
    ParseManager::sharedInstance().saveDateAndTime(0);
    ParseManager::sharedInstance().saveDateAndTimeTournamnet(0);
    GameDataUtil::sharedInstance().saveData();
    m_doors.prepareInvitePanel();
    setStep(StartupStep::CheckEvents);
}

void StartupMachine::checkEvents() {
    if (!menu().getEventListFetched()) {
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    ResourceManager::Instance().CreateColoredPlayers(Side::User, repairedShirtId(player().getTShirtID()));
    session.checkForDefaultData();
    session.fillMyPlayersData();
    session.flushMyTeamData();
    // The order matters up to here: the squad data is filled and marked as loaded before
    // prepareScene builds a scene that may show it.
    session.squadLoaded = true;

    FirstScene next = FirstScene::Hub;
    // Any value but 1 counts as the very first launch. It is set to 1 at once, so the tutorial is
    // chosen a single time even if the player leaves before finishing it.
    if (menu().getIsFirstLauch() != 1) {
        menu().setIsFirstLauch(1);
        TutorialSingleton& tutorial = TutorialSingleton::Instance();
        tutorial.setTuteControl(BattingControl::Swipe);
        tutorial.setIsFirstLaunch(true);
        tutorial.setNumberOfBallsDelInTute(2);
        tutorial.setNumberOfBallsRecInTute(3);
        menu().setswipeTutorialStatus(1);
        next = FirstScene::Tutorial;
    }
    m_doors.prepareScene(next);
    menu().setaddTryagainstate(1);
    m_doors.connect(player().userId);
    setStep(StartupStep::ConnectServer);
    // Limits the wait for the relay. If ConnectServer is not passed in this time, update calls
    // bypassRelay.
    m_relayPatience = kRelayPatience;
    acted();
}

void StartupMachine::checkConnectToRelayCondition() {
    // Only a social player needs the relay before going on; anyone else passes on the first look.
    // Clearing the patience below keeps bypassRelay from running after the step is done.
    if (GameSession::sharedInstance().getFBUser() && !m_doors.connected()) {
        return;
    }
    m_relayPatience.reset();
    GameSession::sharedInstance().liveUserQuery = UserQuery::LeaveStaleRoom;
    if (GameSession::sharedInstance().getFBUser()) {
        m_doors.askOwnLiveInfo(player().userId);
    }
    setStep(StartupStep::Completed);
    acted();
}

void StartupMachine::bypassRelay() {
    // With a network and a connection code of -1 the start-up goes on without the relay. Otherwise
    // the message is shown and the step stays at ConnectServer, so a connection that comes late
    // still lets the player in.
    if (m_doors.networkAvailable() && m_doors.connectionCode() == -1) {
        setStep(StartupStep::Completed);
    } else {
        m_doors.showNoNetwork();
    }
}

void StartupMachine::complete() {
    GameSession& session = GameSession::sharedInstance();
    if (m_doors.sessionOpen()) {
        const auto user = m_doors.socialUser();
        const std::string notice =
            fmt::format("{};{};{};{:f}", kOnlineNotice, player().userId,
                        user ? user->firstName : std::string(), session.getAvgAbilityOFTeam());
        for (const SocialPerson& friendOf : m_doors.friends()) {
            session.addToBuddyList(friendOf.id, friendOf.name, kBuddyStar);
        }
        // Runs after the friends have been added, so that they get the notice along with the
        // buddies already listed.
        for (const BuddyStruct& buddy : session.buddies) {
            m_doors.sendPrivateChat(buddy.userId, notice);
        }
    }
    KestroHelper::sharedInstance().setDiscoveryItemPos();
    KestroHelper::sharedInstance().showDiscoveryItem();
    ParseManager::sharedInstance().requestTournamentTimeDataFromParse();
    session.gameMode = GameMode::None;

    const int shirt = repairedShirtId(player().getTShirtID());
    // The repaired id is written back, so the profile, the inventory and the recoloured shirts
    // agree. An id of 1 becomes 0 and is owned as position 0.
    player().setTShirtID(shirt);
    if (shirt != kNoShirt) {
        const int position = shirtPosition(shirt);
        // Looked up first so that repeated starts do not add the same shirt again. The two
        // inventory calls take their numbers in different orders, position, slot, category here
        // and category, position, sessions, slot below, and a mix-up would still compile.
        if (!session.isItemAlreadyExistInInventory(position, kShirtSlot, kOwnedCategory)) {
            session.addItemToInventory(kOwnedCategory, position, kForeverSessions, kShirtSlot);
        }
        ColorChanger::Instance().recolorOwnShirts(shirt);
    }
    if (!session.isItemAlreadyExistInInventory(kDefaultStadiumId, kStadiumSlot, kOwnedCategory)) {
        session.addItemToInventory(kOwnedCategory, kDefaultStadiumId, kForeverSessions, kStadiumSlot);
    }

    setStep(StartupStep::Wait);
    menu().timersReady = true;
    menu().setFreeCoinsTimeronRestart();
    // Needs the prepared scene, so it has to come before replaceScene, which gives that scene
    // away.
    m_doors.welcomeToHub();
    session.chipkiTeam();
    AnalyticX::logEvent(analytics::kSplashToModeSelection);
    m_doors.replaceScene();
    acted();
    m_doors.stopUpdates();
    m_finished = true;
    if (fileExists(fb::kUserCacheFile)) {
        // Replaces SessionOpened. A mark still at SessionOpened on the next launch thus tells
        // route that a social start was begun but not completed, and that it may be resumed if the
        // session is open.
        setSocialMark(SocialMark::Completed);
    }
}

void StartupMachine::onSessionStateChanged() {
    if (m_doors.sessionOpen()) {
        setSocialMark(SocialMark::SessionOpened);
        m_doors.showStatusPanel(true);
        setStep(StartupStep::GetInformation);
        return;
    }
    // A state that is neither open nor closed is passed over, as is a closed session before a
    // login was tried. After a failed login a player without a save is asked again, while one with
    // a save drops the social caches and plays on from the local data.
    if (!m_doors.sessionClosed() || !m_loginStarted) {
        return;
    }
    if (!fileExists(save_file::kMain)) {
        m_doors.addLoginPopup();
        return;
    }
    removeFBPlistData();
    setStep(StartupStep::LoadData);
}

void StartupMachine::onUserDetailNotFetched() {
    // Asks again for as long as the session is open; the step stays at Wait meanwhile. The friend
    // fetches below are repeated in the same way.
    if (m_doors.sessionOpen()) {
        m_doors.fetchUserDetail();
    }
}

void StartupMachine::onUserDetailFetched() {
    if (const auto user = m_doors.socialUser(); user && isSafePictureKey(user->id)) {
        m_doors.downloadOwnPicture(user->id);
    }
    // Lets loadData take the social name for a player who has none.
    m_userDetailFetched = true;
    menu().setFBRewardState(kSocialRewardDue);
    setStep(StartupStep::LoadFriends);
}

void StartupMachine::onFriendsNotFetched() {
    if (m_doors.sessionOpen()) {
        m_doors.fetchFriends();
    }
}

void StartupMachine::onFriendsFetched() {
    // Builds one comma-separated text with the player's own id last: friends 7 and 9 and player 3
    // give "7,9,3".
    std::string list;
    for (const SocialPerson& friendOf : m_doors.friends()) {
        list += friendOf.id + ",";
    }
    if (const auto user = m_doors.socialUser()) {
        list += user->id;
    }
    GameSession::sharedInstance().setMyFriendList(list);
    for (const SocialPerson& friendOf : m_doors.friends()) {
        // Tested anew for each friend, so the loop stops adding downloads once the count passes
        // kMaxFriendPictures or the network turns slow. The start-up does not wait for the
        // pictures.
        if (m_doors.networkType() != HelperAnd::kSlowNetwork &&
            m_doors.pictureDownloads() <= kMaxFriendPictures && isSafePictureKey(friendOf.id)) {
            m_doors.downloadPicture(friendOf.id, friendOf.pictureAddress);
        }
    }
    setStep(StartupStep::LoadAllFriends);
}

void StartupMachine::onInvitableFriendsNotFetched() {
    if (m_doors.sessionOpen()) {
        m_doors.fetchInvitableFriends();
    }
}

void StartupMachine::onInvitableFriendsFetched() {
    eraseIfThere(fb::kInvitableCacheFile);
    createDirectory(fb::kOpponentPhotoFolder);
    fb::PhotoLoader::getInstance().removeNCreateImgFolder(fb::kLeaderboardPhotoFolder);
    for (const SocialPerson& friendOf : m_doors.invitableFriends()) {
        if (m_doors.networkType() != HelperAnd::kSlowNetwork &&
            m_doors.pictureDownloads() <= kMaxFriendPictures && isSafePictureKey(friendOf.name)) {
            m_doors.downloadPicture(friendOf.name, friendOf.pictureAddress);
        }
    }
    // The backend is asked about stored data only for an in-game login or a session opened since
    // the last completed start. Otherwise the local save is simply loaded.
    if (menu().getCalledFromInGame() || socialMark() == SocialMark::SessionOpened) {
        menu().setFBDataAvailability({});
        ParseManager::sharedInstance().checkFBDataAvailability();
        setStep(StartupStep::ProcessData);
    } else {
        setStep(StartupStep::LoadData);
    }
}
