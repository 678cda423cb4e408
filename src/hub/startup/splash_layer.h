// The start-up screen: a splash picture with a status text and a loading bar, in front of the start-up's
// step machine, which ends by replacing it with the hub or, at the very first launch, the batting tutorial.
#pragma once

#include <memory>

#include "engine/ui.h"
#include "engine/widget.h"
#include "hub/startup/step_machine.h"

// StartupDoors is a private base: the class itself may pass *this to its machine as the doors, but
// outside code cannot call the doors on a SplashLayer. Keep it private, so that the machine alone
// decides when they are used.
class SplashLayer : public engine::Layer, private StartupDoors {
public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<SplashLayer> create();
    SplashLayer();
    ~SplashLayer() override;

    bool init() override;
    void update(float seconds) override;
    void onExit() override;

    // Read-only view of the machine, for looking at its state without being able to drive it.
    const StartupMachine& machine() const { return m_machine; }

private:
    void Loading();
    void initUI();
    void alignUI();
    void observeSocialNetwork();

    // StartupDoors
    void showStatus(std::string_view text) override;
    void updateLoadingBar(int percent) override;
    void showStatusPanel(bool shown) override;
    void addLoadingBar() override;
    void addLoginPopup() override;
    void addNamePopup() override;
    void addUpdatePopup() override;
    void showNoNetwork() override;
    void stopUpdates() override;
    void prepareInvitePanel() override;
    // Must come before welcomeToHub and replaceScene, which do nothing while no scene is prepared.
    void prepareScene(FirstScene scene) override;
    void welcomeToHub() override;
    void replaceScene() override;
    bool networkAvailable() override;
    int networkType() override;
    bool sessionOpen() override;
    bool sessionClosed() override;
    void openSession() override;
    void fetchUserDetail() override;
    void fetchFriends() override;
    void fetchInvitableFriends() override;
    std::optional<SocialPerson> socialUser() override;
    std::vector<SocialPerson> friends() override;
    std::vector<SocialPerson> invitableFriends() override;
    void downloadOwnPicture(const std::string& id) override;
    void downloadPicture(const std::string& key, const std::string& address) override;
    int pictureDownloads() override;
    void connect(const std::string& userId) override;
    bool connected() override;
    int connectionCode() override;
    void askOwnLiveInfo(const std::string& userId) override;
    void sendPrivateChat(const std::string& userId, const std::string& text) override;

    // Held by value, so it lives exactly as long as the doors it calls.
    StartupMachine m_machine;
    std::shared_ptr<engine::WidgetLayer> m_ui;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_splashBar;
    engine::WidgetPtr m_overlay;
    // Points at one of two labels, chosen in initUI by m_inGame.
    std::shared_ptr<engine::Label> m_status;
    std::shared_ptr<engine::LoadingBar> m_bar;
    engine::WidgetPtr m_barBackground;
    // Owned here from prepareScene until replaceScene moves it to the director.
    std::shared_ptr<engine::Scene> m_next;
    std::shared_ptr<engine::Node> m_nextHub;
    // Fixed in Loading; it does not follow later changes of the manager's flag.
    bool m_inGame = false;
};
