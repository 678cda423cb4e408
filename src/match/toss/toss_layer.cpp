#include "match/toss/toss_layer.h"

#include "core/media_player.h"
#include "core/ui/popup_motion.h"
#include "hub/screen_fit.h"
#include "match/rules/game_engine.h"
#include "match/team/player_selection_layer.h"
#include "match/toss/toss_outcome.h"
#include "multiplayer/relay_manager.h"
#include "tournament/tournament.h"

namespace {
constexpr char kLayoutFile[] = "toss_screen.ExportJson";
constexpr char kTossAnimation[] = "toss_anim";
constexpr int kBlackOpacity = 50;
constexpr int kRoleImageOrder = 3;
// The popup's ribbon stands this far above its top edge, at the popup's scale.
constexpr float kRibbonAbove = 42;
// Kept between the popup's ribbon and the lobby's room ribbon above it.
constexpr float kRibbonClearance = 8;
} // namespace

std::shared_ptr<TossLayer> TossLayer::create() {
    return engine::make<TossLayer>();
}

bool TossLayer::init() {
    if (!CricketLayer::init()) {
        return false;
    }
    Loading();
    return true;
}

void TossLayer::onEnter() {
    CricketLayer::onEnter();
    keepClearOfTheRoomName();
}

// The lobby's room ribbon stands above the popup; where a squarer window brings the two together, the popup
// comes to rest lower, so that its own ribbon does not cover the room's name.
void TossLayer::keepClearOfTheRoomName() {
    const engine::Node* lobby = parent();
    const engine::NodePtr room = lobby ? lobby->findOrNull("bundry_panal") : nullptr;
    if (!room || room->children().empty()) {
        return;
    }
    // Measured where the popup rests once it has dropped in.
    const float rise = m_layout->position().y - popup_motion::kDropRest.y;
    const float top = m_tossPopup->worldBox().maxY() + kRibbonAbove * m_tossPopup->toWorld().a - rise;
    const float below = room->children().front()->worldBox().minY() - kRibbonClearance;
    if (top > below) {
        m_rootPanel->setY(m_rootPanel->position().y - (top - below));
    }
}

void TossLayer::Loading() {
    initUILayer();
    // The toss runs by itself: nothing to touch, no way back.
    removeTouchDelegate();
    setBackKeyEnabled(false);
    showTossAnim();
}

void TossLayer::initUILayer() {
    addChild(std::make_shared<engine::ColorLayer>(engine::Color{0, 0, 0, kBlackOpacity}), -1);
    m_touchGroup = std::make_shared<engine::WidgetLayer>();
    m_touchGroup->scheduleUpdate();
    addChild(m_touchGroup);
    m_layout = engine::loadLayout(kLayoutFile);
    m_touchGroup->addChild(m_layout);
    initWithPopup(MenuState::Lobby, OpenKind::Drop, m_layout, {0, 0});
    m_rootPanel = m_layout->child<engine::Widget>("rootpanel");
    fitToScreen(*m_rootPanel);
    m_tossPopup = m_rootPanel->child<engine::Widget>("tosspopup");
    m_tossPopup->child("batsmanimg")->setVisible(false);
    m_tossPopup->child("bolwerimg")->setVisible(false);
}

void TossLayer::showTossAnim() {
    m_tossPopup->child<engine::Label>("roletext")->setText("Waiting for Toss...");
    engine::playLayoutAction(m_layout, kTossAnimation);
    MediaPlayer::sharedInstance().playEffect(Effect::CoinToss);
    scheduleOnce("toss", kSpinSeconds, [this] { stopTossAnimation(); });
}

void TossLayer::stopTossAnimation() {
    engine::stopLayoutAction(m_layout, kTossAnimation);
    // The spinning coin gives way to the role's picture.
    if (const auto coin = m_tossPopup->childOrNull("coin")) {
        coin->setVisible(false);
    }
    const auto batsman = m_tossPopup->child("batsmanimg");
    const auto bowler = m_tossPopup->child("bolwerimg");
    batsman->setZOrder(kRoleImageOrder);
    bowler->setZOrder(kRoleImageOrder);
    const Role role = GameEngine::Instance().GetCurrentRole();
    if (const auto outcome = tossOutcomeFor(role)) {
        m_tossPopup->child<engine::Label>("roletext")->setText(outcome->roleText);
        batsman->setVisible(outcome->showBatsman);
        bowler->setVisible(outcome->showBowler);
        if (RelayManager::sharedInstance().getIsTournamentEnable()) {
            Tournament& tournament = Tournament::sharedInstance();
            TGAMEPLAYER& batsFirst = role == Role::Batting ? tournament.ownRecord : tournament.opponentRecord;
            batsFirst.currentInnings().batsFirst = true;
        }
    }
    scheduleOnce("roles", kRoleSeconds, [this] { allTransitionEnded(); });
}

void TossLayer::allTransitionEnded() {
    handOverFromToss();
    // Team selection fills the room pools by their cost when it opens.
    engine::director::replaceScene(PlayerSelectionLayer::scene(), engine::Transition::SlideInFromLeft, 0.5f);
}
