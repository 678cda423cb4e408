/*
 * Dresses the screen as a lobby: cuts the cards down, uses the rematch button as a plate for the
 * status text, hides what belongs to the result and runs the reel of avatars shown during the
 * search. The buttons are wired here, but apart from the choice between swipe and tap, which is
 * handled on the spot and kept in the GameSession, their presses go to methods defined elsewhere
 * in the class. initopponentScrollView fills the reel, updateScroll starts it over and
 * stopSearchAnimation ends it. The panels, the list and m_layout must be set before any of this
 * runs.
 */
#include <fmt/format.h>

#include "core/constants/asset_names.h"
#include "core/constants/texts.h"
#include "core/media_player.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/random.h"
#include "engine/effects.h"
#include "match/lobby/loading_layer.h"

namespace {
constexpr int kSearchAvatars = 10;
constexpr float kSearchScrollSeconds = 2.0f;
constexpr int kControlsFromMatch = 10; // the control buttons come after this many matches
// The result fills a card from its foot up; the lobby shows only the photo, the name and the stake, so its
// cards end this far above the foot, just below the stake's plate.
constexpr float kLobbyCardFoot = 186;
// What follows the cards up, and what the shorter cards' group moves down by half of it to stay centred.
constexpr const char* kBelowLobbyCards[] = {"rematch_btn", "rematch", "hand"};
constexpr const char* kLobbyGroup[] = {"bundry_panal", "vs",      "player_panal", "opponent_panal",
                                       "rematch_btn",  "rematch", "hand"};
} // namespace

// Cards and group are moved from wherever they stand at the time, so this fits one call per
// layout: a second one would cut the cards and shift the group again.
void LoadingLayer::shortenLobbyCards() {
    // The search reel turns inside the opponent's round photo frame, not in a box across the card.
    const engine::NodePtr photo = m_opponentPanel->child("img");
    auto frame = std::make_shared<engine::Stencil>();
    frame->setName("reel_frame");
    frame->setCircle(photo->position(),
                     std::min(photo->size().width, photo->size().height) * kPhotoRadiusShare);
    // The frame takes over the list's order among the panel's children, so the reel stays at the
    // depth it had. The frame gets no position of its own, so the circle and the list keep using
    // the panel's coordinates unconverted.
    const int order = m_opponentsList->zOrder();
    m_opponentsList->removeFromParent(false);
    frame->addChild(m_opponentsList);
    m_opponentPanel->addChild(frame, order);

    for (const auto& panel : {m_playerPanel, m_opponentPanel}) {
        // The card keeps its top: its foot rises, whatever point of it its anchor holds.
        const auto card = panel->child<engine::Widget>("card");
        // With the anchor at 0.5 the position rises by 93 while the height shrinks by 186, half of
        // it above the anchor, so the top stays put. With the anchor at 0 the position rises by
        // the full 186, with it at 1 not at all.
        card->setPosition(card->position() + engine::Vec2{0, kLobbyCardFoot * (1 - card->anchor().y)});
        card->setSize({card->size().width, card->size().height - kLobbyCardFoot});
    }
    // The foot is measured inside the panel, while the parts below are placed in the layout, so
    // the panel's scale converts it: at a scale of 0.5 the cut is 93.
    const float cut = kLobbyCardFoot * m_playerPanel->scale();
    for (const char* name : kBelowLobbyCards) {
        const engine::NodePtr part = m_layout->child(name);
        part->setPosition(part->position() + engine::Vec2{0, cut});
    }
    // The parts below the cards, already raised by the whole cut, end up half of it higher; the
    // panels end up half of it lower.
    for (const char* name : kLobbyGroup) {
        const engine::NodePtr part = m_layout->child(name);
        part->setPosition(part->position() - engine::Vec2{0, cut / 2});
    }
    // With nothing below the names, "VS" stands between the two photos.
    const engine::NodePtr versus = m_layout->child("vs");
    // Read only after the group has moved, or "VS" would line up with the photos' former height.
    // The opponent's photo position goes through the player's panel, so "img" must stand at the
    // same height in both panels.
    const engine::Vec2 between = m_layout->toNodeSpace(m_playerPanel->toWorldSpace(photo->position()));
    versus->setPosition({versus->position().x, between.y});
}

void LoadingLayer::LoadingScreenUI() {
    const GameSession& session = GameSession::sharedInstance();
    const auto rematch = m_layout->find<engine::Widget>("rematch");
    for (const auto& button : {m_rematchButton, rematch}) {
        button->onTouch(
            [this](engine::Widget& sender, engine::TouchPhase phase) { rematchBtn(sender, phase); });
        // The press handler is attached, but with touch off the button merely carries the status
        // text.
        button->setTouchable(false);
    }
    m_rematchButton->setVisible(true);
    rematch->setVisible(false);
    for (const char* name : {"rematch_coins", "remtch_img_normal", "remtch_img_select"}) {
        setChildVisible(*m_rematchButton, name, false);
    }
    setRematchBtnText(session.gameMode == GameMode::Friend ? texts::kWaitingForFriend
                                                           : texts::kFindingPlayers);

    for (const auto& panel : {m_playerPanel, m_opponentPanel}) {
        for (const char* name : {"winner_bar", "chat_bar", "popup_selected", "reward_panel", "batsman",
                                 "bowler", "BitmapLabel_373", "score_txt"}) {
            setChildVisible(*panel, name, false);
        }
        setChildVisible(*panel, "amount", true);
        setChildVisible(*panel, "amount_bg", true);
    }
    bindButton(
        m_layout->find<engine::Widget>("cancal_btn"), [this] { backBtnCallBack(); }, ButtonSound::Silent);

    m_shareButton->setVisible(false);
    m_shareButton->onTouch([this](engine::Widget&, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended) {
            shareFbBtn();
        }
    });
    m_shareButton->setTouchable(false);

    m_swipeButton->onTouch([this](engine::Widget&, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended) {
            MediaPlayer::playSFXButton();
            enableControl(BattingControl::Swipe);
        }
    });
    m_tapButton->onTouch([this](engine::Widget&, engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Ended) {
            MediaPlayer::playSFXButton();
            enableControl(BattingControl::Tap);
        }
    });
    enableControlPanel(true);

    bindButton(m_chatButton, [this] { chatBtnCallBack(); });
    setActive(*m_chatButton, false);

    setChildVisible(*m_topLeft, "timepanel/time_filer", false);
    m_topLeft->setVisible(false);
    // The layout may lack this button, so a missing node, or one that is no widget, is passed
    // over.
    if (const auto buddy = m_opponentPanel->findOrNull("buddyBtn")) {
        if (const auto widget = std::dynamic_pointer_cast<engine::Widget>(buddy)) {
            setActive(*widget, false);
        }
    }
}

// Shows the swipe and tap choice only from the eleventh match on, since exactly 10 matches played
// still hides it. Hiding also covers the two selection marks, which enableControl may have left
// visible.
void LoadingLayer::enableControlPanel(bool on) {
    if (on && UserProfile::sharedInstance().matchesPlayed > kControlsFromMatch) {
        setActive(*m_swipeButton, true);
        setActive(*m_tapButton, true);
        m_controlCaption->setVisible(true);
        // Both buttons were just made active; this marks the control stored in the session and
        // switches its button off again. If the session holds neither swipe nor tap, both buttons
        // stay active.
        enableControl(GameSession::sharedInstance().getPlayerControl());
        return;
    }
    for (const auto& widget :
         {m_swipeButton, m_tapButton, m_swipeSelected, m_tapSelected, m_controlCaption}) {
        setActive(*widget, false);
    }
}

// The chosen control's button goes inactive and its mark appears, so only the other one can be
// pressed next: after Tap, the tap mark shows and the swipe button is live. Any other value
// changes nothing, neither on screen nor in the session.
void LoadingLayer::enableControl(BattingControl control) {
    const bool swipe = control == BattingControl::Swipe;
    if (control != BattingControl::Swipe && control != BattingControl::Tap) {
        return;
    }
    m_swipeSelected->setVisible(swipe);
    setActive(*m_swipeButton, !swipe);
    m_tapSelected->setVisible(!swipe);
    setActive(*m_tapButton, swipe);
    GameSession::sharedInstance().setPlayerControl(control);
}

void LoadingLayer::initopponentScrollView() {
    // Created only to measure an avatar; it is never added to the screen.
    const engine::Button avatar(image_file::kAvatar2);
    const engine::Size size = avatar.size();
    // As tall as the layout draws it: the photo's frame.
    m_opponentsList->setSize({size.width, m_opponentsList->size().height});
    m_opponentsList->setTouchable(false);
    m_opponentsList->setClipping(true);
    // Must be set before addElementsToScrollView, which divides the container's height among the
    // avatars.
    m_opponentsList->setContainerSize({size.width, kSearchAvatars * size.height});
    m_opponentsList->scrollToBottom(kSearchScrollSeconds, true);
    addElementsToScrollView(kSearchAvatars);
}

// Spreads the avatars evenly over the container, each in the middle of its own slot: with a height
// of 1000 and a count of 10 the centres lie at 50, 150 and so on up to 950. The count divides the
// height, so it must be above zero.
void LoadingLayer::addElementsToScrollView(int count) {
    rng::seedWithTimeSquared();
    const engine::Size size = m_opponentsList->size();
    const float height = m_opponentsList->container().size().height / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        auto avatar = std::make_shared<engine::Sprite>(fmt::format("avatar_0{}.png", 1 + rng::below(2)));
        avatar->setScale(1);
        avatar->setPosition({size.width / 2, height * (static_cast<float>(i) + 0.5f)});
        m_opponentsList->container().addChild(avatar, -1, i);
    }
}

// Emptying the container first keeps a new round of avatars from piling up on the last one.
void LoadingLayer::updateScroll() {
    m_opponentsList->container().removeAllChildren();
    initopponentScrollView();
}

// Hides the list as well as emptying it. Neither updateScroll nor initopponentScrollView makes it
// visible again, so a new search has to do that itself.
void LoadingLayer::stopSearchAnimation() {
    unschedule("search");
    m_opponentsList->container().removeAllChildren();
    m_opponentsList->setVisible(false);
}
