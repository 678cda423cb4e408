/*
 * Carries the rematch side of the result screen, from the press on a button to the return to the
 * lobby state. A press pays through lobby_rules, locks both rematch buttons and marks the session
 * as a rematch, while a timer gives a computer opponent its turn to answer. The status update
 * watches the two toss values in GameSession, and once both are set it starts a guarded timer that
 * brings the loading screen back. A press refused for want of energy opens a popup that sells a
 * refill for coins.
 */
#include "backend/parse_manager.h"
#include "core/bridges/helper_and.h"
#include "core/constants/node_tags.h"
#include "core/constants/texts.h"
#include "core/media_player.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core/util/random.h"
#include "match/lobby/loading_layer.h"
#include "multiplayer/screens/connection.h"

namespace {

// The keys of its timers.
constexpr char kComputerRematchTimer[] = "computer rematch";
constexpr char kRematchTransitionTimer[] = "rematch transition";
constexpr char kEnergyPopupFile[] = "energy_popup.ExportJson";

constexpr int kDimOpacity = 100;
constexpr int kDimOrder = 2;
constexpr int kPopupOrder = 3;
constexpr float kTransitionDelay = 2.5f;
constexpr int kMultiplierShown = 2;
constexpr int kMatchesBeforeComputerRematch = 4;

// The refill price at the squad's average ability; the last entry for an ability past the list.
int refillCost() {
    const IntList& costs = CIAPDataManager::sharedDataManager().getEnergyRefillCost();
    if (costs.empty()) {
        // Without this return an empty list would make `last` -1, and std::clamp needs an upper
        // bound that is not below the lower one.
        return 0;
    }
    // The cast drops the fraction, so an average of 3.7 picks entry 3. With five costs, an average
    // of 7 is clamped to entry 4.
    const int level = static_cast<int>(GameSession::sharedInstance().getAvgAbilityOFTeam());
    const int last = static_cast<int>(costs.size()) - 1;
    return costs[static_cast<std::size_t>(std::clamp(level, 0, last))];
}
} // namespace

// The decision is kept in the session because scheduleAIRematch reads it when its timer fires,
// including the timer that rematchBtn starts.
void LoadingLayer::checkAIRematchProb() {
    GameSession& session = GameSession::sharedInstance();
    rng::seedWithTime();
    const int roll = 1 + rng::below(99);
    if (!lobby_rules::computerWantsRematch(roll, session.room.getAiRematchProb())) {
        session.setIsAIRematchActive(false);
        return;
    }
    session.setIsAIRematchActive(true);
    scheduleOnce(kComputerRematchTimer, lobby_rules::computerRematchDelay(rng::below(5)),
                 [this] { scheduleAIRematch(); });
}

// The conditions are tested when the timer fires, not when it is set, so rematchBtn can start it
// without looking at the kind of opponent. The fifth match played is the first that passes, since
// 4 is not above the limit.
void LoadingLayer::scheduleAIRematch() {
    GameSession& session = GameSession::sharedInstance();
    if (!inTournament() && session.opponentKind == OpponentKind::Computer && session.getIsAIRematchActive() &&
        UserProfile::sharedInstance().matchesPlayed > kMatchesBeforeComputerRematch) {
        session.AIRematch();
    }
}

// Handles touches for both m_rematchButton and the widget named "rematch". Began just swaps the
// pictures; paying and starting the rematch wait for Ended.
void LoadingLayer::rematchBtn(engine::Widget& button, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) {
        setChildVisible(*m_rematchButton, "remtch_img_normal", true);
        setChildVisible(*m_rematchButton, "remtch_img_select", false);
        return;
    }
    if (phase != engine::TouchPhase::Ended) {
        return;
    }
    MediaPlayer::playSFXButton();
    GameSession& session = GameSession::sharedInstance();
    if (!button.isVisible() || session.rematchState != RematchState::Possible) {
        return;
    }
    // A refusal returns before the buttons are locked below, so the player can press again once
    // the cause is dealt with.
    switch (lobby_rules::payForRematch(HelperAnd::IsNetworkAvailable())) {
        case lobby_rules::RematchRefusal::NoNetwork:
            Connection::sharedInstance().addConnectionNode(texts::kNoNetwork, ConnectionType::NoNetwork);
            return;
        case lobby_rules::RematchRefusal::EnergyShort: addEnergyPopUp(); return;
        case lobby_rules::RematchRefusal::CoinsShort:
            if (const auto covered = childByTag<engine::Node>(node_tag::kCoveredScreen)) {
                covered->setVisible(false);
            }
            return;
        case lobby_rules::RematchRefusal::None: break;
    }
    const auto rematch = m_layout->find<engine::Widget>("rematch");
    // Either widget could take the next touch, so both are locked; a second press would otherwise
    // reach payForRematch again.
    m_rematchButton->setTouchable(false);
    rematch->setTouchable(false);
    // Set before TrasferData is called, so that whatever it reads from the session already
    // describes a rematch.
    session.startKind = StartKind::Rematch;
    session.handshakeState = HandshakeState::SendToss;
    session.TrasferData();
    button.setTouchable(false);
    if (button.name() == "rematch") {
        button.setVisible(false);
    }
    setChildVisible(*m_rematchButton, "remtch_img_normal", false);
    setChildVisible(*m_rematchButton, "remtch_img_select", true);
    setActive(*m_shareButton, false);
    enableControlPanel(true);
    setActive(*m_chatButton, false);
    scheduleOnce(kComputerRematchTimer, lobby_rules::computerRematchDelay(rng::below(5)),
                 [this] { scheduleAIRematch(); });
    // These lists feed the popups of the finished match; with bestList empty, enableBestScorePanel
    // opens nothing.
    session.abilityUpIdsThisMatch.clear();
    session.bestList.clear();
}

// Withdraws the rematch offer when the opponent is gone or the match belongs to a tournament. It
// does not turn the buttons back on; ResultScreenUI does that.
void LoadingLayer::updateMatchBtnText() {
    const GameSession& session = GameSession::sharedInstance();
    const auto multiplier = m_statusLine->findOrNull("multilabel");
    if (session.rematchState == RematchState::NotPossible || inTournament()) {
        const auto rematch = m_layout->find<engine::Widget>("rematch");
        m_rematchButton->setTouchable(false);
        rematch->setTouchable(false);
        rematch->setVisible(false);
        setChildVisible(*m_rematchButton, "remtch_img_normal", false);
        setChildVisible(*m_rematchButton, "remtch_img_select", false);
        setRematchBtnText(inTournament() ? "Match Ended" : texts::kOpponentLeft);
        if (multiplier) {
            multiplier->setVisible(false);
        }
        setActive(*m_chatButton, false);
        return;
    }
    if (multiplier) {
        multiplier->setVisible(ParseManager::sharedInstance().getMultiplierValue() >= kMultiplierShown);
    }
}

void LoadingLayer::updatetResultOppStatus() {
    GameSession& session = GameSession::sharedInstance();
    if (!session.chat.received.empty()) {
        // If several messages came in since the last call, the newest gets the bubble and the
        // clear drops the rest.
        showBubble(*m_opponentPanel, session.chat.received.back());
        session.chat.received.clear();
    }
    const auto bubble = m_opponentPanel->childOrNull("chat_bar");
    if (bubble) {
        // The order of the cases matters: a tournament hides the bubble whatever else holds, and
        // an opponent who cannot play is reported even if a toss value has already come from him.
        if (inTournament()) {
            bubble->setVisible(false);
        } else if (session.rematchState == RematchState::NotPossible) {
            setLabelText(*bubble, "chat_label", texts::kCannotPlayNow);
            bubble->setVisible(true);
        } else if (session.opponentToss != kNoToss) {
            setLabelText(*bubble, "chat_label", texts::kPlayAgain);
            bubble->setVisible(true);
        }
    }
    if (session.myToss != kNoToss && session.opponentToss != kNoToss) {
        if (m_rematchButton->isVisible()) {
            m_rematchButton->setTouchable(false);
        }
        // Both toss values can still be set at the next update, so the guard lets the transition
        // timer start just once.
        if (m_rematchGuard == kRematchNotStarted) {
            m_rematchGuard = kRematchStarted;
            scheduleOnce(kRematchTransitionTimer, kTransitionDelay, [this] { tempTransition(); });
        }
    }
}

void LoadingLayer::tempTransition() {
    LoadingScreenUI();
    // The state is kept here and in MenuDataManager, and both must change together;
    // initProfilePanel goes by m_state.
    m_state = MenuState::Lobby;
    MenuDataManager::sharedInstance().setCurrentState(MenuState::Lobby);
}

void LoadingLayer::addEnergyPopUp() {
    // The popup is recognised by its tag, so repeated refusals do not stack dimmers and panels.
    if (childByTag<engine::Node>(node_tag::kEnergyPopup)) {
        return;
    }
    addChild(std::make_shared<engine::ColorLayer>(engine::Color{0, 0, 0, kDimOpacity}), kDimOrder,
             node_tag::kEnergyDimmer);
    auto group = std::make_shared<engine::WidgetLayer>();
    const auto layout = engine::loadLayout(kEnergyPopupFile);
    group->addChild(layout);
    addChild(group, kPopupOrder, node_tag::kEnergyPopup);
    m_energyPanel = layout->find<engine::Widget>("Panel_6");
    bindButton(*m_energyPanel, "Button_19", [this] { energyYesBtnCallBack(); });
    bindButton(*m_energyPanel, "cancel_btn", [this] { energyNoBtnCallBack(); });
    m_energyPanel->find<engine::Label>("text_amount")->setText(lobby_rules::coinText(refillCost()));
    MenuDataManager::addInsufficientEnergyElements(*m_energyPanel->find<engine::ListView>("ListView_1"));
}

void LoadingLayer::energyYesBtnCallBack() {
    // The price is worked out afresh at the press, so the charge follows the squad's average
    // ability at that moment. If the coins fall short, the popup stays open and nothing is spent.
    const int cost = refillCost();
    GameEconomyInfo& economy = GameEconomyInfo::sharedEconomyinfo();
    if (!economy.isAvailable(Currency::Coins, cost)) {
        HelperAnd::showMessage("Not  Enough Currency");
        return;
    }
    economy.coins().SpendCurrency(cost);
    MenuDataManager::sharedInstance().energyCountdown = 0;
    GameSession::sharedInstance().updateEnergyBars(true);
    removeEnergyPopUp();
}

void LoadingLayer::energyNoBtnCallBack() {
    removeEnergyPopUp();
}

// The dimmer and the popup are separate children of the layer, so both tags have to go, and the
// member is reset so that it does not hold on to a closed panel.
void LoadingLayer::removeEnergyPopUp() {
    removeChildByTag(node_tag::kEnergyDimmer);
    removeChildByTag(node_tag::kEnergyPopup);
    m_energyPanel = nullptr;
}
