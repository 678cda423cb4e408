// The play-with-buddies popup: tick some buddies, choose a room, and challenge them.
#pragma once

#include "core/ui/cricket_layer.h"
#include "multiplayer/screens/friend_list.h"

class BuddyLayer final : public CricketLayer {
public:
    static std::shared_ptr<BuddyLayer> create() { return engine::make<BuddyLayer>(); }
    bool init() override;
    void onBackKey() override;

private:
    void Loading();
    void fillList();
    void setUpRooms();
    void animateRooms(bool on);
    void roomBtnTouchEvent(int room);
    // Opens the keyboard for the search, unless it is open.
    void challegeTextfieldPanelTouch();
    void moveRoomPanel(bool in);
    void playBtnTouchEvent();
    void ticksChanged();
    void resetRooms();
    void close();

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_panel;
    engine::WidgetPtr m_roomPanel;
    float m_roomRestY = 0;
    std::vector<engine::WidgetPtr> m_unlockedRooms;
    FriendList m_buddies;
    bool m_animating = false;
    bool m_built = false;
    int m_lastTicked = 0;
    // The room of the play button: the one touched, else the last unlocked one; -1 when it is unaffordable.
    int m_room = -1;
};
