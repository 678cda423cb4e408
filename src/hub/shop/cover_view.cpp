/*
 * A carousel of cards on one layer that moves sideways behind a clipping panel. A drag shifts the
 * layer, and each card's scale and depth follow from its distance to the view's middle. Letting go
 * snaps the nearest card to the middle, then posts a notification chosen by the view's tag. Touch
 * areas noted at the start and end of a gesture decide whether that post is made.
 */
#include "hub/shop/cover_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/notifications.h"
#include "hub/screen_fit.h"

using namespace engine;

namespace {
constexpr int kTopZOrder = 1000;
constexpr float kZOrderPerUnit = 0.1f;
constexpr int kSnapAction = 1;
} // namespace

// Counts how many slots the layer has moved left of its first card. With a width of 640, a first
// slot at 320, a distance of 200 and the layer at -398, it gets 403 / 200, cut to 2; without the
// slack of 5 it would be 1. Dragging past either end is clamped to the first or last card, and -1
// means no cards or no usable distance.
int carouselIndex(float viewWidth, float firstSlotX, float layerX, float distance, int cardCount) {
    if (cardCount <= 0 || distance <= 0) {
        return -1;
    }
    // A little slack so that a layer that has just snapped onto a card counts as that card.
    const float slots = (viewWidth / 2 - firstSlotX - layerX + 5) / distance;
    const int index = static_cast<int>(slots);
    return std::clamp(index, 0, cardCount - 1);
}

std::shared_ptr<CoverView> CoverView::create(Rect viewBox, Size cardArea, float distance, float scaleStep) {
    auto view = make<CoverView>();
    if (!view->init(viewBox, cardArea, distance, scaleStep)) {
        return nullptr;
    }
    return view;
}

bool CoverView::init(Rect viewBox, Size cardArea, float distance, float scaleStep) {
    // The distance is a divisor in placeCard, so zero or less is refused and create returns null.
    if (distance <= 0) {
        return false;
    }
    m_box = viewBox;
    m_cardArea = cardArea;
    m_distance = distance;
    m_scaleStep = scaleStep;
    m_firstSlot = {viewBox.size.width / 2, viewBox.size.height / 2};
    setSize(viewBox.size);
    // The cards are clipped to the view, as the scroll view of a phone would.
    m_clip = make<Panel>();
    m_clip->setAnchor({0, 0});
    m_clip->setSize(viewBox.size);
    m_clip->setClipping(true);
    addChild(m_clip, 1);
    m_cardLayer = make<Node>();
    m_cardLayer->setAnchor({0, 0});
    m_cardLayer->setSize(cardArea);
    m_clip->addChild(m_cardLayer);
    return true;
}

void CoverView::addCard(const NodePtr& card) {
    // Each later card lies one step deeper, so the first is on top.
    addCard(card, kTopZOrder - m_cardCount, 0);
}

void CoverView::addCard(const NodePtr& card, int zOrder) {
    addCard(card, zOrder, 0);
}

void CoverView::addCard(const NodePtr& card, int zOrder, int tag) {
    const float n = static_cast<float>(m_cardCount);
    // The card count doubles as the slot number: with a distance of 200 and a step of 0.2, the
    // third card stands 400 to the right at scale 0.6.
    card->setPosition({n * m_distance + m_firstSlot.x, m_firstSlot.y});
    card->setScale(1 - n * m_scaleStep);
    m_cards.push_back(card);
    m_cardLayer->addChild(card, zOrder, tag);
    ++m_cardCount;
    // Its texts read as large as the screen's own once the card stands in the middle, however small the
    // carousel is drawn.
    const float scale = card->scale();
    // The text check measures the scale through all parents, so the card must already be attached.
    // Its shrunk side scale would make the fonts too large.
    card->setScale(1);
    keepTextReadable(*card);
    card->setScale(scale);
}

int CoverView::getCurCardIndex() const {
    return carouselIndex(m_box.size.width, m_firstSlot.x, m_cardLayer->position().x, m_distance, m_cardCount);
}

void CoverView::setOffsetPosition(Vec2 point) {
    m_firstSlot = point;
    // Counted anew while the cards are placed, ending at the same number, since each card is
    // visited once.
    m_cardCount = 0;
    for (const NodePtr& card : m_cards) {
        card->setPosition({static_cast<float>(m_cardCount) * m_distance + point.x, point.y});
        ++m_cardCount;
    }
    layOutAgain();
}

// Positive for a card left of the middle; moving the layer by this amount centres the card.
float CoverView::offsetFromMiddle(const Node& card) const {
    return m_box.size.width / 2 - (card.position().x + m_cardLayer->position().x);
}

void CoverView::placeCard(Node& card, float away, bool animated) {
    // With a distance of 200 and a step of 0.2, a card 100 away gets scale 0.9 and depth 990; the
    // centred one gets 1 and 1000.
    const float scale = 1 - away / m_distance * m_scaleStep;
    card.setZOrder(static_cast<int>(static_cast<float>(kTopZOrder) - away * kZOrderPerUnit));
    if (animated) {
        card.stopAction(kSnapAction);
        card.runAction(scaleTo(kSnapSeconds, scale), kSnapAction);
    } else {
        card.setScale(scale);
    }
}

void CoverView::layOutAgain() {
    for (const NodePtr& card : m_cards) {
        placeCard(*card, std::fabs(offsetFromMiddle(*card)), false);
    }
}

// The view's box and the touch areas are compared in the parent's units, so touches are converted
// to them first.
Vec2 CoverView::inLayout(Vec2 world) const {
    return parent() ? parent()->toNodeSpace(world) : world;
}

bool CoverView::onTouchBegan(const Touch& touch) {
    const Vec2 at = inLayout(touch.location);
    m_flags.endedA = false;
    m_flags.endedB = false;
    m_flags.beganA = kStadiumArea.contains(at);
    m_flags.beganB = kShirtArea.contains(at);
    m_flags.beganC = kStripArea.contains(at);
    return true;
}

void CoverView::onTouchMoved(const Touch& touch) {
    const Vec2 now = inLayout(touch.location);
    if (!m_box.contains(now)) {
        return;
    }
    // The finger takes over from a snap still running; its pending cardChanged call is dropped
    // with it.
    m_cardLayer->stopAction(kSnapAction);
    Vec2 at = m_cardLayer->position();
    at.x += now.x - inLayout(touch.previous).x;
    m_cardLayer->setPosition(at);
    layOutAgain();
}

void CoverView::onTouchEnded(const Touch& touch) {
    const Vec2 end = inLayout(touch.location);
    m_flags.endedA = kStadiumArea.contains(end);
    m_flags.endedB = kShirtArea.contains(end);
    m_flags.endedC = kStripArea.contains(end);
    // A began flag survives only if the touch also ends in the same area.
    m_flags.beganA = m_flags.beganA && m_flags.endedA;
    m_flags.beganB = m_flags.beganB && m_flags.endedB;
    m_flags.beganC = m_flags.beganC && m_flags.endedC;
    if (m_cards.empty()) {
        cardChanged();
        return;
    }
    // The signed distance of the card nearest the middle.
    float nearest = 0;
    bool first = true;
    for (const NodePtr& card : m_cards) {
        const float away = offsetFromMiddle(*card);
        // The comparison is strict, so of two equally near cards the earlier one wins.
        if (first || std::fabs(away) < std::fabs(nearest)) {
            nearest = away;
            first = false;
        }
    }
    for (const NodePtr& card : m_cards) {
        // Scales are aimed at where the cards will rest: offsets of 30 and -170 become 0 and 200
        // once the layer has moved by 30. Both animations last kSnapSeconds, so they finish
        // together.
        placeCard(*card, std::fabs(offsetFromMiddle(*card) - nearest), true);
    }
    m_cardLayer->stopAction(kSnapAction);
    // The report waits for the end of the move, so that a listener asking for the current index
    // gets the settled card.
    m_cardLayer->runAction(sequence({moveBy(kSnapSeconds, {nearest, 0}), call([this] { cardChanged(); })}),
                           kSnapAction);
}

void CoverView::cardChanged() {
    const std::string object = std::to_string(tag());
    // The tag set on the view tells which carousel this is. Stadiums need just the end of the
    // touch in their area, the other two its beginning as well.
    switch (static_cast<CarouselTag>(tag())) {
        case CarouselTag::Stadiums:
            if (m_flags.endedA) {
                notifications::post(kStadiumMoved, Value(object));
            }
            break;
        case CarouselTag::Shirts:
            if (m_flags.endedB && m_flags.beganB) {
                notifications::post(kShirtMoved, Value(object));
            }
            break;
        case CarouselTag::StadiumStrip:
            if (m_flags.endedC && m_flags.beganC) {
                notifications::post(kStadiumMoved, Value(object));
            }
            break;
    }
    // Cleared so that one gesture is not reported twice.
    m_flags = {};
}

void CoverView::onEnter() {
    Layer::onEnter();
    enableTouch(0, false);
}

void CoverView::onExit() {
    disableTouch();
    Layer::onExit();
}
