/*
 * Shows the shirts in a row of slots, owned ones first, and handles a tap on an owned or a locked
 * one. Loading opens the layout, prepares a recoloured picture for each shirt and calls
 * initflagTouchEvent, which runs again after each choice and redraws all slots. The worn shirt is
 * kept in the user's profile, not in this layer, so a refill reads it back from there. The ways
 * out to the profile and to the shop recolour the worn shirt's textures first.
 */
#include "hub/profile/tshirt_selection_layer.h"

#include "hub/shop/shop_layer.h"

#include <string>

#include "core/bridges/helper_and.h"
#include "core/color_changer.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/ui/widgets.h"
#include "engine/ui.h"
#include "hub/screen_fit.h"
#include "hub/shop/shop_rules.h"
#include "hub/startup/step_machine.h"

namespace {

constexpr char kLayout[] = "tshirt_panel.ExportJson";
constexpr char kLockedShirt[] = "Unlock At Shop";
constexpr int kShirtCategory = 1;
constexpr int kShirtSlot = 2;
constexpr int kPictureZOrder = 99;
constexpr int kPictureTag = 99;
constexpr float kArrowSeconds = 0.1f;
constexpr float kArrowStep = 5;
// A locked shirt stands a little higher, above its price, and darker.
constexpr float kLockedLift = 12;
constexpr engine::Color kLockedTint{150, 160, 180, 255};

MenuDataManager& menu() {
    return MenuDataManager::sharedInstance();
}

std::string shirtPriceText(int id) {
    const auto& rows = DataManager::sharedDataManager().getTShirtDataMgrVector();
    // The rows go by position, not by id. A negative position becomes a huge std::size_t here, so
    // the one comparison below turns away both ends and gives an empty price.
    const auto position = static_cast<std::size_t>(shirtPositionOf(id));
    return position < rows.size() ? shop_rules::priceText(Currency::Coins, rows[position].price) : "";
}

std::string shirtPicture(int id) {
    return "t-shirts/" + std::to_string(id) + ".png";
}

// The shirt textures under the player's portraits, in the colours of the shirt that is worn.
void recolourWornShirt() {
    ColorChanger::Instance().recolorOwnShirts(
        repairedShirtId(UserProfile::sharedInstance().user.getTShirtID()));
}

} // namespace

std::vector<int> shirtSlotOrder(const std::array<bool, kShirtCount>& owned) {
    std::vector<int> order;
    // Two passes over the positions keep each part in order. Were there four shirts with 1 and 3
    // owned, the result would be the ids at positions 1, 3, 0, 2.
    for (const bool wantOwned : {true, false}) {
        for (int position = 0; position < kShirtCount; ++position) {
            if (owned[static_cast<std::size_t>(position)] == wantOwned) {
                order.push_back(shirtIdAt(position));
            }
        }
    }
    return order;
}

bool TShirtSelectionLayer::init() {
    Loading();
    return true;
}

void TShirtSelectionLayer::Loading() {
    // Sets m_rootPanel, which everything below and slot() search, so it has to come first.
    openChoice(kLayout);
    keepTouchable(*bindButton(*m_rootPanel, "shop_btn", [this] { shopBtnCallBack(); }));
    bobForever(*m_rootPanel->child("errow_img"), {0, kArrowStep}, kArrowSeconds);
    setBackKeyEnabled(true);
    // The pictures are drawn in the two recolourable hues; each shows in its own shirt's colours.
    for (int position = 0; position < kShirtCount; ++position) {
        const int id = shirtIdAt(position);
        ColorChanger::Instance().textureWithReplacedColors(shirtPicture(id), id);
    }
    initflagTouchEvent();
}

// The holders are named after shirt ids, but the name only marks a place: slot(0) shows the first
// shirt of the slot order, which need not be shirtIdAt(0).
engine::WidgetPtr TShirtSelectionLayer::slot(int k) const {
    return m_rootPanel->child<engine::Widget>("t_shirts")
        ->child<engine::Widget>(std::to_string(shirtIdAt(k)));
}

void TShirtSelectionLayer::initflagTouchEvent() {
    const GameSession& session = GameSession::sharedInstance();
    std::array<bool, kShirtCount> owned{};
    for (int position = 0; position < kShirtCount; ++position) {
        // The inventory is asked by position, whereas the profile and the picture files go by id.
        owned[static_cast<std::size_t>(position)] =
            session.isItemAlreadyExistInInventory(position, kShirtSlot, kShirtCategory);
    }
    const std::vector<int> order = shirtSlotOrder(owned);
    const int worn = UserProfile::sharedInstance().user.getTShirtID();
    m_rootPanel->child<engine::Widget>("t_shirts")->setTouchable(true);
    for (int k = 0; k < static_cast<int>(order.size()); ++k) {
        const int id = order[static_cast<std::size_t>(k)];
        const bool isOwned = owned[static_cast<std::size_t>(shirtPositionOf(id))];
        const auto holder = slot(k);
        // The highlight is also the slot's button: it is shown for the worn shirt alone, but bound
        // for owned and locked shirts alike.
        const auto highlight = holder->child<engine::Widget>("shirts_select");
        highlight->setVisible(false);
        highlight->setTag(id);
        setChildVisible(*holder, "bg_gray", !isOwned);
        setChildVisible(*holder, "bg", isOwned);
        // The picture of a refill takes the place of the one before.
        holder->removeChildByTag(kPictureTag);
        auto picture = engine::make<engine::Sprite>();
        picture->setImage(shirtPicture(id));
        picture->setAnchor({0.5f, 0.5f});
        picture->setPosition(
            {holder->size().width / 2, holder->size().height / 2 + (isOwned ? 0 : kLockedLift)});
        if (!isOwned) {
            picture->setColor(kLockedTint);
        }
        holder->addChild(picture, kPictureZOrder, kPictureTag);
        setChildVisible(*holder, "lock", !isOwned);
        setChildVisible(*holder, "price", !isOwned);
        setLabelText(*holder, "price/prize", shirtPriceText(id));
        if (isOwned) {
            bindButton(highlight, [this, id] { tshirtBtnCallBack(id); });
            if (id == worn) {
                highlight->setVisible(true);
                setChildVisible(*holder, "bg", true);
            }
        } else {
            bindButton(highlight, [this] { alert_tshirtBtnCallBack(); });
        }
    }
}

// The choice goes into the profile at once, with no confirmation. The refill then moves the
// highlight; the order stays, since wearing a shirt does not change what is owned.
void TShirtSelectionLayer::tshirtBtnCallBack(int shirtId) {
    UserProfile::sharedInstance().user.setTShirtID(shirtId);
    initflagTouchEvent();
}

void TShirtSelectionLayer::alert_tshirtBtnCallBack() {
    HelperAnd::showMessage(kLockedShirt);
}

void TShirtSelectionLayer::shopBtnCallBack() {
    m_rootPanel->child<engine::Widget>("shop_btn")->setTouchable(false);
    // The cast gives null when the layout does not hang in a WidgetLayer; then only the shop
    // button is switched off.
    if (auto* widgets = dynamic_cast<engine::WidgetLayer*>(m_layout->parent())) {
        widgets->disableTouch();
    }
    if (menu().getIsShopOpenedFromTshirt()) {
        return;
    }
    recolourWornShirt();
    menu().setIsShopOpenedFromTshirt(true);
    // Built while the flag is up, so that it opens as a visit from here.
    const auto shop = ShopLayer::create();
    shop->Loading();
    removeWithAction(MenuState::ToChoice, CloseKind::PushRight, m_layout, shop, {0, 0});
    // Lowered again once the shop is on its way, or the check above would turn back the next
    // visit.
    menu().setIsShopOpenedFromTshirt(false);
}

void TShirtSelectionLayer::beforeLeaving() {
    // Done on leaving and not at each tap, so trying on several shirts recolours the textures
    // once, for the last one.
    recolourWornShirt();
}
