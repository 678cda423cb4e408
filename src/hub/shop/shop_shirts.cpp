// The shop's shirt carousel: buying a shirt and putting on an owned one as it is centred.
#include <fmt/format.h>

#include "core/bridges/helper_and.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "hub/shop/shop_layer.h"
#include "hub/shop/shop_rules.h"

using namespace engine;
using namespace shop_rules;

namespace {
constexpr char kShirtCard[] = "t_shirt.ExportJson";
// A share of the window's width: at 640 wide the cards stand 80 apart.
constexpr float kShirtDistanceShare = 0.125f;
constexpr float kShirtScaleStep = 0.125f;
constexpr float kPageDrop = 15;
constexpr float kPanelBelow = 50;
// Half of the 640 by 960 layout, added to positions that are counted from its middle.
const Vec2 kDesignCentre{320, 480};

// Asks by card position, while buyShirt stores the row's id. The two have to be the same number
// for a bought shirt to be recognised; shirtIdAt gives the separate number used for the picture
// and the profile.
bool ownsShirt(int position) {
    return GameSession::sharedInstance().isItemAlreadyExistInInventory(
        position, static_cast<int>(ItemSlot::Shirt), static_cast<int>(ItemCategory::Owned));
}

void markOwned(Widget& card, bool owned) {
    setChildVisible(card, "select", owned);
    setChildVisible(card, "prize_tag_0", !owned);
}
} // namespace

// Takes the place and size of the layout's "t-shirt" page for the carousel and fills it with one
// card per shirt, stopping at fourteen or at the end of the table.
void ShopLayer::initTshirtPageView() {
    auto page = m_shopItem->child<Widget>("t-shirt");
    page->setY(page->position().y - kPageDrop);
    page->setTouchable(false);
    const Vec2 origin{m_shopItem->position().x + kDesignCentre.x + page->position().x,
                      m_shopItem->position().y + kDesignCentre.y + page->position().y};
    m_shirtView =
        CoverView::create({origin, page->size()}, page->size(),
                          engine::director::windowSize().width * kShirtDistanceShare, kShirtScaleStep);
    m_shirtView->setTag(static_cast<int>(CarouselTag::Shirts));
    m_shirtView->setPosition(origin);
    m_layout->addChild(m_shirtView, 2);
    const auto& rows = DataManager::sharedDataManager().getTShirtDataMgrVector();
    for (int p = 0; p < kShirts && static_cast<std::size_t>(p) < rows.size(); ++p) {
        auto card = loadLayout(kShirtCard);
        showPicture(*card->child<Widget>("img_t-shirt"), fmt::format("t-shirts/{}.png", shirtIdAt(p)));
        setActive(*card->child<Widget>("hilght"), false);
        card->setAnchor({0.5f, 0.5f});
        // The tag holds the position, which later checks of ownership read back.
        card->setTag(p);
        setLabelText(*card->child<Widget>("prize_tag_0"), "prize",
                     priceText(Currency::Coins, rows[static_cast<std::size_t>(p)].price));
        markOwned(*card, ownsShirt(p));
        // Earlier cards start on top: the first gets order 1000, the fourteenth 987.
        m_shirtView->addCard(card, 1000 - p, p);
        // Kept in the order they were added, so that the carousel's current index also finds the
        // card here.
        m_shirtCards.push_back(card);
    }
}

// Sets shirt mode before anything else, because the panel and its buy button both go by it. An
// owned shirt is put on at once and opens no panel; any other gets its price written and the shirt
// panel shown under the page.
void ShopLayer::onTshitBtnSelected() {
    m_shirtMode = true;
    const int p = m_shirtView->getCurCardIndex();
    const int t = p < 0 ? -1 : m_shirtCards[static_cast<std::size_t>(p)]->tag();
    if (t >= 0 && ownsShirt(t)) {
        enableApplyBtn(p);
        return;
    }
    const auto& rows = DataManager::sharedDataManager().getTShirtDataMgrVector();
    for (const TshirtStruct& row : rows) {
        if (row.id == t) {
            setLabelText(*m_shirtInfo->child<Widget>("buy_btn"), "amount",
                         priceText(Currency::Coins, row.price));
        }
    }
    for (const char* name : {"text_info", "text_header", "text_info_0"}) {
        setChildVisible(*m_itemInfo, name, false);
    }
    Vec2 point;
    if (t >= 0) {
        auto page = m_shopItem->child<Widget>("t-shirt");
        // The middle of the page across, and 50 below its origin.
        point = {m_shopItem->position().x + kDesignCentre.x + page->position().x + page->size().width / 2,
                 m_shopItem->position().y + kDesignCentre.y + page->position().y - kPanelBelow};
    }
    enableItemIfoPanel(true, point);
}

// Despite the button, the shirt is put on right here. A shirt that is already worn hides the
// button again and changes nothing.
void ShopLayer::enableApplyBtn(int position) {
    setActive(*m_applyBtn, true);
    User& user = UserProfile::sharedInstance().user;
    const int shirt = shirtIdAt(position);
    if (user.getTShirtID() == shirt) {
        setActive(*m_applyBtn, false);
        return;
    }
    user.setTShirtID(shirt);
}

// Nothing is spent until the position is known to have a row, and nothing is added unless the
// payment went through. A failed payment leaves the panel open. Buying does not put the shirt on;
// that is left to onTshitBtnSelected.
void ShopLayer::buyShirt() {
    const int p = m_shirtView->getCurCardIndex();
    const auto& rows = DataManager::sharedDataManager().getTShirtDataMgrVector();
    if (p < 0 || static_cast<std::size_t>(p) >= rows.size()) {
        return;
    }
    const TshirtStruct& row = rows[static_cast<std::size_t>(p)];
    if (!GameEconomyInfo::sharedEconomyinfo().trySpend(Currency::Coins, row.price)) {
        HelperAnd::showMessage("Not Enough Coins");
        return;
    }
    // An owned shirt does not run out by matches, so its record carries 0 sessions.
    GameSession::sharedInstance().addItemToInventory(static_cast<int>(ItemCategory::Owned), row.id, 0,
                                                     static_cast<int>(ItemSlot::Shirt));
    enableItemIfoPanel(false, {});
    updateShirtMarks();
    GameDataUtil::sharedInstance().saveInventoryData();
}

void ShopLayer::updateShirtMarks() {
    for (const WidgetPtr& card : m_shirtCards) {
        markOwned(*card, ownsShirt(card->tag()));
    }
}

// Runs on every update, so the marks follow a drag without waiting for a notice. It reads the
// centred card of each carousel and changes only marks and labels, never the selection or the
// profile.
void ShopLayer::UpdatePageIndex() {
    if (m_shirtView) {
        const int centred = m_shirtView->getCurCardIndex();
        for (std::size_t i = 0; i < m_shirtCards.size(); ++i) {
            Widget& card = *m_shirtCards[i];
            if (static_cast<int>(i) == centred) {
                setChildVisible(card, "hilght", true);
                markOwned(card, ownsShirt(card.tag()));
            } else {
                setChildVisible(card, "hilght", false);
                // Only the price is hidden away from the middle; the "select" mark is left alone,
                // so owned shirts stay recognisable at the sides.
                setChildVisible(card, "prize_tag_0", false);
            }
        }
    }
    if (m_stadiumView) {
        const auto& rows = DataManager::sharedDataManager().getShopDataMgrVector();
        const int centred = m_stadiumView->getCurCardIndex();
        for (std::size_t i = 0; i < m_stadiumCards.size(); ++i) {
            Widget& card = *m_stadiumCards[i];
            const int id = card.tag();
            // The card's tag is used as a row number in the shop table. A negative tag becomes a
            // huge unsigned value and fails the comparison, so it never reaches the table.
            if (static_cast<int>(i) == centred && static_cast<std::size_t>(id) < rows.size()) {
                setLabelText(*m_shopItem, "stadium_name", rows[static_cast<std::size_t>(id)].name);
                setLabelText(*m_shopItem, "stadium_no", rows[static_cast<std::size_t>(id)].pitchName);
                const bool owned = GameSession::sharedInstance().isItemAlreadyExistInInventory(
                    id, static_cast<int>(ItemSlot::Stadium), static_cast<int>(ItemCategory::Owned));
                // Exactly one of the two shows on the centred card: the mark for an owned ground
                // or the price for one still to be bought.
                setChildVisible(card, "select", owned);
                setChildVisible(card, "prize_tag", !owned);
            } else {
                setChildVisible(card, "hilght", false);
                setChildVisible(card, "prize_tag", false);
            }
        }
    }
}
