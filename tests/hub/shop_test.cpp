// The coin shop opened from the hub by a touch, in a runtime with no window: buying and refusing items,
// stadiums bought and put on, and the carousels that choose them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include "hub_fixture.h"

#include <filesystem>
#include <memory>
#include <string>

#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/runtime.h"
#include "engine/texture.h"
#include "engine/ui.h"
#include "hub/room/game_room_layer.h"
#include "hub/shop/cover_view.h"
#include "hub/shop/shop_layer.h"
#include "hub/shop/shop_rules.h"

namespace {

// Plays the shop with taps and drags, then compares coins, inventory, profile and visible widgets
// with the rows of the item tables. A screen test seeds the shared singletons with prepareShop
// before the hub is opened, since the shop is built from that state, and then usually goes through
// openShop, which taps the hub's own button. Time moves by advance, so a check on something that
// slides, opens or closes comes after one. The last two tests need no hub: they call the carousel
// arithmetic and the text rules directly.
class ShopTest : public HubFixture {
protected:
    ShopTest() : HubFixture("shop") {}
};

// Rewinds what one test could leave to the next, because the singletons outlive the fixture
// object. Stadium 8 is put on, so that the ground at strip index 1, which is item 9, is neither
// owned nor in use when a test wants to buy it.
void prepareShop(int coins) {
    prepareRooms(coins);
    GameSession& session = GameSession::sharedInstance();
    session.clearInventory();
    session.rewardInventory.clear();
    GameEconomyInfo::sharedEconomyinfo().trophyPoints().setCurrencyValue(0);
    UserProfile::sharedInstance().user.setstadiumID(8);
    // The test that needs this flag raised has to set it after this call, or it would be cleared
    // again here.
    MenuDataManager::sharedInstance().setIsShopOpenedFromTshirt(false);
}

// Keeps the opened hub in a member, so that a test can still ask it about its children once the
// shop has closed.
class ShopScreenTest : public ShopTest {
protected:
    // Returns null when the hub does not open or when no ShopLayer hangs under the shop's tag, so
    // callers assert on the result before using it. The 0.8 seconds let the shop finish opening
    // before its widgets are touched.
    std::shared_ptr<ShopLayer> openShop() {
        hub = openHub();
        if (!hub) {
            return nullptr;
        }
        tap(centreOf(*hub->panel("bottom_right")->child("shop_btn")));
        advance(0.8f);
        return hub->childByTag<ShopLayer>(node_tag::kShop);
    }
    // How many matches the item still has; straight after a purchase this equals the row's
    // sessionCount.
    int itemsOwned(int item) const { return GameSession::sharedInstance().getItemActiveSession(item, 0, 0); }
    std::shared_ptr<GameRoomLayer> hub;
};

TEST_F(ShopScreenTest, ABoughtItemLastsExactlyItsMatches) {
    prepareShop(1000);
    auto shop = openShop();
    ASSERT_NE(shop, nullptr) << "the shop button opens the shop";
    shoot("shop");
    // The row's index serves as the item id: row 2 fills the card "shop_item/2", and the picture
    // on that card is a child named after the row.
    const ShopStruct& speed = DataManager::sharedDataManager().getShopDataMgrVector()[2];
    auto card = shop->layout()->child("root_panel/shop_item/2");
    tap(centreOf(*card->child(speed.name)));
    auto info = shop->layout()->child<engine::Widget>("itme_info");
    ASSERT_TRUE(info->isVisible());
    // The table's whole percent, as the match applies it.
    EXPECT_EQ(info->child<engine::Label>("text_header")->text(), "+5  % Speed");
    shoot("shop_item_info");
    tap(centreOf(*info->child("buy_btn")));
    // Bought with 1000 coins in hand, so exactly one price may be missing; a tap counted twice
    // would take two.
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 1000 - speed.price);
    EXPECT_EQ(itemsOwned(2), speed.sessionCount);
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(card->child("active_item")->isVisible());

    // Each match spends one of its matches as the line-up is shown and reads the items as the scene is built.
    GameSession& session = GameSession::sharedInstance();
    // Two rounds more than the item lasts. With a sessionCount of 3 the loop plays 5 matches and
    // must find the item in 3 of them, so an item that ends early and one that never ends both
    // fail.
    int matchesWithIt = 0;
    for (int match = 0; match < speed.sessionCount + 2; ++match) {
        session.updateGamePlayInventoryData(ItemUse::SpendSession);
        bool found = false;
        for (const ShopStruct& row : session.updateGamePlayInventoryData(ItemUse::Read)) {
            found = found || row.itemId == 2;
        }
        // Dropping comes after reading. The last match has already been spent when the items are
        // read, so a drop before the read would cost the player that match.
        session.updateGamePlayInventoryData(ItemUse::DropUsedUp);
        matchesWithIt += found ? 1 : 0;
    }
    EXPECT_EQ(matchesWithIt, speed.sessionCount);
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // problems themselves.
    EXPECT_EQ(hubProblems(), std::vector<std::string>{});
}

TEST_F(ShopScreenTest, ARefusedPurchaseSpendsNothing) {
    // 20 coins are below the price of both things tried here, item 1 and the stadium of row 9.
    prepareShop(20);
    auto shop = openShop();
    ASSERT_NE(shop, nullptr);
    const ShopStruct& bat = DataManager::sharedDataManager().getShopDataMgrVector()[1];
    tap(centreOf(*shop->layout()->child("root_panel/shop_item/1")->child(bat.name)));
    tap(centreOf(*shop->layout()->child("itme_info/buy_btn")));
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 20);
    // The coins alone would not show an item handed over without payment, so the inventory is
    // checked as well.
    EXPECT_TRUE(GameSession::sharedInstance().inventory.empty());
    // Stops the test here if there is no toast, since back() on an empty vector is undefined.
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Not Enough Currency");

    // A stadium beyond the coins is refused the same way.
    tap(centreOf(*shop->stadiumCarousel()->cards()[0]->children().back()));
    ASSERT_TRUE(shop->isStadiumRoomOpen());
    // A drag of 160 to the left moves the strip on by one ground, from index 0 to 1.
    drag({400, 250}, {240, 250});
    advance(0.5f);
    ASSERT_EQ(shop->stripCarousel()->getCurCardIndex(), 1);
    auto ground = shop->previews()[1]->child("ground1");
    tap(centreOf(*ground->child("buy_byn")));
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 20);
    // Strip index 1 stands for item 9, because the grounds begin at item 8.
    EXPECT_FALSE(GameSession::sharedInstance().isItemAlreadyExistInInventory(9, 1, 1));

    // The back key closes the shop and the hub takes touches again.
    runtime->backKey();
    // The shop needs this time to close; only then can the lookup by tag come back empty.
    advance(1);
    EXPECT_EQ(hub->childByTag(node_tag::kShop), nullptr);
    EXPECT_FALSE(MenuDataManager::sharedInstance().getIsShopOpened());
    advance(1);
    tap(centreOf(*hub->panel("bottom_right")->child("shop_btn")));
    advance(0.8f);
    EXPECT_NE(hub->childByTag(node_tag::kShop), nullptr) << "the hub's shop button works again";
}

// Checks two things together: the panel's box lies between 0 and 640, and its pointer stays within
// one unit of the tapped picture's centre. A panel moved back onto the screen with its pointer
// left fixed to it would pass the first and fail the second.
TEST_F(ShopScreenTest, TheItemPanelOfAnEndCardStaysOnScreenPointingAtIt) {
    prepareShop(1000);
    auto shop = openShop();
    ASSERT_NE(shop, nullptr);
    const auto& rows = DataManager::sharedDataManager().getShopDataMgrVector();
    for (const int item : {0, 3, 4, 7}) {
        const auto picture =
            shop->layout()->child("root_panel/shop_item/" + std::to_string(item))->child(rows[item].name);
        tap(centreOf(*picture));
        advance(0.1f);
        const auto panel = shop->layout()->child("itme_info");
        ASSERT_TRUE(panel->isVisible()) << item;
        const engine::Rect box = panel->child("panel_bg")->worldBox();
        EXPECT_GE(box.minX(), 0) << item;
        EXPECT_LE(box.maxX(), 640) << item;
        EXPECT_NEAR(centreOf(*panel->child("select_btnImg")).x, centreOf(*picture).x, 1) << item;
        tap(centreOf(*shop->layout()->child("Image_221")));
        advance(0.1f);
    }
}

TEST_F(ShopScreenTest, AFreeItemIsTakenFromTheRewards) {
    prepareShop(0);
    // One copy of item 4. It is set after prepareShop, which empties the rewards, and before the
    // shop opens, so that the card is built knowing of it. With no coins in hand, only the reward
    // can supply the item.
    GameSession::sharedInstance().rewardInventory = {{4, 1}};
    auto shop = openShop();
    ASSERT_NE(shop, nullptr);
    auto card = shop->layout()->child("root_panel/shop_item/4");
    EXPECT_TRUE(card->child("no_bg")->isVisible());
    tap(centreOf(*card->child(DataManager::sharedDataManager().getShopDataMgrVector()[4].name)));
    auto buy = shop->layout()->child("itme_info/buy_btn");
    EXPECT_EQ(buy->child<engine::Label>("amount")->text(), "Apply");
    tap(centreOf(*buy));
    // A free item lasts the fixed number of matches from the rules, not the sessionCount of its
    // table row.
    EXPECT_EQ(itemsOwned(4), shop_rules::kFreeItemMatches);
    EXPECT_TRUE(GameSession::sharedInstance().rewardInventory.empty()) << "the last one goes";
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 0);
}

// One button does both jobs: the first tap buys, its text turns to "Apply", and the second tap
// puts the ground on. Each step checks that the other has not happened along with it.
TEST_F(ShopScreenTest, AStadiumIsBoughtThenPutOn) {
    prepareShop(5000);
    auto shop = openShop();
    ASSERT_NE(shop, nullptr);
    // Bring the fifth ground to the middle, then open its room: the strip still starts at the first.
    for (int twice = 0; twice < 2; ++twice) {
        // Each drag of 320 passes two cards, so the index goes from 0 to 2 and then to 4.
        drag({480, 660}, {160, 660});
        advance(0.5f);
    }
    ASSERT_EQ(shop->stadiumCarousel()->getCurCardIndex(), 4);
    tap(centreOf(*shop->stadiumCarousel()->cards()[4]->children().back()));
    ASSERT_TRUE(shop->isStadiumRoomOpen());
    advance(0.1f);
    EXPECT_EQ(shop->stripCarousel()->getCurCardIndex(), 0);
    drag({400, 250}, {240, 250});
    advance(0.5f);
    ASSERT_EQ(shop->stripCarousel()->getCurCardIndex(), 1);
    auto ground = shop->previews()[1]->child("ground1");
    auto text = ground->child<engine::Label>("buy_byn/text");
    // Row 9 belongs to the ground at strip index 1, and the same number is the stadium id expected
    // after applying.
    const ShopStruct& row = DataManager::sharedDataManager().getShopDataMgrVector()[9];
    EXPECT_EQ(text->text(), "Buy ^ " + std::to_string(row.price));
    shoot("stadium_room");
    tap(centreOf(*ground->child("buy_byn")));
    advance(0.1f);
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 5000 - row.price);
    EXPECT_TRUE(GameSession::sharedInstance().isItemAlreadyExistInInventory(9, 1, 1));
    EXPECT_EQ(text->text(), "Apply");
    EXPECT_EQ(UserProfile::sharedInstance().user.getstadiumID(), 8) << "bought is not yet applied";

    tap(centreOf(*ground->child("buy_byn")));
    advance(0.1f);
    EXPECT_EQ(UserProfile::sharedInstance().user.getstadiumID(), 9);
    EXPECT_EQ(GameSession::sharedInstance().getstadiumSetting(), StadiumSetting::Chosen);
    EXPECT_FALSE(ground->child("buy_byn")->isVisible()) << "the ground in use offers no button";
    // Choosing random changes only the setting that is checked here; the ground applied before
    // still has its mark on the shelf at the end.
    tap(centreOf(*shop->stadiumRoom()->child("rootpanel/stadium_random_btn")));
    EXPECT_EQ(GameSession::sharedInstance().getstadiumSetting(), StadiumSetting::Random);
    tap(centreOf(*shop->stadiumRoom()->child("rootpanel/back_btn")));
    EXPECT_FALSE(shop->isStadiumRoomOpen());
    EXPECT_EQ(shop->childByTag(ShopLayer::kStadiumRoomTag), nullptr);
    advance(0.1f);
    // Card 1 is stadium 9. The shelf was built while 8 was in use, so the mark shows that it was
    // refreshed after the room closed.
    EXPECT_TRUE(shop->stadiumCarousel()->cards()[1]->child("select")->isVisible());
    EXPECT_EQ(hubProblems(), std::vector<std::string>{});
}

// A stand-in picture stays in the cache until it is dropped, so its size tells whether the hub dropped it.
// The grounds stay for the match that follows, which shows one of them.
TEST_F(ShopTest, LeavingTheHubDropsTheStadiumPicturesAndKeepsTheGrounds) {
    prepareShop(0);
    // Held weakly, and in a ShopTest rather than a ShopScreenTest, because the latter's hub member
    // would keep the layer alive and expired() could never become true.
    std::weak_ptr<GameRoomLayer> left = openHub();
    ASSERT_FALSE(left.expired());
    engine::Image tiny;
    tiny.width = tiny.height = 2;
    // Two by two gives four pixels, and a width of 2 is what tells this picture from the one a
    // fresh load brings.
    tiny.pixels.assign(4, 0xffffffff);
    const std::string stadium = "stadium/12.png";
    const std::string grounds[] = {"Layers/GamePlay/grounds/pitch3.png",
                                   "Layers/GamePlay/grounds/outfield19.png"};
    for (const std::string& file : {stadium, grounds[0], grounds[1]}) {
        engine::textures::replace(file, tiny);
        // Makes sure that a load really returns the tiny picture first; otherwise the checks after
        // the hub has gone would prove nothing.
        ASSERT_EQ(engine::textures::sizeOf(engine::textures::load(file)).width, 2) << file;
    }
    engine::director::replaceScene(engine::make<engine::Scene>());
    // Lets the scene change finish, so that the old scene and the hub in it are released.
    advance(0.5f);
    ASSERT_TRUE(left.expired()) << "the hub is gone";
    EXPECT_GT(engine::textures::sizeOf(engine::textures::load(stadium)).width, 2);
    for (const std::string& file : grounds) {
        EXPECT_EQ(engine::textures::sizeOf(engine::textures::load(file)).width, 2) << file;
    }
}

TEST_F(ShopScreenTest, AShrunkShopsCarouselsFollowTheirCards) {
    prepareShop(5000);
    auto shop = openShop();
    ASSERT_NE(shop, nullptr);
    // As where the window shows less of the design: the shop at half size about the middle of the screen.
    engine::Node& widgets = *shop->layout()->parent();
    widgets.setScale(0.5f);
    // Works out the transform at each call, after the scale was set. Halved about x 320, the
    // points 480 and 160 land on 400 and 240.
    const auto shown = [&widgets](engine::Vec2 point) { return widgets.toWorld().apply(point); };
    // Low on the stadium shelf, where the unshrunk shelf would not reach.
    ASSERT_LT(shown({480, 590}).y, kStadiumArea.bottom);
    // The finger covers 160 on the screen, which is 320 in the shop's own measure and therefore
    // two cards. A carousel that took screen distances as they are would stop at index 1.
    drag(shown({480, 590}), shown({160, 590}));
    advance(0.5f);
    EXPECT_EQ(shop->stadiumCarousel()->getCurCardIndex(), 2);
    // A tap on the shrunk shirt shelf still centres the shirt under it and offers it.
    drag(shown({407, 450}), shown({327, 450}));
    advance(0.5f);
    EXPECT_EQ(shop->shirtCarousel()->getCurCardIndex(), 1);
    EXPECT_TRUE(shop->layout()->child("itme_info_t-shirt")->isVisible());
}

TEST_F(ShopScreenTest, AShirtIsBoughtAndPutOnAsItIsCentred) {
    prepareShop(1000);
    // An id that differs from the 3 expected later, so that the checks can tell whether the shirt
    // was put on.
    UserProfile::sharedInstance().user.setTShirtID(0);
    auto shop = openShop();
    ASSERT_NE(shop, nullptr);
    // Shirts stand 80 apart, so a drag of 160 centres the one at index 2.
    drag({450, 500}, {290, 500});
    advance(0.5f);
    ASSERT_EQ(shop->shirtCarousel()->getCurCardIndex(), 2);
    const TshirtStruct& row = DataManager::sharedDataManager().getTShirtDataMgrVector()[2];
    auto info = shop->layout()->child<engine::Widget>("itme_info_t-shirt");
    ASSERT_TRUE(info->isVisible()) << "a drag that ends on the shirts offers the centred one";
    EXPECT_EQ(info->child<engine::Label>("buy_btn/amount")->text(), "^ " + std::to_string(row.price));
    shoot("shop_shirt");
    tap(centreOf(*info->child("buy_btn")));
    EXPECT_EQ(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue(), 1000 - row.price);
    EXPECT_TRUE(GameSession::sharedInstance().isItemAlreadyExistInInventory(2, 2, 1));
    EXPECT_EQ(UserProfile::sharedInstance().user.getTShirtID(), 0) << "buying does not put it on";

    // Centring the owned shirt again puts it on and offers the apply button, which only hides itself.
    tap({330, 500});
    advance(0.3f);
    // The profile stores one more than the card's index: card 2 becomes id 3, while the inventory
    // entry above uses 2.
    EXPECT_EQ(UserProfile::sharedInstance().user.getTShirtID(), 3);
    auto apply = shop->layout()->child<engine::Widget>("apply_btn");
    ASSERT_TRUE(apply->isVisible());
    tap(centreOf(*apply));
    EXPECT_FALSE(apply->isVisible());
    EXPECT_EQ(UserProfile::sharedInstance().user.getTShirtID(), 3);
}

TEST_F(ShopScreenTest, AShopOpenedFromTheShirtsFreesTheHubsBackKeyOnClosing) {
    prepareShop(1000);
    hub = openHub();
    ASSERT_NE(hub, nullptr);
    // Both flags are raised by hand after the hub has opened, as this test adds the layer itself
    // instead of tapping a button. Closing the shop has to lower both.
    MenuDataManager::sharedInstance().setIsSecondLayerAdded(true);
    MenuDataManager::sharedInstance().setIsShopOpenedFromTshirt(true);
    auto shop = ShopLayer::create();
    hub->addChild(shop, 5);
    shop->Loading();
    advance(0.5f);
    // Not the hub's child 939, it still keeps its marks fresh.
    ASSERT_TRUE(shop->shirtCarousel()->cards()[0]->child("hilght")->isVisible());
    tap(centreOf(*shop->layout()->child("root_panel/exit_btn")));
    advance(1);
    EXPECT_FALSE(MenuDataManager::sharedInstance().getIsSecondLayerAdded());
    EXPECT_FALSE(MenuDataManager::sharedInstance().getIsShopOpenedFromTshirt());
}

// Slots run from the middle of the 400 wide area, 100 apart, each card 0.2 smaller and one step
// further back. Card 3 therefore stands at x 500 with scale 0.4 and z-order 997.
TEST(CoverViewTest, CardsStandInSlotsAndTheIndexStaysWithinThem) {
    auto view = CoverView::create({{0, 0}, {400, 100}}, {400, 100}, 100, 0.2f);
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 4; ++i) {
        view->addCard(engine::make<engine::Node>());
    }
    for (int i = 0; i < 4; ++i) {
        const auto& card = view->cards()[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(card->position().x, 200 + 100 * i);
        EXPECT_FLOAT_EQ(card->scale(), 1 - 0.2f * i);
        EXPECT_EQ(card->zOrder(), 1000 - i);
    }
    struct Case {
        float layerX;
        int index;
    };
    // A drag past either end would otherwise name a card that is not there.
    for (const Case& c :
         {Case{0, 0}, Case{-100, 1}, Case{-150, 1}, Case{-300, 3}, Case{-900, 3}, Case{250, 0}}) {
        // The nearest slot to the middle wins, then the ends limit it. At -150 the middle lies
        // halfway between cards 1 and 2, and the lower one is taken; -900 would mean card 9 and
        // gives 3; 250 would fall before the first and gives 0.
        EXPECT_EQ(carouselIndex(400, 200, c.layerX, 100, 4), c.index) << c.layerX;
    }
    // With no cards there is no valid index, so the result is -1 and must not be used to pick a
    // card.
    EXPECT_EQ(carouselIndex(400, 200, 0, 100, 0), -1);
}

TEST(ShopRulesTest, TextsOfBoostsPricesAndTheInventory) {
    ShopStruct row;
    // In these fields -1 stands for no boost, so with all five at -1 the header stays empty.
    row.accuracyBar = -1;
    row.battingAbilityIncrease = -1;
    row.bowlingSpeedIncrease = -1;
    row.spinIncrease = -1;
    row.energyConsumption = -1;
    EXPECT_EQ(shop_rules::boostLines(row).header, "");
    row.spinIncrease = 20;
    EXPECT_EQ(shop_rules::boostLines(row).second, "spin the ball by 20 %");
    // The spin boost of 20 is still set here, so two boosts compete and accuracy is the one named.
    row.accuracyBar = 10;
    EXPECT_EQ(shop_rules::boostLines(row).header, "+10 % Accuracy") << "only the first boost shows";

    // Twelve rows make 11 the last valid index. Asking for 30 lies past the end and must give the
    // fallback text instead of reading outside the vector.
    std::vector<ShopStruct> shop(12);
    shop[11].price = 900;
    shop[11].currency = Currency::TrophyPoints;
    EXPECT_EQ(shop_rules::stadiumButtonText(shop, 11, false), "Buy }  900");
    EXPECT_EQ(shop_rules::stadiumButtonText(shop, 11, true), "Apply");
    EXPECT_EQ(shop_rules::stadiumButtonText(shop, 30, false), "^ 3000");

    // An empty inventory gives an empty string, not a pair of empty braces.
    EXPECT_EQ(shop_rules::inventoryText({}), "");
    EXPECT_EQ(shop_rules::inventoryText({{0, 2, 3, 0}, {1, 9, 0, 1}}), "{[0,2,3,0],[1,9,0,1]}");
}

} // namespace
