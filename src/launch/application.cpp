#include "launch/application.h"

#include "backend/parse_manager.h"
#include "backend/social/facebook.h"
#include "backend/social/session.h"
#include "core/menu/menu_data_manager.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "engine/audio.h"
#include "hub/startup/logo_layer.h"
#include "multiplayer/data_transfer.h"
#include "multiplayer/screens/connection.h"
#include "multiplayer/screens/global_layer.h"
#include "tournament/tournament.h"

namespace {

constexpr engine::Size kDesignResolution{640, 960};
// The tutorials choose their second set of popup texts by it.
constexpr int kGameResourceType = 1;

} // namespace

void CricketApp::prepareFirstFrame() {
    installSearchPaths();
    LogoLayer::readFirstPicture();
}

bool CricketApp::applicationDidFinishLaunching() {
    GLOBAL_BOOL_REWARD_JSON_LOAD = false;
    social::facebook::Session::start();
    // The engine's view is its own, and its frame rate, scale and statistics are fixed; what is left to
    // choose is the design and where the assets are.
    _globalDeviceResolution = engine::director::frameSize();
    engine::director::setGameResourceType(kGameResourceType);
    engine::director::setDesignResolution(kDesignResolution);
    installSearchPaths();

    social::facebook::Facebook::getInstance().start();
    GLOBAL_BOOL_REWARD_JSON_LOAD = true;

    engine::director::setNotificationNode(GlobalLayer::create(GlobalLayer::Overlay::Later));
    ParseManager::sharedInstance().getTime();
    engine::director::replaceScene(LogoLayer::scene());
    return true;
}

void CricketApp::applicationDidShowFirstFrame() {
    GlobalLayer::buildOverlay();
}

void CricketApp::applicationDidEnterBackground() {
    engine::director::stopAnimation();
    engine::audio::pauseMusic();
    engine::audio::pauseAllEffects();

    MenuDataManager::sharedInstance().setsavedTime(MenuDataManager::getCurrentTimeTicks());
    GameDataUtil& game = GameDataUtil::sharedInstance();
    game.saveData();
    if (game.getState() == PlayState::MatchRunning)
        game.setBackgroundEnterTime();
}

void CricketApp::applicationWillEnterForeground() {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    // Every correction below measures from the stamp taken on the way out.
    const auto secondsAway = static_cast<float>(MenuDataManager::getCurrentTimeTicks() - menu.getsavedTime());

    ParseManager& backend = ParseManager::sharedInstance();
    backend.requestTournamentTimeDataFromParse();
    backend.getTime();

    engine::director::startAnimation();
    engine::audio::resumeMusic();
    engine::audio::resumeAllEffects();

    menu.setFreeCoinsTimeronRestart();

    // The time away counts against the player's own return in a tournament match.
    Connection& overlay = Connection::sharedInstance();
    overlay.setOwnWaitRunning(true);
    overlay.updateTournamentTimers();

    if (GameDataUtil::sharedInstance().getState() == PlayState::MatchRunning)
        DataTransfer::Instance().timeCallBack();

    Tournament::sharedInstance().resumeFromBackground(secondsAway);
}
