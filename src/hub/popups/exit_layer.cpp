/*
 * Asks for confirmation and then either quits the game or leaves the match, as the scene state
 * decides at each step. Quitting saves first, then closes the game at once or waits for the
 * connection to be let go, in which case the notification observed while the layer is on stage
 * does the closing. Leaving a match settles a tournament or goes back to the game room, and resets
 * the win streak. Declining slides the popup back to the point it came from.
 */
#include "hub/popups/exit_layer.h"

#include "backend/parse_manager.h"
#include "core/bridges/analytics.h"
#include "core/bridges/helper_and.h"
#include "core/constants/notifications.h"
#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/menu/notice_rules.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/ui/screen_fit.h"
#include "core/ui/widgets.h"
#include "engine/director.h"
#include "hub/room/game_room_layer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/connection.h"
#include "tournament/screens/tournament_layer.h"
#include "tournament/tournament.h"

using namespace engine;

namespace {

constexpr float kSceneSlideSeconds = 0.5f;
constexpr int kThemeVariants = 4;

SceneState sceneState() {
    return GameSession::sharedInstance().sceneState;
}

} // namespace

std::shared_ptr<ExitLayer> ExitLayer::create() {
    return make<ExitLayer>();
}

// Call it after create: the layout, the buttons and the texts are set up here. The point is kept
// because the popup slides back to it on closing.
void ExitLayer::Loading(Vec2 point, MenuState state) {
    m_point = point;
    m_layout = addLayoutLayer(*this, "exit screen.ExportJson");
    m_rootPanel = m_layout->child<Widget>("rootpanel");
    fitToScreen(*m_rootPanel);
    initWithPopup(state, OpenKind::Slide, m_rootPanel, m_point);

    bindButton(*m_rootPanel, "yes_button", [this] { yesBtnCallBack(); });
    bindButton(*m_rootPanel, "cancel_button", [this] { cancelBtnCallBack(); });
    switch (sceneState()) {
        case SceneState::Hub:
            setChildVisible(*m_rootPanel, "leav_test", false);
            setLabelText(*m_rootPanel, "label_0_0", texts::kConfirmExit);
            setLabelText(*m_rootPanel, "label", "Exit");
            break;
        case SceneState::Match:
            setChildVisible(*m_rootPanel, "leav_test", true);
            setLabelText(*m_rootPanel, "label_0_0", texts::kConfirmLeave);
            setLabelText(*m_rootPanel, "label", "Leave");
            break;
        default: break;
    }
    setBackKeyEnabled(true);
    addTouchDelegate(true);

    // In a match the popup takes the colours of the ground's theme.
    const int theme = sceneState() == SceneState::Match ? GameSession::sharedInstance().getCurrentUID() : 0;
    // Turns on the parts that carry the theme's number and turns off the other variants. With
    // theme 2 in a match, img_2, cancel_button_2 and yes_button_2 are active, and those of 0, 1
    // and 3 are not. Parts that the layout lacks are skipped.
    for (int variant = 0; variant < kThemeVariants; ++variant) {
        const bool chosen = variant == theme;
        const std::string number = std::to_string(variant);
        if (auto image = std::dynamic_pointer_cast<Widget>(m_rootPanel->childOrNull("img_" + number))) {
            setActive(*image, chosen);
        }
        for (const char* prefix : {"cancel_button_", "yes_button_"}) {
            auto button = std::dynamic_pointer_cast<Widget>(m_rootPanel->childOrNull(prefix + number));
            if (!button) {
                continue;
            }
            setActive(*button, chosen);
            if (chosen) {
                // The first letter is enough to tell the two prefixes apart.
                const bool yes = prefix[0] == 'y';
                bindButton(button, [this, yes] { yes ? yesBtnCallBack() : cancelBtnCallBack(); });
            }
        }
    }
}

void ExitLayer::onEnter() {
    CricketLayer::onEnter();
    // The handler uses this layer, so onExit has to end the observing before the layer goes.
    observe(notification::kRemoveLayer, [this](const Value&) { removeLayer(); });
}

void ExitLayer::onExit() {
    stopObserving(notification::kRemoveLayer);
    CricketLayer::onExit();
}

void ExitLayer::onBackKey() {
    setBackKeyEnabled(false);
    closeByMode();
}

void ExitLayer::cancelBtnCallBack() {
    closeByMode();
}

// The scene state picks the menu state that takes over once the popup is gone.
void ExitLayer::closeByMode() {
    switch (sceneState()) {
        case SceneState::Hub:
            removeWithAction(MenuState::Hub, CloseKind::Slide, m_rootPanel, nullptr, m_point);
            break;
        case SceneState::Match:
            removeWithAction(MenuState::Match, CloseKind::Slide, m_rootPanel, nullptr, m_point);
            break;
        default: break;
    }
}

// Closes as the match case of closeByMode does, but without looking at the scene state.
void ExitLayer::removeIngameLayer() {
    removeWithAction(MenuState::Match, CloseKind::Slide, m_rootPanel, nullptr, m_point);
}

void ExitLayer::yesBtnCallBack() {
    switch (sceneState()) {
        case SceneState::Hub: quitGame(); break;
        case SceneState::Match: leaveMatch(); break;
        default: break;
    }
}

void ExitLayer::quitGame() {
    setLabelText(*m_rootPanel, "label_0_0", texts::kDisconnecting);
    // The time is set before saveData so that the save can take it in, and both come before either
    // way of closing the game.
    MenuDataManager::sharedInstance().setsavedTime(MenuDataManager::getCurrentTimeTicks());
    GameDataUtil::sharedInstance().saveData();
    RelayManager& relay = RelayManager::sharedInstance();
    if (quitClosesAtOnce(relay.getCurrentConnectionCode())) {
        HelperAnd::appClose();
        return;
    }
    // The overlay posts "removelayer" once the service has let go, and then the game closes.
    Connection::sharedInstance().addConnectionNode(texts::kDisconnecting, ConnectionType::Disconnecting);
    relay.DisconnectClient();
}

void ExitLayer::leaveMatch() {
    AnalyticX::logEvent(analytics::kLeftMatch);
    GameSession& session = GameSession::sharedInstance();
    if (session.gameMode == GameMode::Tournament) {
        Tournament& tournament = Tournament::sharedInstance();
        if (tournament.opponentRecord.computer) {
            // A copy, so that setWinner is not handed a reference into the very tournament it
            // works on.
            const TGAMEPLAYER opponent = tournament.opponentRecord;
            tournament.setWinner(opponent);
        }
        RelayManager::sharedInstance().LeaveRoom(tournament.currentRoomId);
        director::replaceScene(TournamentLayer::scene(), Transition::SlideInFromRight, kSceneSlideSeconds);
    } else {
        director::replaceScene(GameRoomLayer::scene(), Transition::SlideInFromLeft, kSceneSlideSeconds);
    }
    // From here on the code works on shared managers and not on this layer, whose scene is being
    // replaced.
    session.setisLeavingRoom(true);
    ParseManager::sharedInstance().saveDateAndTime(ParseManager::kNoWin);
    // Leaving ends the streak in both game modes.
    UserProfile::sharedInstance().winStreak = 0;
}

void ExitLayer::removeLayer() {
    // In a match the same notification does nothing here.
    if (sceneState() == SceneState::Hub) {
        HelperAnd::appClose();
    }
}
