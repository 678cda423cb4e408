/*
 * Requests a social log-in and, as a separate step, sends the game back to its start-up screen.
 * Neither function waits: the log-in is only asked for, and the restart declines for now while the
 * relay connection cannot be handed over.
 */
#include "core/ui/social_restart.h"

#include "backend/social/session.h"
#include "core/menu/menu_data_manager.h"
#include "core/menu/notice_rules.h"
#include "core/menu/scene_doors.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "multiplayer/relay_manager.h"

namespace social_restart {

void fbLogin() {
    using social::facebook::Session;
    Session* session = Session::getActiveSession();
    if (session && !session->isOpened()) {
        session->open(true, {"user_friends"}, social::facebook::DefaultAudience::Everyone,
                      social::facebook::LoginBehavior::Interactive);
    }
    MenuDataManager::sharedInstance().setActionFBLogin(true);
}

bool disconnectAndMoveToSplash() {
    const StartUpHandOver handOver =
        startUpHandOver(RelayManager::sharedInstance().getCurrentConnectionCode());
    // This check comes before any change, so a declined call leaves the connection, the save and
    // the scene as they were.
    if (handOver == StartUpHandOver::Wait) {
        return false;
    }
    GameSession& session = GameSession::sharedInstance();
    if (handOver == StartUpHandOver::DisconnectFirst) {
        RelayManager::sharedInstance().DisconnectClient();
        session.disconnectState = DisconnectState::Requested;
    }
    session.resetLeaderboard();
    // The start-up screen reloads the save: what was bought since the last one must be in it.
    GameDataUtil::sharedInstance().saveData();
    // Set before the next line opens the start-up scene, so the flag is already in place when that
    // scene is built.
    MenuDataManager::sharedInstance().setCalledFromInGame(true);
    engine::director::replaceScene(scene_doors::open(Door::StartUp), engine::Transition::Fade, 0);
    return true;
}

} // namespace social_restart
