// Building and closing the coin shop, and its match items.
#include "hub/shop/shop_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/parse_manager.h"
#include "core/bridges/analytics.h"
#include "core/bridges/helper_and.h"
#include "core/constants/node_tags.h"
#include "core/constants/record_keys.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/texture.h"
#include "hub/screen_fit.h"
#include "hub/shop/shop_rules.h"

using namespace engine;
using namespace shop_rules;

namespace {
// The name of the layout file that Loading builds the screen from; the widget names looked up
// below have to exist in it.
constexpr char kLayout[] = "shop_penal.ExportJson";
constexpr char kPurchaseEvent[] = "Player Purchase";
constexpr int kInfoPanelZOrder = 8;
// Length of one half of the pulse, so a full swing from 1 to 0.8 and back takes two seconds.
constexpr float kPulseSeconds = 1;
constexpr float kPulseScale = 0.8f;
constexpr float kEnergyLinesScale = 0.85f;
constexpr float kItemPanelMargin = 8;

// A row is found by its item number: 0 to 7 are the match items and the stadium ids begin at 8.
// Reordering the table would therefore change what each card sells.
const std::vector<ShopStruct>& shopRows() {
    return DataManager::sharedDataManager().getShopDataMgrVector();
}

void hideAndLock(Widget& widget) {
    setActive(widget, false);
}
} // namespace

// Gives back a bare layer with no widgets in it; Loading has to run before any other method
// touches the panels.
std::shared_ptr<ShopLayer> ShopLayer::create() {
    return make<ShopLayer>();
}

// The tag does the work of opening only once: while a child with kShop hangs on the hub, a second
// call returns without building anything.
void ShopLayer::showOn(Node& hub) {
    if (hub.childByTag(node_tag::kShop) != nullptr) {
        return;
    }
    auto shop = create();
    hub.addChild(shop, 1, node_tag::kShop);
    shop->Loading();
}

// The stadium pictures and the grounds of the room's previews are large; whoever still shows one keeps it.
ShopLayer::~ShopLayer() {
    dropStadiumPictures();
    // Grounds are numbered from 0 to 19 here, unlike the stadium pictures, whose numbers are shop
    // ids. With three parts each, that makes sixty names.
    for (int ground = 0; ground < kStadiums; ++ground) {
        for (const char* part : {"outfield", "pitch", "stadium"}) {
            textures::remove(fmt::format("Layers/GamePlay/grounds/{}{}.png", part, ground));
        }
    }
}

// Runs over the shop ids 8 to 27. It touches no member, so it can be called with no shop open.
void ShopLayer::dropStadiumPictures() {
    for (int id = kFirstStadium; id < kFirstStadium + kStadiums; ++id) {
        textures::remove(fmt::format("stadium/{}.png", id));
    }
}

// The order matters: the layout comes first, then the panels found in it, then the carousels,
// which are placed from m_shopItem and added to m_layout. Updates start last, once all that update
// reads is in place.
void ShopLayer::Loading() {
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.setIsShopOpened(true);
    m_layout = addLayoutLayer(*this, kLayout);
    m_rootPanel = m_layout->child<Widget>("root_panel");
    // The whole shop shrinks, carousels and all, where the window shows less than the design.
    if (Node* widgets = m_layout->parent()) {
        fitToScreen(*widgets);
    }
    m_itemInfo = m_layout->child<Widget>("itme_info");
    // Order 8 against the 2 that the shirt carousel is added with, so that the cards do not cover
    // the panel.
    m_itemInfo->setZOrder(kInfoPanelZOrder);
    m_shopItem = m_rootPanel->child<Widget>("shop_item");
    m_shirtInfo = m_layout->child<Widget>("itme_info_t-shirt");
    // Read once and kept, because closing has to undo the state the shop was opened from. This
    // also picks the entrance: no movement over the shirt choice, a slide from the right
    // otherwise.
    m_fromShirtChoice = menu.getIsShopOpenedFromTshirt();
    if (m_fromShirtChoice) {
        initWithPopup(MenuState::Choice, OpenKind::None, m_layout, {0, 0});
    } else {
        initWithPopup(MenuState::Popup, OpenKind::Slide, m_layout, VisibleRect::right());
    }
    setBackKeyEnabled(true);

    keepTouchable(*bindButton(*m_rootPanel, "exit_btn", [this] { backBtnCallBack(); }));
    // Both buy buttons lead to one handler, which tells them apart by m_shirtMode.
    bindButton(*m_itemInfo, "buy_btn", [this] { onBuyBtnClicked(); });
    bindButton(*m_shirtInfo, "buy_btn", [this] { onBuyBtnClicked(); });
    // Touching this image closes the open info panel. It only takes touches while a panel is
    // shown, as enableItemIfoPanel switches it.
    bindButton(
        *m_layout, "Image_221", [this] { enableItemIfoPanel(false, {}); }, ButtonSound::Silent);
    // Pressing the button only puts it away; enableApplyBtn has already put the shirt on by the
    // time the button can be seen.
    m_applyBtn = bindButton(*m_layout, "apply_btn", [this] { hideAndLock(*m_applyBtn); });
    hideAndLock(*m_applyBtn);

    fillItems();
    initStaduimPageView();
    initTshirtPageView();
    enableItemIfoPanel(false, {});
    auto loading = m_layout->child<Widget>("loading");
    hideAndLock(*loading);
    hideAndLock(*loading->child<Widget>("Panel_139"));
    m_selected = -1;

    observe(kStadiumMoved, [](const Value&) {});
    // A shirt notice leads to wearing the shirt or to the offer to buy it. While the stadium room
    // is open it is ignored, so no shirt panel opens from behind the room.
    observe(kShirtMoved, [this](const Value&) {
        if (!m_stadiumRoomOpen) {
            onTshitBtnSelected();
        }
    });
    m_shirtMode = false;
    m_stadiumRoomOpen = false;
    // The shop keeps its own marks fresh, wherever it was opened from.
    scheduleUpdate();
}

void ShopLayer::update(float /*seconds*/) {
    UpdatePageIndex();
    // The balance follows every purchase; an unchanged text costs nothing.
    setLabelText(*m_shopItem, "coins/totalcoins",
                 "^" + std::to_string(GameEconomyInfo::sharedEconomyinfo().coins().getCurrencyValue()));
    // DelayEnded belongs to the stadium room, so it is called on each update only while that room
    // is open.
    if (m_stadiumRoomOpen) {
        DelayEnded();
    }
}

// Brings every match item card into one of three states: running, with pulsing marks and the
// matches left; free from a reward, with the count; or plain, with its price. It is run again
// after each purchase and each closing of a panel, so every branch sets what an earlier run may
// have changed.
void ShopLayer::fillItems() {
    const GameSession& session = GameSession::sharedInstance();
    const auto& rows = shopRows();
    for (int i = 0; i < kMatchItems && static_cast<std::size_t>(i) < rows.size(); ++i) {
        const ShopStruct& row = rows[static_cast<std::size_t>(i)];
        auto card = m_shopItem->child<Widget>(std::to_string(i));
        // The row's name doubles as the name of the picture widget in the card, so a row renamed
        // in the table needs the same change in the layout.
        auto image = card->child<Widget>(row.name);
        image->setTag(i);
        bindButton(image, [this, i] { onItemClicked(i); });
        // Takes away the highlight that onItemClicked set, which is how closing the panel also
        // clears the chosen card.
        setChildVisible(*card, "hilght", false);
        auto priceTag = card->child<Widget>("prize_tag");
        setLabelText(*priceTag, "prize", priceText(Currency::Coins, row.price));
        auto active = card->child<Widget>("active_item");
        auto matches = card->child<Widget>("matches");
        const int sessions = session.getItemActiveSession(i, static_cast<int>(ItemSlot::Match),
                                                          static_cast<int>(ItemCategory::MatchItem));
        // Without this each refill would add another endless pulse on top of the running one. The
        // scale is set back to 1 below because a stopped pulse may leave it anywhere down to 0.8.
        active->stopAllActions();
        matches->stopAllActions();
        if (sessions > 0) {
            setLabelText(*matches, "matches_no", std::to_string(sessions));
            for (Widget* pulsing : {active.get(), matches.get()}) {
                pulsing->setVisible(true);
                pulsing->setScale(1);
                pulsing->runAction(repeatForever(
                    sequence({scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1.0f)})));
            }
            // A running item shows neither a price nor a free count, and the rest of the loop body
            // would bring them back, hence the continue.
            setChildVisible(*card, "matches_no", false);
            setChildVisible(*card, "no_bg", false);
            priceTag->setVisible(false);
            continue;
        }
        active->setVisible(false);
        matches->setVisible(false);
        priceTag->setVisible(true);
        const bool free = GameSession::isItemAlreadyPresentInRewardInv(session.rewardInventory, i);
        if (free) {
            // Should the item stand in several reward records, the count of the last one stays on
            // the label.
            for (const RewardItem& reward : session.rewardInventory) {
                if (reward.item == i) {
                    setLabelText(*card, "matches_no", std::to_string(reward.count));
                }
            }
        }
        setChildVisible(*card, "matches_no", free);
        setChildVisible(*card, "no_bg", free);
    }
}

// Leaves shirt mode first, since enableItemIfoPanel picks its panel by that flag. An item that is
// still in the inventory is highlighted but opens no panel, so it cannot be bought twice at once
// from here.
void ShopLayer::onItemClicked(int item) {
    m_shirtMode = false;
    auto card = m_shopItem->child<Widget>(std::to_string(item));
    setChildVisible(*card, "hilght", true);
    if (GameSession::sharedInstance().isItemAlreadyExistInInventory(
            item, static_cast<int>(ItemSlot::Match), static_cast<int>(ItemCategory::MatchItem))) {
        return;
    }
    const auto image = card->child<Widget>(shopRows()[static_cast<std::size_t>(item)].name);
    const float arrow = m_itemInfo->child<Widget>("select_btnImg")->size().height;
    // The panel's point lies under the picture: half the picture's height and half the arrow's
    // below the picture's own position.
    const Vec2 point{m_rootPanel->position().x + m_shopItem->position().x + card->position().x,
                     m_rootPanel->position().y - image->size().height / 2 - arrow / 2 + image->position().y +
                         card->position().y};
    // Only a point above zero on both axes opens the panel; otherwise the earlier selection stays
    // as it was.
    if (point.x > 0 && point.y > 0) {
        m_selected = item;
        enableItemIfoPanel(true, point);
        loadItemDataPanel(item);
    }
}

// Shows or hides the panel that fits m_shirtMode and always closes the other, so the two are never
// open together. Callers set the mode beforehand. Hiding also refills the cards, which drops the
// highlight.
void ShopLayer::enableItemIfoPanel(bool shown, Vec2 point) {
    Widget& open = m_shirtMode ? *m_shirtInfo : *m_itemInfo;
    Widget& other = m_shirtMode ? *m_itemInfo : *m_shirtInfo;
    setActive(other, false);
    setActive(open, shown);
    if (!m_shirtMode) {
        setActive(*m_itemInfo->child<Widget>("buy_btn"), shown);
    }
    m_itemInfo->setPosition(point);
    m_shirtInfo->setPosition(point);
    if (shown && !m_shirtMode) {
        keepItemPanelOnScreen(point);
    }
    m_layout->child<Widget>("Image_221")->setTouchable(shown);
    if (!shown) {
        fillItems();
    }
}

void ShopLayer::keepItemPanelOnScreen(Vec2 point) {
    // Under a card at either end the panel would run off the screen: it moves in, its arrow stays on the
    // card.
    auto arrow = m_itemInfo->child<Widget>("select_btnImg");
    const float halfWidth = m_itemInfo->child<Widget>("panel_bg")->size().width / 2;
    // The screen's edges are turned into layout coordinates because the layout may have been
    // shrunk, and the panel's position is given in those. With a half width of 150 and edges at 0
    // and 640, the limits are 158 and 482: a card at 100 puts the panel at 158 and the arrow at
    // -58 from its middle.
    const float left = m_layout->toNodeSpace(VisibleRect::leftBottom()).x + halfWidth + kItemPanelMargin;
    const float right = m_layout->toNodeSpace(VisibleRect::rightTop()).x - halfWidth - kItemPanelMargin;
    // A panel wider than the space leaves the limits crossed, and std::clamp must not be called
    // with a lower bound above the upper one; the panel then simply stays at the card.
    const float x = left < right ? std::clamp(point.x, left, right) : point.x;
    m_itemInfo->setX(x);
    arrow->setX(point.x - x);
}

void ShopLayer::loadItemDataPanel(int item) {
    const auto& rows = shopRows();
    if (item < 0 || static_cast<std::size_t>(item) >= rows.size()) {
        return;
    }
    const ShopStruct& row = rows[static_cast<std::size_t>(item)];
    auto buy = m_itemInfo->child<Widget>("buy_btn");
    setLabelText(*buy, "amount", priceText(row.currency, row.price));
    setLabelText(*m_itemInfo, "text_info", std::to_string(row.sessionCount));
    const BoostLines lines = boostLines(row);
    setLabelText(*m_itemInfo, "text_header", lines.header);
    auto first = m_itemInfo->child<Label>("item_info1");
    auto second = m_itemInfo->child<Label>("item_info2");
    first->setText(lines.first);
    second->setText(lines.second);
    // The same two labels serve every item, so the scale is set back to 1 for those with short
    // lines.
    first->setScale(lines.small ? kEnergyLinesScale : 1);
    second->setScale(lines.small ? kEnergyLinesScale : 1);
    const bool matchItem = item < kMatchItems;
    for (const char* name : {"text_info", "text_header", "text_info_0"}) {
        setChildVisible(*m_itemInfo, name, matchItem);
    }
    // Has to come after the price was written, as both use the same label: an item held as a
    // reward offers "Apply" in place of its price.
    if (GameSession::isItemAlreadyPresentInRewardInv(GameSession::sharedInstance().rewardInventory, item)) {
        setLabelText(*buy, "amount", "Apply");
    }
}

void ShopLayer::onBuyBtnClicked() {
    if (m_shirtMode) {
        buyShirt();
        return;
    }
    if (m_selected < 0) {
        return;
    }
    buyItem(m_selected);
}

// A reward is used up before any currency: a free item gives three matches whatever its row says.
// Otherwise the price must be paid first, and only a successful trySpend adds the item with the
// row's own number of matches.
void ShopLayer::buyItem(int item) {
    GameSession& session = GameSession::sharedInstance();
    const auto& rows = shopRows();
    if (static_cast<std::size_t>(item) >= rows.size()) {
        return;
    }
    if (GameSession::isItemAlreadyPresentInRewardInv(session.rewardInventory, item)) {
        session.addItemToInventory(static_cast<int>(ItemCategory::MatchItem), item, kFreeItemMatches,
                                   static_cast<int>(ItemSlot::Match));
        afterItemPurchase();
        session.upDateRewardInventoryData(item, 1, false);
        // The refill inside afterItemPurchase ran before the reward record was updated, so the
        // cards are filled once more.
        fillItems();
        return;
    }
    const ShopStruct& row = rows[static_cast<std::size_t>(item)];
    if (GameEconomyInfo::sharedEconomyinfo().trySpend(row.currency, row.price)) {
        session.addItemToInventory(static_cast<int>(ItemCategory::MatchItem), row.itemId, row.sessionCount,
                                   static_cast<int>(ItemSlot::Match));
        afterItemPurchase();
    } else {
        HelperAnd::showMessage("Not Enough Currency");
    }
    AnalyticX::logEvent(kPurchaseEvent);
    m_selected = -1;
}

// The inventory has to be changed before this is called, since the save at the end writes what the
// session holds by then.
void ShopLayer::afterItemPurchase() {
    enableItemIfoPanel(false, {});
    fillItems();
    updateStadiumView();
    GameDataUtil::sharedInstance().saveInventoryData();
}

void ShopLayer::onBackKey() {
    setBackKeyEnabled(false);
    backBtnCallBack();
}

// Every way out ends here, by button or back key, and isClosing keeps a second press from closing
// twice. Purchases were saved locally as they were made; the backend gets the whole inventory
// once, now.
void ShopLayer::backBtnCallBack() {
    if (isClosing()) {
        return;
    }
    MenuDataManager& menu = MenuDataManager::sharedInstance();
    menu.setIsShopOpened(false);
    ParseManager::sharedInstance().saveDataToParse(record_key::kItemInventory,
                                                   inventoryText(GameSession::sharedInstance().inventory));
    if (m_fromShirtChoice) {
        // The shirt choice stands beneath; the hub's back key must work again once it is gone.
        menu.setIsShopOpenedFromTshirt(false);
        menu.setIsSecondLayerAdded(false);
    }
    // Stops the marks and the balance from being refreshed while the shop slides out.
    unscheduleUpdate();
    removeWithAction(MenuState::Hub, CloseKind::Slide, m_layout, nullptr, VisibleRect::right());
}
