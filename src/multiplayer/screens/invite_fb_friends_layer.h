// The social friends panel: one tab challenges friends who play, the other invites those who do not.
#pragma once

#include "core/menu/menu_state.h"
#include "multiplayer/presence_poll.h"
#include "multiplayer/screens/friend_list.h"

class InviteFBFriendsLayer final : public engine::Layer {
public:
    static InviteFBFriendsLayer& sharedInstance();
    bool init() override;

    // Builds the panel, hidden, from the present friend lists, in place of what it held.
    void Loading(engine::Vec2 point = {});
    void visibleLayer(bool show, MenuState state);
    // Reloads the pictures and asks again who is online.
    void refreshFriendInfo();
    void onBackKey() override;
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return false; }
    void update(float seconds) override;

private:
    void fillLists();
    void startPresenceCheck();
    void showChallengeTab(bool challenge);
    void enablePanel(const engine::WidgetPtr& panel, bool enabled, bool challenge);
    void challengeTicksChanged();
    void showPictures();
    void playbtnEvent();
    void sendAppRequest();

    std::shared_ptr<engine::WidgetLayer> m_ui;
    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_challengePanel;
    engine::WidgetPtr m_invitePanel;
    FriendList m_players;
    FriendList m_invitable;
    std::vector<std::string> m_invitablePictures;
    PresencePoll m_presence{PresencePoll::Subject::Users};
    bool m_polling = false;
    bool m_built = false;
};
