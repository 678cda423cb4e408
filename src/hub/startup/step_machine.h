// The start-up's numbered steps, from the version check to the first scene, advanced once a frame. It keeps
// the game's state itself and reaches the screen, the social network and the multiplayer service through
// StartupDoors, which the start-up screen implements and a test can fake.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The values are stored in MenuDataManager::startupStep, which the log-in, name and update popups also write.
enum class StartupStep {
    Wait = -1,
    CheckVersion = 0,
    SocialLogin = 2,
    GetInformation = 3,
    LoadFriends = 4,
    LoadAllFriends = 5,
    ProcessData = 6,
    RemoveFiles = 7,
    LoadData = 8,
    SendToServer = 10,
    LoadServerData = 12,
    CreateUi = 14,
    CheckEvents = 15,
    Completed = 16,
    ConnectServer = 17,
};

// What the start-up left behind in the stored setting "###75".
enum class SocialMark { None = 0, SessionOpened = 1, Completed = 2 };
inline constexpr char kSocialMarkKey[] = "###75";

enum class FirstScene { Hub, Tutorial };

// A friend or the player as the social network describes them.
struct SocialPerson {
    std::string id;
    std::string name;
    std::string firstName;
    std::string pictureAddress;
};

class StartupDoors {
public:
    virtual ~StartupDoors() = default;

    // The screen.
    virtual void showStatus(std::string_view text) = 0;
    virtual void updateLoadingBar(int percent) = 0;
    // The panel that carries the status: the in-game overlay or the launch look's bottom panel.
    virtual void showStatusPanel(bool shown) = 0;
    virtual void addLoadingBar() = 0;
    virtual void addLoginPopup() = 0;
    virtual void addNamePopup() = 0;
    virtual void addUpdatePopup() = 0;
    virtual void showNoNetwork() = 0;
    virtual void stopUpdates() = 0;
    virtual void prepareInvitePanel() = 0;
    // Builds the first scene and keeps it; then shows its welcome (for the hub) and replaces the running one.
    virtual void prepareScene(FirstScene scene) = 0;
    virtual void welcomeToHub() = 0;
    virtual void replaceScene() = 0;

    // The phone and the social network.
    virtual bool networkAvailable() = 0;
    virtual int networkType() = 0;
    virtual bool sessionOpen() = 0;
    virtual bool sessionClosed() = 0;
    virtual void openSession() = 0;
    virtual void fetchUserDetail() = 0;
    virtual void fetchFriends() = 0;
    virtual void fetchInvitableFriends() = 0;
    virtual std::optional<SocialPerson> socialUser() = 0;
    virtual std::vector<SocialPerson> friends() = 0;
    virtual std::vector<SocialPerson> invitableFriends() = 0;
    virtual void downloadOwnPicture(const std::string& id) = 0;
    virtual void downloadPicture(const std::string& key, const std::string& address) = 0;
    virtual int pictureDownloads() = 0;

    // The multiplayer service.
    virtual void connect(const std::string& userId) = 0;
    virtual bool connected() = 0;
    virtual int connectionCode() = 0;
    virtual void askOwnLiveInfo(const std::string& userId) = 0;
    virtual void sendPrivateChat(const std::string& userId, const std::string& text) = 0;
};

// A picture key names a file in a picture folder; one from a friend's record may not climb out of it.
bool isSafePictureKey(std::string_view key);
// Where a worn shirt is recorded in the inventory, which counts shirts by their place in the shirt table.
int shirtPosition(int shirtId);
// A shirt id from a save or the backend, as the recolour table may take it: -1 for none, below that 0.
int repairedShirtId(int shirtId);
std::string_view statusText(StartupStep step);

class StartupMachine {
public:
    static constexpr int kBuiltProgress = 10;
    static constexpr int kStepProgress = 15;
    static constexpr float kRoutingDelay = 0.1f;
    static constexpr float kRelayPatience = 80;
    static constexpr int kLaunchesBetweenVersionChecks = 2;
    static constexpr int kMaxFriendPictures = 14;
    static constexpr int kOnlineNotice = 4;

    explicit StartupMachine(StartupDoors& doors) : m_doors(doors) {}

    // What the screen does after building its look. False when there is no network: then nothing runs.
    bool start();
    // One frame.
    void update(float seconds);

    // The social network's reports.
    void onSessionStateChanged();
    void onUserDetailFetched();
    void onUserDetailNotFetched();
    void onFriendsFetched();
    void onFriendsNotFetched();
    void onInvitableFriendsFetched();
    void onInvitableFriendsNotFetched();

    int progress() const { return m_progress; }
    bool finished() const { return m_finished; }
    bool relayFallbackArmed() const { return m_relayPatience.has_value(); }
    static StartupStep step();
    static void setStep(StartupStep step);

private:
    void route();
    void runStep(StartupStep step);
    void checkVersion();
    void socialLogin();
    void processData();
    void removeTemporaryFiles();
    void loadData();
    void sendToServer();
    void createUi();
    void checkEvents();
    void checkConnectToRelayCondition();
    void complete();
    void bypassRelay();
    void loadSave();
    void removeFBPlistData();
    void acted() { m_progress += kStepProgress; }

    StartupDoors& m_doors;
    int m_progress = 0;
    bool m_loginStarted = false; // the session observer acts on a closed session only then
    bool m_userDetailFetched = false;
    bool m_finished = false;
    std::optional<float> m_routingDelay;
    std::optional<float> m_relayPatience;
};
