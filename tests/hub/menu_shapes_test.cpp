// The menu screens in windows of other shapes than the design's: a squarer one shows less of its height, a
// longer one less of its width. Each screen shrinks so that its parts stay on screen and clear of each other.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "hub/free_coins/free_coin_layer.h"
#include "hub/profile/user_profile_layer.h"
#include "hub/settings/settings_layer.h"
#include "hub/shop/shop_layer.h"
#include "hub/squad/team_layer.h"
#include "hub_fixture.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;

class MenuShapesTest : public HubFixture, public testing::WithParamInterface<Size> {
protected:
    MenuShapesTest() : HubFixture("shapes", GetParam()) {}

    void SetUp() override {
        // As the game's start does, before anything reads the visible part of the design.
        engine::director::setDesignResolution({640, 960});
        prepareRooms(9'999'999);
        hub = openHub();
        ASSERT_NE(hub, nullptr);
    }

    static bool overlap(const Node& first, const Node& second) {
        const Rect a = first.worldBox();
        const Rect b = second.worldBox();
        return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
    }

    static void expectOnScreen(const Node& root, const std::vector<std::string>& names) {
        const Rect visible = engine::director::visibleRect();
        for (const std::string& name : names) {
            const Rect box = root.child(name)->worldBox();
            EXPECT_GE(box.minX(), visible.minX() - 0.5f) << name;
            EXPECT_LE(box.maxX(), visible.maxX() + 0.5f) << name;
            EXPECT_GE(box.minY(), visible.minY() - 0.5f) << name;
            EXPECT_LE(box.maxY(), visible.maxY() + 0.5f) << name;
        }
    }

    std::shared_ptr<GameRoomLayer> hub;
};

TEST_P(MenuShapesTest, TheSquadsListStaysBetweenItsEdgePanels) {
    auto squad = TeamLayer::create();
    hub->addChild(squad, 1, node_tag::kSquad);
    advance(1.5f);
    const Node& root = *squad->layout();
    const Node& list = *root.child("rootpanel/ListView_31");
    expectOnScreen(root, {"rootpanel/ListView_31", "top_left/graph_btn", "top_right/info_btn",
                          "center_top/health_bg_btn", "bottom_left/fbshare", "bottom_center/event_tutorial",
                          "right_bottom/chat_btn", "center_buttom/my_team_info/player_notification"});
    for (const char* name : {"center_top/health_bg_btn", "center_buttom/my_team_info/player_notification",
                             "bottom_center/event_tutorial"}) {
        EXPECT_FALSE(overlap(list, *root.child(name))) << name;
    }
}

TEST_P(MenuShapesTest, PopupsKeepTheirButtonsOnScreen) {
    auto settings = SettingsLayer::create();
    hub->addChild(settings, 5);
    settings->Loading({320, 62});
    advance(1);
    expectOnScreen(
        *settings->children().front()->children().front(),
        {"rootpanel/back Button", "rootpanel/soundBtn", "rootpanel/fb_loging", "rootpanel/flagBtn"});
    settings->removeFromParent();

    auto coins = FreeCoinLayer::create();
    hub->addChild(coins, 5);
    coins->Loading({115, 915});
    advance(1.5f);
    const Node& coinRoot = *coins->children().front()->children().front();
    expectOnScreen(coinRoot, {"rootpanel/back Button", "rootpanel/freecoinBtn", "rootpanel/addfriendBtn",
                              "top_right/coinBtn"});
    EXPECT_FALSE(overlap(*coinRoot.child("rootpanel/back Button"), *coinRoot.child("top_right/coinBtn")));
    coins->removeFromParent();

    auto profile = UserProfileLayer::create();
    hub->addChild(profile, 5);
    profile->Loading({72, 62});
    advance(1);
    expectOnScreen(*profile->children().front()->children().front(),
                   {"rootpanel/backbutton", "rootpanel/Button_94", "rootpanel/valuelabel6"});
}

TEST_P(MenuShapesTest, TheShopKeepsItsShelvesOnScreen) {
    ShopLayer::showOn(*hub);
    advance(1);
    auto shop = hub->childByTag<ShopLayer>(node_tag::kShop);
    ASSERT_NE(shop, nullptr);
    expectOnScreen(*shop->layout(),
                   {"root_panel/exit_btn", "root_panel/shop_item/0", "root_panel/shop_item/3",
                    "root_panel/shop_item/7", "root_panel/shop_item/stadium"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuShapesTest,
                         testing::Values(Size{640, 960}, Size{768, 1024}, Size{540, 1170}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
