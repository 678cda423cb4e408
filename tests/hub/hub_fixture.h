// A runtime with no window over the default pack, with the hub one scene away: the set-up of the tests that
// open the hub and its screens by touch.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <filesystem>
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

inline std::string packFolder() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pack").string();
}

class HubFixture : public testing::Test {
protected:
    explicit HubFixture(const std::string& name, engine::Size window = {640, 960}) {
        engine::clock::freezeAt(1'700'000'000);
        std::string pattern = testing::TempDir() + name + "-XXXXXX";
        folder = mkdtemp(pattern.data());
        engine::RuntimeOptions options;
        options.assetRoot = packFolder();
        options.writableFolder = folder + "/user";
        options.headless = true;
        options.windowSize = window;
        runtime = std::make_unique<engine::Runtime>(options);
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
    // What went missing of the hub's own content. Sounds, the menu backdrop, shirts and the tournament's
    // armatures come with other screens.
    static std::vector<std::string> hubProblems() {
        std::vector<std::string> own;
        for (const std::string& problem : engine::takeProblems()) {
            bool others = false;
            for (const char* foreign :
                 {"Missing music", "Missing sound", "bg.ExportJson", "t_shirt_", "TournamentAnim/"}) {
                others = others || problem.find(foreign) != std::string::npos;
            }
            if (!others) {
                own.push_back(problem);
            }
        }
        return own;
    }
    ~HubFixture() override {
        runtime.reset();
        std::filesystem::remove_all(folder);
    }

    void advance(float seconds) {
        for (; seconds > 1e-4f; seconds -= engine::kUpdateSeconds) {
            engine::clock::advance(engine::kUpdateSeconds);
            runtime->advance(engine::kUpdateSeconds);
        }
    }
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

    void drag(engine::Vec2 from, engine::Vec2 to) {
        runtime->touchBegan(from);
        for (int step = 1; step <= 10; ++step) {
            advance(engine::kUpdateSeconds);
            runtime->touchMoved(from + (to - from) * (step / 10.0f));
        }
        runtime->touchEnded(to);
    }

    std::string folder;
    std::unique_ptr<engine::Runtime> runtime;
    bool network = true;
    std::vector<std::string> toasts;
};

// The squad, the coins and the rooms of a player who has opened the first three rooms.
inline void prepareRooms(int coins) {
    GameSession& session = GameSession::sharedInstance();
    session.resetSelectedPlayersList();
    session.resetTeamData();
    session.squadLoaded = true;
    session.setUnLockedRoomID(1);
    UserProfile::sharedInstance().totalRuns = 0;
    MenuDataManager::sharedInstance().setIsFirstLauch(1);
    UserProfile::sharedInstance().matchesPlayed = 3;
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(coins);
    // No notice waits to cover the hub.
    MenuDataManager::sharedInstance().announcedNotices = {1, 2};
    MenuDataManager::sharedInstance().setDailysavedTime(MenuDataManager::getCurrentTimeTicks());
}
