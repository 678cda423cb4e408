#include "core/ui/social_restart.h"

#include "core/menu/menu_data_manager.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "hub/notices/hub_notices.h"
#include "hub/notices/notice_rules.h"
#include "hub/startup/splash_layer.h"
#include "multiplayer/relay_manager.h"

namespace social_restart {

void fbLogin() {
    hub_notices::fbLogin();
}

bool disconnectAndMoveToSplash() {
    const StartUpHandOver handOver =
        startUpHandOver(RelayManager::sharedInstance().getCurrentConnectionCode());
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
    MenuDataManager::sharedInstance().setCalledFromInGame(true);
    engine::director::replaceScene(SplashLayer::scene(), engine::Transition::Fade, 0);
    return true;
}

} // namespace social_restart
