// The lobby and result screen on the baked pack, headless, for a player named Sam with a thousand coins in
// the first room: open() builds the screen as the hub or the match scene hands over to it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/constants/node_tags.h"
#include "core/constants/notifications.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/bg_layer.h"
#include "core/ui/social_restart.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/notifications.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "hub/room/game_room_layer.h"
#include "launch/application.h"
#include "match/lobby/loading_layer.h"
#include "match/rules/game_engine.h"
#include "match/scene/game_play.h"
#include "match/team/player_selection_layer.h"
#include "match/toss/toss_layer.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/screens/chat_layer.h"
#include "multiplayer/screens/global_layer.h"
#include "platform/engine/headless_runtime.h"

inline constexpr double kLobbyStart = 1774872000;

class LobbyFixture : public test_runtime::HeadlessRuntime {
protected:
    explicit LobbyFixture(const std::string& name, engine::Size window = {640, 960})
        : HeadlessRuntime(name, kLobbyStart, window) {
        engine::files::setAssetRoot(test_runtime::packFolder());
        installSearchPaths();
        // The phone says that the network is there.
        engine::java::define("com/util/Helper", "isNetworkAvailable", "()Z",
                             [](const engine::ValueList&) { return engine::Value(true); });

        UserProfile& profile = UserProfile::sharedInstance();
        profile.user.name = "Sam";
        profile.matchesPlayed = 0;
        session.room.LoadAllData(0);
        session.gameMode = GameMode::RandomPlayer;
        session.startKind = StartKind::NewMatch;
        session.opponentKind = OpponentKind::None;
        // A rematch pressed in an earlier test leaves its toss numbers behind.
        session.myToss = kNoToss;
        session.opponentToss = kNoToss;
        session.fillMyPlayersData();
        coins().setCurrencyValue(1000);
        if (const char* shots = std::getenv("KOVALTA_SHOTS")) {
            shotFolder = shots;
        }
    }
    // Every widget that these screens look for is in their layouts. (Pictures that other screens own may
    // still be missing from the pack.) What the match scene reports after the hand-over is its own affair.
    static void expectWidgetsFound() {
        for (const std::string& problem : engine::takeProblems()) {
            EXPECT_EQ(problem.find("idget \""), std::string::npos) << problem;
        }
    }
    void TearDown() override { expectWidgetsFound(); }
    static void forgetMatchProblems() { engine::takeProblems(); }

    ~LobbyFixture() override {
        engine::java::forgetAll();
        // Before the lobby that the runtime's scene still holds goes.
        runtime.reset();
    }

    void open(MenuState state) {
        auto scene = engine::make<engine::Scene>();
        scene->addChild(BgLayer::create());
        lobby = LoadingLayer::create();
        scene->addChild(lobby);
        lobby->initUILayer(state);
        lobby->Loading();
        engine::director::replaceScene(scene);
        advance(engine::kUpdateSeconds);
    }

    void shot(const std::string& name) {
        if (!shotFolder.empty()) {
            EXPECT_TRUE(runtime->saveFrame(shotFolder + "/" + name + ".png"));
        }
    }

    template <class T>
    std::shared_ptr<T> onScene() const {
        for (const auto& child : engine::director::runningScene().children()) {
            if (auto found = std::dynamic_pointer_cast<T>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    static CGameEconomyManager& coins() { return GameEconomyInfo::sharedEconomyinfo().coins(); }

    GameSession& session = GameSession::sharedInstance();
    std::string shotFolder;
    std::shared_ptr<LoadingLayer> lobby;
};
