/*
 * Connects the hub's side buttons to the popups they open and draws the two rows of small item
 * pictures. bindSideButtons passes its buttons through bindOpener, which gives each opener the
 * button's place from openingPoint, so that a popup can start from there. displayShopItems redraws
 * the rows from the inventory and updates the reward count on the shop button. Handlers hold the
 * hub by reference, so the buttons must not be pressed after it has gone.
 */
#include "hub/notices/side_buttons.h"

#include <algorithm>

#include "backend/screens/leader_board_layer.h"
#include "core/bridges/helper_and.h"
#include "core/constants/asset_names.h"
#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/menu/notice_rules.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "engine/settings.h"
#include "hub/notices/add_layer.h"
#include "hub/profile/user_profile_layer.h"
#include "hub/room/game_room_layer.h"
#include "hub/settings/settings_layer.h"
#include "hub/squad/team_layer.h"
#include "multiplayer/screens/buddy_layer.h"
#include "multiplayer/screens/invitation_recived_layer.h"
#include "tournament/screens/t_leader_board_layer.h"
#include "tournament/screens/trophy_layer.h"

using namespace engine;

namespace side_buttons {
namespace {

// Where the promotion button leads when the backend has named nothing; the deployment may name others.
constexpr char kDefaultPromotionUrl[] = "https://kovalta.example/more-games";
constexpr char kDefaultPromotionPackage[] = "com.kovalta.moregames";

// The tag tells the kind of node, not the item, so all pictures share one tag and clearRow can
// remove them without knowing how many there are.
constexpr int kItemTag = 123;
constexpr int kCountTag = 124;
constexpr int kGlowTag = 125;
constexpr int kBadgeTag = 126;
constexpr float kBadgeScale = 0.2f;
constexpr int kGlowOpacity = 220;
constexpr float kGlowTurnSeconds = 0.6f;
constexpr float kGlowTurn = 30;
constexpr float kGlowSize = 1.5f; // of an item's width

std::string deploymentText(std::string_view key, const char* fallback) {
    const std::string text = deployment()[key].asString();
    return text.empty() ? fallback : text;
}

WidgetPtr find(const WidgetPtr& layout, std::string_view name) {
    return std::dynamic_pointer_cast<Widget>(layout->findOrNull(name));
}

// Hides whatever the hub keeps behind its side popups.
void hideCovered(CricketLayer& hub) {
    if (const NodePtr covered = hub.childByTag(node_tag::kCoveredScreen)) {
        covered->setVisible(false);
    }
}

void bindOpener(const WidgetPtr& layout, std::string_view name, std::function<void(Vec2 from)> open) {
    if (WidgetPtr button = find(layout, name)) {
        Widget* self = button.get();
        // Read before bindButton, so that a hidden button can get back the touch state it had
        // rather than the one binding leaves.
        const bool touchable = button->isTouchable();
        bindButton(button, [self, open = std::move(open)] { open(openingPoint(*self)); });
        // A button that the hub shows only in some modes stays inert while hidden.
        if (!button->isVisible()) {
            button->setTouchable(touchable);
        }
    } else {
        layout->child(name); // reports the missing button
    }
}

// The templates are hidden rather than removed, because displayShopItems reads their size and
// position again on its next call.
void clearRow(Node& row) {
    for (const char* name : {"active_item", "matches_no"}) {
        if (NodePtr templ = row.childOrNull(name)) {
            templ->setVisible(false);
        }
    }
    for (int tag : {kItemTag, kCountTag, kGlowTag, kBadgeTag}) {
        while (row.childByTag(tag)) {
            row.removeChildByTag(tag);
        }
    }
}

} // namespace

// Adds one level of parent to the button's own position: a button at (10, 5) in a parent at (40,
// 100) gives (50, 105). Scales and further ancestors are not counted, and a button without a
// parent gives its own position.
Vec2 openingPoint(const Node& button) {
    const Vec2 parent = button.parent() ? button.parent()->position() : Vec2{};
    return {parent.x + button.position().x, parent.y + button.position().y};
}

void bindSideButtons(CricketLayer& hub, const WidgetPtr& layout, const Openers& openers) {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    if (menu.getPromotionalPackage().empty()) {
        menu.setPromotionalPackage(deploymentText("promotion_package", kDefaultPromotionPackage));
    }
    bindOpener(layout, "settingsBtn", [&hub](Vec2 from) {
        hideCovered(hub);
        auto popup = SettingsLayer::create();
        popup->Loading(from);
        // hub_notices finds the open popup by this tag, to block its touch while loading and to
        // close it when a log-in fails.
        hub.addChild(popup, 1, node_tag::kSettings);
    });
    bindOpener(layout, "profileBtn", [&hub](Vec2 from) {
        hideCovered(hub);
        auto popup = UserProfileLayer::create();
        popup->setMoveDirection(OpenKind::Slide);
        popup->Loading(from);
        hub.addChild(popup);
    });
    bindOpener(layout, "trophy_btn", [&hub](Vec2) { hub.addChild(TrophyLayer::create()); });
    bindOpener(layout, "invitationbtn", [&hub](Vec2 from) {
        auto popup = InvitationRecivedLayer::create();
        popup->Loading(from);
        hub.addChild(popup);
    });
    bindOpener(layout, "buddyBtn", [&hub](Vec2) { hub.addChild(BuddyLayer::create()); });
    bindOpener(layout, "leaderboardBtn", [&hub](Vec2 from) {
        HelperAnd::resetKeyPressPrevTime();
        auto popup = LeaderBoardLayer::create();
        popup->Loading(from);
        hub.addChild(popup);
    });
    bindOpener(layout, "leaderboardBtn_tounament", [&hub](Vec2 from) {
        HelperAnd::resetKeyPressPrevTime();
        auto popup = TLeaderBoardLayer::create();
        popup->Loading(from);
        hub.addChild(popup);
    });
    // The openers live inside the layout, so they hold it by plain pointer, or the two would keep each other.
    bindOpener(layout, "event_tutorial", [&hub, layout = layout.get()](Vec2) {
        if (auto* ui = dynamic_cast<Layer*>(layout->parent())) {
            ui->disableTouch();
            ui->setVisible(false);
        }
        if (NodePtr badge = layout->findOrNull("bottom_center")
                                ? layout->findOrNull("bottom_center")->childOrNull("!_anmi")
                                : nullptr) {
            badge->stopAllActions();
            badge->setVisible(false);
        }
        hub.addChild(TeamLayer::create(), 1, node_tag::kSquad);
    });
    bindOpener(layout, "video_add_btn", [&hub](Vec2) {
        auto video = ADDLayer::create();
        hub.addChild(video);
        // Set before the video starts, since the dismissal reports through this link. On a hub
        // that is not a GameRoomLayer the cast gives null and the dismissal reports to nobody.
        video->setRoomLayer(std::dynamic_pointer_cast<GameRoomLayer>(Node::shared(&hub)));
        video->showADD();
    });
    bindOpener(layout, "play_add_btn", [](Vec2) {
        MenuDataManager& state = MenuDataManager::sharedInstance();
        // Filled at the press and not at binding, so an address set in the meantime wins over the
        // deployment's and the default.
        if (state.getPromotionalUrl().empty()) {
            state.setPromotionalUrl(deploymentText("promotion_url", kDefaultPromotionUrl));
        }
        HelperAnd::OpeUri(state.getPromotionalUrl());
    });
    if (openers.freeCoins) {
        bindOpener(layout, "freeCoinBtn", [&hub, open = openers.freeCoins](Vec2 from) {
            hideCovered(hub);
            open(from);
        });
    }
    if (openers.shop) {
        bindOpener(layout, "shop_btn", [&hub, layout = layout.get(), open = openers.shop](Vec2 from) {
            hideCovered(hub);
            if (auto shop = std::dynamic_pointer_cast<Widget>(layout->findOrNull("shop_btn"))) {
                // A second press would open a second shop, so the button goes off before the first
                // one opens.
                shop->setTouchable(false);
            }
            open(from);
        });
    }
}

// Can be called again after a change of the inventory, as it clears both rows and draws them
// afresh. With no items the rows stay empty, but the shop button is still brought up to date.
void displayShopItems(const WidgetPtr& layout) {
    const NodePtr upper = layout->findOrNull("row_up");
    const NodePtr lower = layout->findOrNull("row_down");
    if (!upper || !lower) {
        layout->child("row_up");
        layout->child("row_down");
        return;
    }
    clearRow(*upper);
    clearRow(*lower);

    GameSession& session = GameSession::sharedInstance();
    const std::vector<ShopStruct> items = session.updateGamePlayInventoryData(ItemUse::Read);
    const NodePtr templ = upper->child("active_item");
    // Pictures are spaced by the template's drawn width: a size of 100 at a scale of 0.5 puts them
    // 50 apart.
    const float width = templ->size().width * templ->scale();
    const float countY = lower->child("matches_no")->position().y;
    const ItemRowStarts starts =
        activeItemRowStarts(static_cast<int>(items.size()), templ->position().x, width);

    float x = starts.upper;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The upper row takes the first kItemsPerRow items and the lower row all the rest, however
        // many, so x starts over just once, at the lower row's first item.
        Node& row = i < kItemsPerRow ? *upper : *lower;
        if (i == kItemsPerRow) {
            x = starts.lower;
        }
        const ShopStruct& item = items[i];
        if (row.childByTag(static_cast<int>(i))) {
            continue;
        }
        const float y = templ->position().y;
        auto picture = make<Sprite>("small_item/" + item.name + ".png");
        // Every item takes the template's place, whatever the size of its picture.
        picture->setSize(templ->size());
        picture->setScale(templ->scale());
        picture->setPosition({x, y});
        row.addChild(picture, 2, kItemTag);

        const int sessions = session.getItemActiveSession(item.itemId, kMatchItemSlot, kMatchItemCategory);
        auto count = make<Label>(std::to_string(sessions), font_file::kSmall);
        // Half an item past the picture: with x at 100 and a width of 50 the count stands at 125,
        // midway to the next picture at 150.
        const Vec2 countAt{x + width / 2, countY};
        count->setPosition(countAt);
        // The small font is drawn at its own size, so that the count stays readable.
        row.addChild(count, 4, kCountTag);

        // A white picture tinted red and shrunk to a fifth makes the ground for the count. The
        // z-orders stack the parts: glow 0, picture 2, badge 3, count 4.
        auto badge = make<Sprite>("white.png");
        badge->setScale(kBadgeScale);
        badge->setColor({255, 0, 0, 255});
        badge->setPosition(countAt);
        row.addChild(badge, 3, kBadgeTag);

        auto glow = make<Sprite>("small_item/bg_amim.png");
        glow->setSize({width * kGlowSize, width * kGlowSize});
        glow->setOpacity(kGlowOpacity);
        glow->setPosition({x, y});
        glow->runAction(repeatForever(rotateBy(kGlowTurnSeconds, kGlowTurn)));
        row.addChild(glow, 0, kGlowTag);

        x += width;
    }

    const WidgetPtr shop = find(layout, "shop_btn");
    if (!shop) {
        return;
    }
    // The badge and its background show only while rewardInventory holds something. The number is
    // written only then, so a hidden badge may keep an old one.
    const bool waiting = !session.rewardInventory.empty();
    if (auto badge = std::dynamic_pointer_cast<Label>(shop->childOrNull("!_anmi"))) {
        badge->setVisible(waiting);
        if (waiting) {
            badge->setText(std::to_string(session.rewardInventory.size()));
        }
    }
    if (NodePtr background = shop->childOrNull("bg")) {
        background->setVisible(waiting);
    }
}

} // namespace side_buttons
