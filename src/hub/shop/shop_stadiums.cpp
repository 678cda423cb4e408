// The shop's stadium carousel and the stadium room, where a ground is bought, put on or left to chance.
#include <fmt/format.h>

#include <algorithm>

#include "core/bridges/helper_and.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/ui/widgets.h"
#include "core/util/visible_rect.h"
#include "engine/director.h"
#include "engine/label.h"
#include "hub/screen_fit.h"
#include "hub/shop/shop_layer.h"
#include "hub/shop/shop_rules.h"

using namespace engine;
using namespace shop_rules;

namespace {
constexpr char kStadiumCard[] = "stadim_small.ExportJson";
constexpr char kRoomLayout[] = "stadium_room.ExportJson";
// Multiplied by the window width before it goes to CoverView::create: a window 640 wide gives 160.
// Both carousels use this share and the scale step below, so a change here alters the shop page
// and the room's strip together.
constexpr float kStadiumDistanceShare = 0.25f;
constexpr float kStadiumScaleStep = 0.2f;
constexpr float kPageDrop = 15;
constexpr float kPreviewScale = 0.5f;
// Order inside one card: the picture at 5000 covers the layout's own parts, so the owned mark and
// the price tag must stay above it, at 6000.
constexpr int kPictureZOrder = 5000;
constexpr int kMarkZOrder = 6000;
constexpr int kPreviewZOrder = 1000;
// The preview in use is lifted from 1000 to 3000, clear of the others, which share one position
// with it.
constexpr int kShownPreviewZOrder = 3000;
constexpr int kPreviewButtonZOrder = 4000;
const Vec2 kDesignCentre{320, 480};
const Vec2 kPictureAt{13.5f, 11.5f};
constexpr float kLeastText = 20;

// The slot and category asked for here must match those stadiumBuyBtn stores, or a bought stadium
// would still count as unowned.
bool ownsStadium(int id) {
    return GameSession::sharedInstance().isItemAlreadyExistInInventory(
        id, static_cast<int>(ItemSlot::Stadium), static_cast<int>(ItemCategory::Owned));
}

// The id is used directly as an index into the shop table, with no kFirstStadium taken off. An id
// below zero or past the end gives null, and the sign is tested before the cast because a negative
// number would turn into a huge index. Callers check for null and use the row at once, without
// storing the pointer.
const ShopStruct* stadiumRow(int id) {
    const auto& rows = DataManager::sharedDataManager().getShopDataMgrVector();
    if (id < 0 || static_cast<std::size_t>(id) >= rows.size()) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(id)];
}
// The preview is drawn at half its size, smaller still in a shrunk room: its name plate and its button grow,
// letters and all, until their smaller line keeps the screen's least text height.
void growToReadable(Node& plate) {
    // Zero stands for "no line found yet", so the first label sets the value and later ones can
    // only lower it. The drawn height is the font size times the world scale, which takes in the
    // scale of the parents; the plate must therefore already hang in its final place.
    float least = 0;
    for (const NodePtr& child : plate.children()) {
        if (const auto* line = dynamic_cast<const Label*>(child.get())) {
            const float drawn = line->fontSize() * line->toWorld().a;
            least = least == 0 ? drawn : std::min(least, drawn);
        }
    }
    // A line of 24 drawn at scale 0.5 is 12 high, so a plate at scale 1 grows to 20 / 12, about
    // 1.67, and the line reaches 20. The test above zero also prevents a division by zero for a
    // plate without labels.
    if (least > 0 && least < kLeastText) {
        plate.setScale(plate.scale() * kLeastText / least);
    }
}
} // namespace

// Two numberings meet here: the picture's tag counts from zero, like the carousel's index, while
// the card's tag is the stadium's id in the shop table. updateStadiumView relies on the second.
// With opensRoom false the picture gets no handler, which is how the strip inside the room uses
// it.
WidgetPtr ShopLayer::makeStadiumCard(int stadiumId, bool opensRoom) {
    auto card = loadLayout(kStadiumCard);
    auto picture = make<Sprite>(fmt::format("stadium/{}.png", stadiumId));
    picture->setAnchor({0, 0});
    picture->setPosition(kPictureAt);
    picture->setTag(stadiumId - kFirstStadium);
    if (opensRoom) {
        bindButton(picture, [this, tag = stadiumId - kFirstStadium] { onStadiumViewBtnClick1(tag); });
    }
    card->addChild(picture, kPictureZOrder);
    auto own = card->child<Widget>("stadium");
    own->setVisible(false);
    own->setTag(stadiumId);
    card->setAnchor({0.5f, 0.5f});
    card->setTouchable(true);
    card->setTag(stadiumId);
    auto priceTag = card->child<Widget>("prize_tag");
    // Without a table row the price tag keeps the text of its layout.
    if (const ShopStruct* row = stadiumRow(stadiumId)) {
        setLabelText(*priceTag, "prize", priceText(Currency::Coins, row->price));
    }
    card->child<Widget>("select")->setZOrder(kMarkZOrder);
    priceTag->setZOrder(kMarkZOrder);
    return card;
}

void ShopLayer::initStaduimPageView() {
    auto page = m_shopItem->child<Widget>("stadium");
    page->setY(page->position().y - kPageDrop);
    page->setTouchable(false);
    // The carousel is added to m_layout and not to m_shopItem, so the page's place is rebuilt from
    // the item's position, the design centre and the page's own position: -10 + 320 + 50 puts x at
    // 360. The drop must come first so that it is included. A second call would lower the page
    // again and append the cards twice.
    const Vec2 origin{m_shopItem->position().x + kDesignCentre.x + page->position().x,
                      m_shopItem->position().y + kDesignCentre.y + page->position().y};
    m_stadiumView =
        CoverView::create({origin, page->size()}, page->size(),
                          engine::director::windowSize().width * kStadiumDistanceShare, kStadiumScaleStep);
    m_stadiumView->setTag(static_cast<int>(CarouselTag::Stadiums));
    m_stadiumView->setPosition(origin);
    m_layout->addChild(m_stadiumView, 2);
    for (int id = kFirstStadium; id < kFirstStadium + kStadiums; ++id) {
        auto card = makeStadiumCard(id, true);
        m_stadiumView->addCard(card, 1000 - (id - kFirstStadium), id);
        m_stadiumCards.push_back(card);
    }
    updateStadiumView();
}

// The card's tag is read as a stadium id. Exactly one of the two marks is shown: the tick for an
// owned ground, the price for the rest.
void ShopLayer::updateStadiumView() {
    for (const WidgetPtr& card : m_stadiumCards) {
        const bool owned = ownsStadium(card->tag());
        setChildVisible(*card, "select", owned);
        setChildVisible(*card, "prize_tag", !owned);
    }
}

void ShopLayer::onStadiumViewBtnClick1(int cardTag) {
    // A tap on a side card does nothing here, and the flag keeps a second tap from building
    // another room over the first. stadiumBackBtn clears it.
    if (cardTag != m_stadiumView->getCurCardIndex() || m_stadiumRoomOpen) {
        return;
    }
    m_stadiumRoomOpen = true;
    setActive(*m_layout->child<Widget>("loading"), false);
    enableStadium(cardTag + kFirstStadium, true);
}

void ShopLayer::enableStadium(int /*stadiumId*/, bool open) {
    if (!open) {
        stadiumBackBtn();
        return;
    }
    m_room = make<WidgetLayer>();
    m_roomLayout = m_room->addLayout(kRoomLayout, 2);
    addChild(m_room, 3, kStadiumRoomTag);
    auto rootPanel = m_roomLayout->child<Widget>("rootpanel");
    fitToScreen(*m_room);
    rootPanel->setVisible(true);
    keepTouchable(*bindButton(*rootPanel, "back_btn", [this] { stadiumBackBtn(); }));
    keepTouchable(*bindButton(*rootPanel, "stadium_random_btn", [this] { stadiumRandomBtn(); }));

    auto strip = rootPanel->child<Widget>("stadium_small");
    strip->setTouchable(false);
    // The strip's view hangs on the room layout, not on the root panel, so the panel's position
    // has to be added to that of the strip.
    const Vec2 origin = rootPanel->position() + strip->position();
    m_stripView =
        CoverView::create({origin, strip->size()}, strip->size(),
                          engine::director::windowSize().width * kStadiumDistanceShare, kStadiumScaleStep);
    m_stripView->setTag(static_cast<int>(CarouselTag::StadiumStrip));
    m_stripView->setPosition(origin);
    // On the room first, so that the cards' texts are sized for where they are drawn.
    m_roomLayout->addChild(m_stripView, 4);
    for (int id = kFirstStadium; id < kFirstStadium + kStadiums; ++id) {
        auto card = makeStadiumCard(id, false);
        setChildVisible(*card, "select", false);
        m_stripView->addCard(card, 1000 - (id - kFirstStadium), id);
        m_stripCards.push_back(card);
    }
    m_roomLayout->setVisible(true);

    const Vec2 previewAt = rootPanel->position() + rootPanel->child<Widget>("stadium_panel")->position();
    // The number k links three things: the layout file, the name of the ground node inside it and
    // the place in m_previews. DelayEnded uses the strip's card index as k, so previews and strip
    // cards must be added in the same order.
    for (int k = 0; k < kStadiums; ++k) {
        auto preview = loadLayout(fmt::format("Layers/GamePlay/groundLayer{}.json", k));
        setChildVisible(*preview, fmt::format("ground{}", k), true);
        preview->setScale(kPreviewScale);
        preview->setPosition(previewAt);
        auto ground = preview->child<Widget>(fmt::format("ground{}", k));
        // All the previews share this handler; which stadium it acts on comes from
        // m_selectedStadium, not from the button.
        auto buy = bindButton(*ground, "buy_byn", [this] { stadiumBuyBtn(); });
        buy->setZOrder(kPreviewButtonZOrder);
        m_room->addChild(preview, kPreviewZOrder);
        // This has to follow addChild: before that, the world scale would lack the room's own
        // shrinking and the text would be judged larger than it is drawn.
        growToReadable(*ground->child("name_panel"));
        growToReadable(*buy);
        keepTouchable(*buy);
        m_previews.push_back(preview);
    }
    // Run once by hand so that the room opens with one preview shown and a stadium selected for
    // the buy button.
    DelayEnded();
}

// Brings the room in line with the strip's middle card. It returns early once stadiumBackBtn has
// dropped the strip, or when the index has no preview.
void ShopLayer::DelayEnded() {
    if (!m_stripView) {
        return;
    }
    const int k = m_stripView->getCurCardIndex();
    if (k < 0 || static_cast<std::size_t>(k) >= m_previews.size()) {
        return;
    }
    for (const WidgetPtr& preview : m_previews) {
        preview->setVisible(false);
    }
    // As on the shop's own carousel, only the card in the middle wears its price: the others are drawn too
    // small for it to be read.
    for (std::size_t i = 0; i < m_stripCards.size(); ++i) {
        setChildVisible(*m_stripCards[i], "prize_tag", static_cast<int>(i) == k);
        setChildVisible(*m_stripCards[i], "hilght", static_cast<int>(i) == k);
    }
    Widget& preview = *m_previews[static_cast<std::size_t>(k)];
    preview.setVisible(true);
    preview.setZOrder(kShownPreviewZOrder);
    const int id = k + kFirstStadium;
    auto ground = preview.child<Widget>(fmt::format("ground{}", k));
    auto buy = ground->child<Widget>("buy_byn");
    // Switched on first because an earlier visit may have left it off; it goes off again below
    // when this ground is owned and already the one in use.
    setActive(*buy, true);
    buy->setZOrder(kPreviewButtonZOrder);
    buy->setTag(id);
    auto namePanel = ground->child<Widget>("name_panel");
    namePanel->setZOrder(kPreviewButtonZOrder);
    const ShopStruct* row = stadiumRow(id);
    if (row) {
        setLabelText(*namePanel, "name", row->name);
        setLabelText(*namePanel, "stadium_no", row->pitchName);
    }
    auto chosen = ground->child<Widget>("select_stadium");
    chosen->setZOrder(kPreviewButtonZOrder);
    const bool owned = ownsStadium(id);
    chosen->setVisible(owned);
    if (owned && UserProfile::sharedInstance().user.getstadiumID() == id) {
        setActive(*buy, false);
    }
    // stadiumBuyBtn reads this, so it must follow the preview on show.
    m_selectedStadium = id;
    setLabelText(*buy, "text",
                 stadiumButtonText(DataManager::sharedDataManager().getShopDataMgrVector(), id, owned));
}

// One button, two jobs: an owned stadium is put on, another is bought. The buying branch does not
// itself change the stadium in use.
void ShopLayer::stadiumBuyBtn() {
    const int id = m_selectedStadium;
    GameSession& session = GameSession::sharedInstance();
    if (ownsStadium(id)) {
        UserProfile::sharedInstance().user.setstadiumID(id);
        session.setstadiumSetting(StadiumSetting::Chosen);
        return;
    }
    const ShopStruct* row = stadiumRow(id);
    // The row is tested before trySpend, so nothing is charged for an id without a row; both
    // failures show the same message. Payment comes before the item is added, so a refused one
    // leaves the inventory alone.
    if (!row || !GameEconomyInfo::sharedEconomyinfo().trySpend(row->currency, row->price)) {
        HelperAnd::showMessage("Not Enough Currency");
        return;
    }
    session.addItemToInventory(static_cast<int>(ItemCategory::Owned), id, row->sessionCount,
                               static_cast<int>(ItemSlot::Stadium));
    enableItemIfoPanel(false, {});
    fillItems();
    updateStadiumView();
    // Saved last, after the new item has been added, so that the purchase is in what is written.
    GameDataUtil::sharedInstance().saveInventoryData();
}

void ShopLayer::stadiumRandomBtn() {
    // The stadium id in the profile is left as it was; only the setting changes.
    GameSession::sharedInstance().setstadiumSetting(StadiumSetting::Random);
}

// Lets go of the room's widgets before the room itself is removed by its tag. The emptied
// m_stripView is what makes a later DelayEnded return, and the cleared vectors let the next
// opening start its indices from zero. A repeated call stops at the flag.
void ShopLayer::stadiumBackBtn() {
    if (!m_stadiumRoomOpen) {
        return;
    }
    m_previews.clear();
    m_stripCards.clear();
    m_stripView.reset();
    m_stadiumRoomOpen = false;
    m_roomLayout.reset();
    m_room.reset();
    removeChildByTag(kStadiumRoomTag);
    auto loading = m_layout->child<Widget>("loading");
    setActive(*loading, false);
    setActive(*loading->child<Widget>("Panel_139"), false);
}
