// A runtime with no window over the default pack, with a phone that has a network and a toast that the test
// reads: the set-up of the tests that drive the hub's menu screens by touch.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/runtime.h"
#include "engine/ui.h"
#include "hub/room/game_room_layer.h"

class MenuScreenTest : public testing::Test {
protected:
    MenuScreenTest() {
        engine::clock::freezeAt(1'700'000'000);
        std::string pattern = testing::TempDir() + "menu-XXXXXX";
        folder = mkdtemp(pattern.data());
        const std::string pack =
            (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "pack").string();
        engine::RuntimeOptions options;
        options.assetRoot = pack;
        options.writableFolder = folder + "/user";
        options.headless = true;
        runtime = std::make_unique<engine::Runtime>(options);
        engine::files::setAssetRoot(pack + "/640_960");
        engine::files::setSearchPaths({"ToolData", "JsonData", "GameData", "Layers", "sprites", ""});
        engine::takeProblems();
        engine::java::define("com/util/Helper", "isNetworkAvailable", "()Z",
                             [this](const engine::ValueList&) { return engine::Value(network); });
        engine::java::define("com/util/Helper", "showMessage", "(Ljava/lang/String;)V",
                             [this](const engine::ValueList& arguments) {
                                 toasts.push_back(arguments.empty() ? "" : arguments[0].asString());
                                 return engine::Value();
                             });
    }
    ~MenuScreenTest() override {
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
    // A player with a squad who has played a few matches.
    static void preparePlayer(int coins) {
        GameSession& session = GameSession::sharedInstance();
        session.resetSelectedPlayersList();
        session.resetTeamData();
        session.squadLoaded = true;
        MenuDataManager::sharedInstance().setIsFirstLauch(1);
        UserProfile::sharedInstance().matchesPlayed = 3;
        GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(coins);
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

    std::string folder;
    std::unique_ptr<engine::Runtime> runtime;
    bool network = true;
    std::vector<std::string> toasts;
};
