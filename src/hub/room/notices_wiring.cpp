// The hub's side buttons, notices, hints and rewards: the hub's methods hand over to their own files.
#include "hub/free_coins/free_coin_layer.h"
#include "hub/notices/hub_notices.h"
#include "hub/notices/side_buttons.h"
#include "hub/room/game_room_layer.h"
#include "hub/shop/shop_layer.h"

// Both openers hold this layer by plain pointer, so they must not be called once the layer is
// gone.
void GameRoomLayer::bindSideButtons() {
    side_buttons::Openers openers;
    openers.freeCoins = [this](engine::Vec2 from) {
        auto popup = FreeCoinLayer::create();
        // The popup gets the position handed to the opener before it joins the hub.
        popup->Loading(from);
        addChild(popup, 1);
    };
    // The shop has no use for the position; it is given the hub itself to show on.
    openers.shop = [this](engine::Vec2) { ShopLayer::showOn(*this); };
    side_buttons::bindSideButtons(*this, m_layout, openers);
}

void GameRoomLayer::displayShopItems() {
    side_buttons::displayShopItems(m_layout);
}

void GameRoomLayer::showFBReward() {
    hub_notices::showFBReward(*this);
}

void GameRoomLayer::viewTutorail() {
    hub_notices::viewTutorail(m_layout);
}

// Called on the way back from the rooms and again whenever a popup closes, so it has to bear
// repeated calls.
void GameRoomLayer::manageHandnAim() {
    hub_notices::manageHandnAim(m_layout);
}

void GameRoomLayer::showRatingScreen() {
    hub_notices::showRatingScreen(*this, m_layout);
}

void GameRoomLayer::addForceLoadingScreen(bool shown) {
    hub_notices::addForceLoadingScreen(*this, m_layout, shown);
}

void GameRoomLayer::scheduleVedioAddCheck() {
    hub_notices::scheduleVedioAddCheck(*this, m_layout);
}

// Also run from the timer that bringPanelsBack sets while popups are pending.
void GameRoomLayer::DisplayUnlockedFeatureIDs() {
    hub_notices::DisplayUnlockedFeatureIDs(*this, m_layout);
}

void GameRoomLayer::onSessionStateChanged() {
    hub_notices::onSessionStateChanged(*this, m_layout);
}

// Takes nothing from the hub: friendsplayBtn marks the login as in progress in the session before
// calling this.
void GameRoomLayer::fbLogin() {
    hub_notices::fbLogin();
}

void GameRoomLayer::onAddResponse(bool watched) {
    hub_notices::onAddResponse(*this, m_layout, watched);
}
