// A horizontal carousel of cards: the card nearest the middle is the largest and drawn on top, a drag moves
// every card sideways and letting go snaps the nearest card into the middle. The shop uses three of them.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui.h"

// Which carousel a card change comes from, and so which notification it posts.
enum class CarouselTag { Shirts = 200, Stadiums = 201, StadiumStrip = 202 };

inline constexpr char kStadiumMoved[] = "StadiumMoved";
inline constexpr char kShirtMoved[] = "tshirtMoved";

// Where on the shop's 640 by 960 layout each carousel listens (bounds included); a touch is read in the
// coordinates of the layout that holds the carousel, so the areas follow the shop when it is shrunk.
struct CarouselArea {
    float left, bottom, right, top;
    bool contains(engine::Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }
};
inline constexpr CarouselArea kStadiumArea{40, 577, 600, 743};
inline constexpr CarouselArea kShirtArea{40, 441, 600, 556};
inline constexpr CarouselArea kStripArea{40, 165, 600, 331};

// The card at the middle for a card layer moved to x: whole card distances from the first slot, kept
// within the cards even while a drag has carried the layer past either end. -1 with no card.
int carouselIndex(float viewWidth, float firstSlotX, float layerX, float distance, int cardCount);

class CoverView : public engine::Layer {
public:
    static constexpr float kSnapSeconds = 0.2f;

    static std::shared_ptr<CoverView> create(engine::Rect viewBox, engine::Size cardArea, float distance,
                                             float scaleStep);

    void addCard(const engine::NodePtr& card);
    void addCard(const engine::NodePtr& card, int zOrder);
    void addCard(const engine::NodePtr& card, int zOrder, int tag);
    int getCurCardIndex() const;

    engine::Rect getSwBox() const { return m_box; }
    engine::Vec2 getSwPosition() const { return m_box.origin; }
    engine::Size getSwSize() const { return m_box.size; }
    engine::Size getSlSize() const { return m_cardArea; }
    float getDisDistance() const { return m_distance; }
    float getDisScale() const { return m_scaleStep; }
    int getCardNum() const { return m_cardCount; }
    engine::Node& getscrollLayer() const { return *m_cardLayer; }
    engine::Vec2 getOffsetPosition() const { return m_firstSlot; }
    void setOffsetPosition(engine::Vec2 point);
    const std::vector<engine::NodePtr>& cards() const { return m_cards; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

private:
    struct Flags {
        bool beganA = false, beganB = false, beganC = false;
        bool endedA = false, endedB = false, endedC = false;
    };

    using engine::Layer::init;
    bool init(engine::Rect viewBox, engine::Size cardArea, float distance, float scaleStep);
    engine::Vec2 inLayout(engine::Vec2 world) const;
    float offsetFromMiddle(const engine::Node& card) const;
    void placeCard(engine::Node& card, float away, bool animated);
    void layOutAgain();
    void cardChanged();

    engine::Rect m_box;
    engine::Size m_cardArea;
    float m_distance = 1;
    float m_scaleStep = 0;
    engine::Vec2 m_firstSlot;
    int m_cardCount = 0;
    std::vector<engine::NodePtr> m_cards;
    std::shared_ptr<engine::Panel> m_clip;
    engine::NodePtr m_cardLayer;
    Flags m_flags;
};
