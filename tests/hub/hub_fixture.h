// A runtime with no window over the default pack, with the hub one scene away: the set-up of the tests that
// open the hub and its screens by touch.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/runtime.h"
#include "engine/ui.h"
#include "hub/popups/energy_popup.h"
#include "hub/room/game_room_layer.h"
#include "hub/room/room_rules.h"
#include "hub/startup/logo_layer.h"
#include "hub/startup/splash_layer.h"
#include "platform/engine/headless_runtime.h"

using test_runtime::packFolder;

class HubFixture : public test_runtime::HeadlessRuntime {
protected:
    explicit HubFixture(const std::string& name, engine::Size window = {640, 960})
        : HeadlessRuntime(name, 1'700'000'000, window) {
        prepareGame();
    }
    // A new runtime over the same folder, as a relaunch of the game has.
    void relaunch() {
        startRuntime();
        prepareGame();
    }
    // The game's search paths and the phone that the hub asks.
    void prepareGame() {
        engine::files::setAssetRoot(packFolder() + "/640_960");
        engine::files::setSearchPaths({"ToolData", "JsonData", "GameData", "Layers", "sprites", ""});
        engine::takeProblems();
        // A swipe batsman, whom the hub offers no tap lesson.
        GameSession::sharedInstance().setPlayerControl(BattingControl::Swipe);
        // The phone: a network, and a toast that the test reads.
        engine::java::define("com/util/Helper", "isNetworkAvailable", "()Z",
                             [this](const engine::ValueList&) { return engine::Value(network); });
        engine::java::define("com/util/Helper", "showMessage", "(Ljava/lang/String;)V",
                             [this](const engine::ValueList& arguments) {
                                 toasts.push_back(arguments.empty() ? "" : arguments[0].asString());
                                 return engine::Value();
                             });
    }
    // What has been reported, less the lines that name any of `foreign`.
    static std::vector<std::string> problemsBesides(std::initializer_list<const char*> foreign) {
        std::vector<std::string> own;
        for (const std::string& problem : engine::takeProblems()) {
            bool others = false;
            for (const char* part : foreign) {
                others = others || problem.find(part) != std::string::npos;
            }
            if (!others) {
                own.push_back(problem);
            }
        }
        return own;
    }
    // What went missing of the hub's own content. Sounds, the menu backdrop, shirts and the tournament's
    // armatures come with other screens.
    static std::vector<std::string> hubProblems() {
        return problemsBesides(
            {"Missing music", "Missing sound", "bg.ExportJson", "t_shirt_", "TournamentAnim/"});
    }
    // The phone's calls reach the toasts and the network flag, which go before the base's destructor runs.
    ~HubFixture() override { runtime.reset(); }
    // Saves the frame where HUB_SHOTS names a folder, for looking at.
    void shoot(const std::string& name) {
        if (const char* shots = std::getenv("HUB_SHOTS")) {
            EXPECT_TRUE(runtime->saveFrame(std::string(shots) + "/" + name + ".png"));
        }
    }
    std::shared_ptr<GameRoomLayer> openHub() {
        engine::director::replaceScene(GameRoomLayer::scene());
        advance(1.5f);
        auto hub = engine::director::runningScene().childByTag<GameRoomLayer>(node_tag::kHub);
        EXPECT_NE(hub, nullptr);
        return hub;
    }
    static engine::Vec2 centreOf(const engine::Node& node) {
        const engine::Rect box = node.worldBox();
        return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    }
    void tap(engine::Vec2 point) {
        runtime->touchBegan(point);
        advance(engine::kUpdateSeconds);
        runtime->touchEnded(point);
        advance(engine::kUpdateSeconds);
    }
    void tap(const engine::Node& node) { tap(centreOf(node)); }

    void drag(engine::Vec2 from, engine::Vec2 to) {
        runtime->touchBegan(from);
        for (int step = 1; step <= 10; ++step) {
            advance(engine::kUpdateSeconds);
            runtime->touchMoved(from + (to - from) * (step / 10.0f));
        }
        runtime->touchEnded(to);
    }

    bool network = true;
    std::vector<std::string> toasts;
};

// A returning player with his squad loaded, whom no notice and no daily calendar waits to cover the hub.
inline void prepareQuietHub() {
    GameSession& session = GameSession::sharedInstance();
    session.resetSelectedPlayersList();
    session.resetTeamData();
    session.squadLoaded = true;
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.setIsFirstLauch(1);
    menu.announcedNotices = {1, 2};
    menu.setDailysavedTime(MenuDataManager::getCurrentTimeTicks());
}

// The squad, the coins and the rooms of a player who has opened the first three rooms.
inline void prepareRooms(int coins) {
    prepareQuietHub();
    GameSession::sharedInstance().setUnLockedRoomID(1);
    UserProfile::sharedInstance().totalRuns = 0;
    UserProfile::sharedInstance().matchesPlayed = 3;
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(coins);
}
