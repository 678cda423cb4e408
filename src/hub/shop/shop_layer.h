// The coin shop: eight match items, the team shirts on one carousel and the stadiums on another, with the
// stadium room where a ground is bought, put on or left to chance. What is bought goes into the session's
// item inventory, which is saved at once and sent to the backend when the shop closes.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/cricket_layer.h"
#include "hub/shop/cover_view.h"

class ShopLayer : public CricketLayer {
public:
    static constexpr int kStadiumRoomTag = 940;

    static std::shared_ptr<ShopLayer> create();
    // Opens the shop over the hub, once.
    static void showOn(engine::Node& hub);
    // Drops from the cache the stadium pictures that the shop shows, which are large. The hub does so too
    // when it goes, since the shop lives within it.
    static void dropStadiumPictures();
    // Builds the shop and brings it in; run once after create().
    void Loading();
    void UpdatePageIndex();
    void update(float seconds) override;
    void onBackKey() override;
    void backBtnCallBack();

    void onItemClicked(int item);
    void onBuyBtnClicked();
    void onTshitBtnSelected();

    void onStadiumViewBtnClick1(int cardTag);
    void enableStadium(int stadiumId, bool open);
    void DelayEnded();
    void stadiumBuyBtn();
    void stadiumRandomBtn();
    void stadiumBackBtn();
    void updateStadiumView();

    // For the screens that look in.
    CoverView* shirtCarousel() const { return m_shirtView.get(); }
    CoverView* stadiumCarousel() const { return m_stadiumView.get(); }
    CoverView* stripCarousel() const { return m_stripView.get(); }
    bool isStadiumRoomOpen() const { return m_stadiumRoomOpen; }
    const engine::WidgetPtr& layout() const { return m_layout; }
    const engine::WidgetPtr& stadiumRoom() const { return m_roomLayout; }
    const std::vector<engine::WidgetPtr>& previews() const { return m_previews; }

    ~ShopLayer() override;

private:
    void fillItems();
    void enableItemIfoPanel(bool shown, engine::Vec2 point);
    void keepItemPanelOnScreen(engine::Vec2 point);
    void loadItemDataPanel(int item);
    void enableApplyBtn(int position);
    void updateShirtMarks();
    void initTshirtPageView();
    void initStaduimPageView();
    void buyShirt();
    void buyItem(int item);
    void afterItemPurchase();
    engine::WidgetPtr makeStadiumCard(int stadiumId, bool opensRoom);

    engine::WidgetPtr m_layout;
    engine::WidgetPtr m_rootPanel;
    engine::WidgetPtr m_shopItem;
    engine::WidgetPtr m_itemInfo;
    engine::WidgetPtr m_shirtInfo;
    engine::WidgetPtr m_applyBtn;
    std::shared_ptr<CoverView> m_shirtView;
    std::shared_ptr<CoverView> m_stadiumView;
    std::vector<engine::WidgetPtr> m_shirtCards;
    std::vector<engine::WidgetPtr> m_stadiumCards;

    std::shared_ptr<engine::WidgetLayer> m_room;
    engine::WidgetPtr m_roomLayout;
    std::shared_ptr<CoverView> m_stripView;
    std::vector<engine::WidgetPtr> m_stripCards;
    std::vector<engine::WidgetPtr> m_previews;

    bool m_shirtMode = false;
    bool m_stadiumRoomOpen = false;
    bool m_fromShirtChoice = false;
    int m_selected = -1;
    int m_selectedStadium = -1;
};
