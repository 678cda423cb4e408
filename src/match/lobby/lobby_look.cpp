#include <fmt/format.h>

#include "core/constants/asset_names.h"
#include "core/constants/texts.h"
#include "core/media_player.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/util/random.h"
#include "match/lobby/loading_layer.h"

namespace {
constexpr int kSearchAvatars = 10;
constexpr float kSearchListHeight = 237;
constexpr float kSearchScrollSeconds = 2.0f;
constexpr int kControlsFromMatch = 10; // the control buttons come after this many matches
} // namespace

void LoadingLayer::LoadingScreenUI() {
    const GameSession& session = GameSession::sharedInstance();
    const auto rematch = m_layout->find<engine::Widget>("rematch");
    for (const auto& button : {m_rematchButton, rematch}) {
        button->onTouch(
            [this](engine::Widget& sender, engine::TouchPhase phase) { rematchBtn(sender, phase); });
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
    if (const auto buddy = m_opponentPanel->findOrNull("buddyBtn")) {
        if (const auto widget = std::dynamic_pointer_cast<engine::Widget>(buddy)) {
            setActive(*widget, false);
        }
    }
}

void LoadingLayer::enableControlPanel(bool on) {
    if (on && UserProfile::sharedInstance().matchesPlayed > kControlsFromMatch) {
        setActive(*m_swipeButton, true);
        setActive(*m_tapButton, true);
        m_controlCaption->setVisible(true);
        enableControl(GameSession::sharedInstance().getPlayerControl());
        return;
    }
    for (const auto& widget :
         {m_swipeButton, m_tapButton, m_swipeSelected, m_tapSelected, m_controlCaption}) {
        setActive(*widget, false);
    }
}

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
    const engine::Button avatar(image_file::kAvatar2);
    const engine::Size size = avatar.size();
    m_opponentsList->setSize({size.width, kSearchListHeight});
    m_opponentsList->setTouchable(false);
    m_opponentsList->setClipping(true);
    m_opponentsList->setContainerSize({size.width, kSearchAvatars * size.height});
    m_opponentsList->scrollToBottom(kSearchScrollSeconds, true);
    addElementsToScrollView(kSearchAvatars);
}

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

void LoadingLayer::updateScroll() {
    m_opponentsList->container().removeAllChildren();
    initopponentScrollView();
}

void LoadingLayer::stopSearchAnimation() {
    unschedule(kSearchTimer);
    m_opponentsList->container().removeAllChildren();
    m_opponentsList->setVisible(false);
}
