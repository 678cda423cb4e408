// The menu screens in windows of other shapes than the design's: a squarer one shows less of its height, a
// longer one less of its width. Each screen shrinks so that its parts stay on screen and clear of each other.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/tables/data_manager.h"
#include "engine/director.h"
#include "engine/label.h"
#include "hub/free_coins/free_coin_layer.h"
#include "hub/popups/daily_reward_layer.h"
#include "hub/popups/unlocked_featured_layer.h"
#include "hub/profile/tshirt_selection_layer.h"
#include "hub/profile/user_profile_layer.h"
#include "hub/settings/settings_layer.h"
#include "hub/shop/shop_layer.h"
#include "hub/squad/team_layer.h"
#include "hub_fixture.h"
#include "layout_facts.h"
#include "multiplayer/screens/buddy_layer.h"
#include "multiplayer/screens/chat_layer.h"
#include "tournament/event_manger.h"
#include "tournament/events/enter_code_layer.h"
#include "tournament/events/event_list_layer.h"
#include "tournament/events/event_room_layer.h"
#include "tournament/screens/tournament_info_layer.h"
#include "tournament/screens/trophy_layer.h"
#include "tournament/screens/waiting_panel.h"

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

    // Shrunk or not, no text of a popup is drawn less than 20 units high, unless its own fit width makes it
    // so.
    static void expectReadable(const Node& node) {
        if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && !label->text().empty()) {
            EXPECT_GE(label->fontSize() * label->toWorld().a, 19.99f) << label->text();
        }
        for (const engine::NodePtr& child : node.children()) {
            expectReadable(*child);
        }
    }

    std::shared_ptr<GameRoomLayer> hub;
};

TEST_P(MenuShapesTest, TheHubsButtonsStayOnScreenAndApart) {
    const Node& root = *hub->layout();
    const std::vector<std::string> bars = {
        "game room_0/top_left/freeCoinBtn",         "game room_0/top_left/buddyBtn",
        "game room_0/top_right/coin_btn",           "game room_0/top_right/event_btn",
        "game room_0/bottom_left/profileBtn",       "game room_0/bottom_left/settingsBtn",
        "game room_0/bottom_center/event_tutorial", "game room_0/bottom_center/health_bar_filer",
        "game room_0/bottom_right/shop_btn",        "game room_0/bottom_right/exitBtn",
        "game room_0/bottom_right/video_add_btn"};
    const std::vector<std::string> modes = {"gameselection/logo", "gameselection/randomplayerbtn/button",
                                            "gameselection/fbfriendbtn/button",
                                            "gameselection/tournament_panel/tournament_panel/btn"};
    std::vector<std::string> all = bars;
    all.insert(all.end(), modes.begin(), modes.end());
    expectOnScreen(root, all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_FALSE(overlap(*root.child(all[i]), *root.child(all[j]))) << all[i] << " and " << all[j];
        }
    }
    // Shrunk or not, the bottom bar's tiles and the mode buttons stay big enough to touch.
    for (const char* name : {"game room_0/bottom_left/profileBtn", "game room_0/bottom_left/settingsBtn",
                             "game room_0/bottom_center/event_tutorial", "game room_0/bottom_right/shop_btn",
                             "game room_0/bottom_right/exitBtn", "gameselection/randomplayerbtn/button",
                             "gameselection/tournament_panel/tournament_panel/btn"}) {
        const Rect box = root.child(name)->worldBox();
        EXPECT_GE(std::min(box.size.width, box.size.height), 64.0f) << name;
    }
    // And the smallest lines on the mode buttons stay readable.
    for (const char* name : {"gameselection/randomplayerbtn/button/line",
                             "gameselection/tournament_panel/tournament_panel/btn/line",
                             "tournament_panel/4_player_btn/btn/line"}) {
        EXPECT_GE(root.child(name)->worldBox().size.height, 20.0f) << name;
    }
}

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

// A player's drawer offers hire and swap as buttons a finger can take, its figures readable and apart.
TEST_P(MenuShapesTest, TheSquadsDrawerButtonsAreBigEnoughToTouch) {
    auto squad = TeamLayer::create();
    hub->addChild(squad, 1, node_tag::kSquad);
    advance(1.5f);
    const auto list = squad->layout()->child<engine::ListView>("rootpanel/ListView_31");
    tap(*list->items()[0]->child("my_players/player_1"));
    advance(1);
    ASSERT_EQ(squad->openRowPosition(), 1);
    const Node& drawer = *list->items()[1]->child("player_info");
    layout_facts::expectTouchable(*drawer.child("remove_player"), "Hire");
    layout_facts::expectTouchable(*drawer.child("Button_261"), "Swap");
    layout_facts::expectTextsFinished(drawer);
}

// The team graph, full, has its scales, its matches counted and a dot on every success value, all apart.
TEST_P(MenuShapesTest, TheTeamGraphHasScalesAndEveryMatchNumbered) {
    GameSession& session = GameSession::sharedInstance();
    session.performanceGraph.clear();
    for (int match = 0; match < 15; ++match) {
        session.performanceGraph.push_back({match * 3, match * 6, match % 2, match == 7 ? 1 : 0});
    }
    auto squad = TeamLayer::create();
    hub->addChild(squad, 1, node_tag::kSquad);
    advance(1.5f);
    tap(*squad->layout()->child("top_left/graph_btn"));
    advance(1);
    auto graph = squad->childByTag(TeamLayer::kGraphTag);
    ASSERT_NE(graph, nullptr);
    layout_facts::expectTextsFinished(*graph);
    std::vector<std::string> texts;
    for (const engine::Label* label : layout_facts::texts(*graph)) {
        texts.push_back(label->text());
    }
    for (const char* shown :
         {"1", "15", "0", "36", "0%", "100%", "Matches", "Runs", "Rooms", "Cups", "Success %"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), shown), texts.end()) << shown;
    }
    EXPECT_FALSE(graph->find("empty_text")->isVisible());
    layout_facts::expectTouchable(*graph->find("back_btn"), "the graph's close button");
    session.performanceGraph.clear();
    session.graphPoints.clear();
    session.graphBars.clear();
}

// The profile's edit sheet is solid over a dimmed profile, cuts no row of figures in two, and keeps its
// texts readable and its buttons a finger's size.
TEST_P(MenuShapesTest, TheProfilesEditSheetCoversWhatItHides) {
    auto profile = UserProfileLayer::create();
    hub->addChild(profile, 5);
    profile->Loading({72, 62});
    advance(1);
    profile->enableEditPanel(true);
    advance(1);
    const Node& edit = *profile->find("profile_edit");
    layout_facts::expectCoversWindow(*edit.child("bg"), "the dimming behind the sheet");
    EXPECT_EQ(edit.child("sheet/sheet_bg")->opacity(), 255);
    layout_facts::expectTextsFinished(*edit.child("sheet"));
    for (const char* button :
         {"sheet/Panel_2/edit_btn", "sheet/Panel_2/tshirt_btn", "sheet/Panel_2/flag_btn"}) {
        layout_facts::expectTouchable(*edit.child(button), button);
    }
}

// Every shirt still in the shop shows a padlock and its price; the worn one shows neither.
TEST_P(MenuShapesTest, TheShirtChoiceMarksLockedShirtsWithTheirPrice) {
    auto shirts = TShirtSelectionLayer::create();
    hub->addChild(shirts, 5);
    advance(1);
    const Node& slots = *shirts->find("t_shirts");
    int locked = 0;
    for (const engine::NodePtr& slot : slots.children()) {
        const bool owned = slot->child("bg")->isVisible();
        EXPECT_EQ(layout_facts::shown(*slot->child("lock")), !owned) << slot->name();
        EXPECT_EQ(layout_facts::shown(*slot->child("price")), !owned) << slot->name();
        locked += owned ? 0 : 1;
    }
    EXPECT_GT(locked, 0);
    EXPECT_EQ(slots.child<engine::Label>("14/price/prize")->text(),
              "^ " + std::to_string(DataManager::sharedDataManager().getTShirtDataMgrVector()[13].price));
    layout_facts::expectTextsFinished(*shirts);
    layout_facts::expectTouchable(*shirts->find("exit_btn"), "exit_btn");
    layout_facts::expectTouchable(*shirts->find("shop_btn"), "shop_btn");
}

TEST_P(MenuShapesTest, PopupsKeepTheirButtonsOnScreen) {
    auto settings = SettingsLayer::create();
    hub->addChild(settings, 5);
    settings->Loading({320, 62});
    advance(1);
    expectOnScreen(
        *settings->children().front()->children().front(),
        {"rootpanel/back Button", "rootpanel/soundBtn", "rootpanel/fb_loging", "rootpanel/flagBtn"});
    expectReadable(*settings);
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
    expectReadable(*profile->children().front()->children().front()->child("rootpanel"));
    profile->removeFromParent();

    // The calendar's days stand in two columns where the row of three does not fit: its buttons keep their
    // size.
    auto calendar = DailyRewardLayer::create();
    hub->addChild(calendar, 5);
    advance(1.5f);
    const Node& days = *calendar->find("rootpanel");
    expectOnScreen(days, {"dialog", "panel_1", "panel_3", "panel_5"});
    for (const char* day : {"panel_1", "panel_2", "panel_3", "panel_4", "panel_5"}) {
        // Measured at rest: the button of the day to collect pulses.
        const Node& button = *days.child(day)->find("collect_btn");
        const float scale = button.parent()->toWorld().a;
        EXPECT_GE(std::min(button.size().width, button.size().height) * scale, 64.0f) << day;
    }
    expectReadable(days);
}

TEST_P(MenuShapesTest, TheUnlockNoticeReadsAsOneMessage) {
    for (const Unlock kind : {Unlock::RoomByCoins, Unlock::RoomByRuns, Unlock::TournamentByCoins}) {
        auto notice = UnLockedFeaturedLayer::create();
        notice->Loading(kind, 1);
        hub->addChild(notice, 5);
        advance(1.5f);
        const Node& root = *notice->children().front()->find("rootpanel");
        const Node& panel = *root.child(kind == Unlock::RoomByRuns ? "runs" : "random");
        // The name is the headline, and its second label the headline's shadow, a few units off.
        const Rect headline = panel.child("BitmapLabel_37")->worldBox();
        const Rect shadow = panel.child("room_no")->worldBox();
        EXPECT_LT(std::abs(headline.center().x - shadow.center().x), 6.0f);
        EXPECT_LT(std::abs(headline.center().y - shadow.center().y), 6.0f);
        EXPECT_GT(headline.minY(), panel.child("text_0")->worldBox().maxY());
        layout_facts::expectTextsOnScreenAndApart(root);
        if (layout_facts::popupsAtFullSize()) {
            layout_facts::expectFingerSized(root, {"back"});
        }
        notice->removeFromParent();
        advance(0.1f);
    }
}

TEST_P(MenuShapesTest, TheInvitationToAFriendReadsAtTextSizeInItsBox) {
    const engine::WidgetPtr dialog = engine::loadLayout("host/confirm.json");
    hub->addChild(dialog, 5);
    const auto text = dialog->find<engine::Label>("text");
    text->setText(free_coins::invitationText("play.example.com", "AbCdEf1234"));
    advance(0.1f);
    // About 150 letters: at the dialog's own size they take four lines or more, never shrunk to fit one long
    // line, and they stay inside the dark box behind them.
    constexpr float kSmallestLine = 20;
    const Rect box = text->worldBox();
    const Rect well = dialog->find("panel")->children()[2]->worldBox();
    EXPECT_GE(box.size.height, 4 * kSmallestLine);
    EXPECT_LE(box.size.width, well.size.width);
    EXPECT_LE(box.size.height, well.size.height);
    dialog->removeFromParent();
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

// The shop and its stadium room cover the window, show the player's coins, carry their carousels across the
// panels they sit on, and keep every text readable, on screen and apart.
TEST_P(MenuShapesTest, TheShopAndItsStadiumRoomLookFinished) {
    GameEconomyInfo::sharedEconomyinfo().coins().setCurrencyValue(1234);
    ShopLayer::showOn(*hub);
    advance(1);
    auto shop = hub->childByTag<ShopLayer>(node_tag::kShop);
    ASSERT_NE(shop, nullptr);
    const Node& root = *shop->layout();
    layout_facts::expectCoversWindow(*root.child("backdrop"), "the shop's backdrop");
    EXPECT_EQ(root.child<engine::Label>("root_panel/shop_item/coins/totalcoins")->text(), "^1234");
    layout_facts::expectTextsFinished(root);
    const Rect panel = root.child("root_panel/shop_item")->children().front()->worldBox();
    const Rect carousel = shop->stadiumCarousel()->worldBox();
    EXPECT_NEAR(carousel.center().x, panel.center().x, 1.0f);
    EXPECT_GE(carousel.size.width, panel.size.width * 0.9f);
    layout_facts::expectTouchable(*root.child("root_panel/exit_btn"), "exit_btn");

    shop->onStadiumViewBtnClick1(0);
    advance(1);
    const Node& room = *shop->stadiumRoom();
    layout_facts::expectCoversWindow(*room.child("rootpanel/backdrop"), "the room's backdrop");
    // The room and its previews, over the shop that it covers.
    layout_facts::expectTextsFinished(*room.parent());
    for (const char* button : {"rootpanel/back_btn", "rootpanel/stadium_random_btn"}) {
        layout_facts::expectTouchable(*room.child(button), button);
    }
    layout_facts::expectTouchable(*shop->previews().front()->find("buy_byn"), "the preview's buy button");
}

TEST_P(MenuShapesTest, TheCupButtonsStandBetweenTheBars) {
    const Node& root = *hub->layout();
    const Rect visible = engine::director::visibleRect();
    const float barsBottom = root.child("game room_0/bottom_left/profileBtn")->worldBox().maxY();
    const float barsTop = root.child("game room_0/top_right/coin_btn")->worldBox().minY();
    // The panel waits off screen for its turn: only its height and width are its own.
    for (const char* name : {"tournament_panel/4_player_btn/btn", "tournament_panel/8_player_btn/btn"}) {
        const Rect box = root.child(name)->worldBox();
        EXPECT_LE(box.size.width, visible.size.width) << name;
        EXPECT_GE(box.minY(), barsBottom) << name;
        EXPECT_LE(box.maxY(), barsTop) << name;
        EXPECT_GE(std::min(box.size.width, box.size.height), 64.0f) << name;
    }
}

// The cup's rules are the game's popup with the cup's colour as a rim round them, closed by the game's one
// close button, at a finger's size.
TEST_P(MenuShapesTest, TheCupRulesAreThePopupOfEveryOtherScreen) {
    auto rules = TournamentInfoLayer::create();
    hub->addChild(rules, 5);
    advance(1);
    const Node& panel = *rules->find("rootpanel_0");
    const Node& body = *panel.children().front();
    const Node& rim = *panel.child("Image_48");
    EXPECT_EQ(body.color(), (engine::Color{255, 255, 255, 255})) << "the popup itself is not tinted";
    EXPECT_TRUE(layout_facts::inside(rim.worldBox(), body.worldBox())) << "the tinted rim lies on the popup";
    EXPECT_NE(rim.color(), (engine::Color{255, 255, 255, 255})) << "the rim takes the cup's colour";
    int closes = 0;
    for (int theme = 0; theme < 4; ++theme) {
        const Node& close = *panel.child("exit_btn_" + std::to_string(theme));
        if (layout_facts::shown(close)) {
            ++closes;
            layout_facts::expectTouchable(close, close.name());
        }
    }
    EXPECT_EQ(closes, 1);
}

// In the cup's lobby the filled seats are as many as the count says; the seat that blinks for the next
// entrant is ringed as still to be taken.
TEST_P(MenuShapesTest, TheLobbysSeatsAgreeWithItsCount) {
    for (const int players : {4, 8}) {
        WaitingPanel lobby(engine::loadLayout("waiting_for_player_panel.ExportJson"), players);
        lobby.showJoining();
        for (int count = 1; count < players; ++count) {
            lobby.showEntrants(count);
            const Node& seats = *lobby.layout()->find("add_player");
            int taken = 0;
            int waiting = 0;
            for (int place = 0; place < 8; ++place) {
                const bool filled = seats.child(std::to_string(place) + "_add")->isVisible();
                const bool ringed = seats.child(std::to_string(place) + "_wait")->isVisible();
                taken += filled && !ringed ? 1 : 0;
                waiting += ringed ? 1 : 0;
            }
            EXPECT_EQ(taken, count) << players << " players";
            EXPECT_EQ(waiting, 1) << players << " players";
            EXPECT_EQ(lobby.layout()->find<engine::Label>("joint_player_no_1")->text(),
                      std::to_string(count) + "/" + std::to_string(players));
        }
    }
}

// Whichever half of the bracket is touched, its scoreboard comes to rest in the middle of the screen.
TEST_P(MenuShapesTest, TheCupsScoreboardRestsInTheMiddle) {
    const auto screen = engine::loadLayout("tournament_panel_8.ExportJson");
    for (const char* home : {"player_info_panel_left", "player_info_panel_right"}) {
        EXPECT_FLOAT_EQ(screen->find(home)->position().x, 320) << home;
    }
}

TEST_P(MenuShapesTest, CupEventBuddyAndChatScreensKeepTheirPartsOnScreen) {
    EventManger& events = EventManger::sharedInstance();
    events.events = {{.id = "e1", .name = "Weekend Cup", .roomId = "0"}};
    events.joined.clear();
    const auto onScreen = [this](const std::shared_ptr<Node>& layer, const std::vector<std::string>& names) {
        hub->addChild(layer, 5);
        advance(2);
        const Rect visible = engine::director::visibleRect();
        for (const std::string& name : names) {
            const Rect box = layer->find(name)->worldBox();
            EXPECT_GE(box.minX(), visible.minX() - 0.5f) << name;
            EXPECT_LE(box.maxX(), visible.maxX() + 0.5f) << name;
            EXPECT_GE(box.minY(), visible.minY() - 0.5f) << name;
            EXPECT_LE(box.maxY(), visible.maxY() + 0.5f) << name;
        }
        return layer;
    };
    onScreen(TrophyLayer::create(), {"trophyroom", "exit_btn", "0", "11"})->removeFromParent();
    onScreen(TournamentInfoLayer::create(), {"Image_48", "exit_btn_0"})->removeFromParent();
    onScreen(EventListLayer::build(), {"backbtn", "listview"})->removeFromParent();
    auto code = EnterCodeLayer::create();
    code->Loading();
    onScreen(code, {"go", "skip", "eventappicon", "white_Blue_pannel"})->removeFromParent();

    events.joined.push_back({.eventId = "e1"});
    const auto room = onScreen(EventRoomLayer::build(),
                               {"center_Panel", "play_btn", "leaderboardBtn", "add_event_btn", "back_btn"});
    EXPECT_FALSE(overlap(*room->find("add_event_btn"), *room->find("back_btn")));
    room->removeFromParent();
    events.joined.clear();

    onScreen(BuddyLayer::create(), {"backbtn", "play", "room_0", "room_7"})->removeFromParent();
    onScreen(ChatLayer::create(), {"hindichat_penal", "custom_chat", "send_btn"})->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuShapesTest,
                         testing::Values(Size{640, 960}, Size{768, 1024}, Size{540, 1170}),
                         [](const testing::TestParamInfo<Size>& shape) {
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

} // namespace
