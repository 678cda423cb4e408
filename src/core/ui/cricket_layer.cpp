/*
 * Opens and closes menu popups by animating the layout inside the layer or, for pushes, the whole
 * layer. Both directions record the menu state before any motion starts, because the slides work
 * out their rest position from it. Closing is let through once by m_closing, and its last step is
 * finishClosing or replaceByNext, which show the covered screen again and detach the layer. The
 * animation callbacks hold weak pointers, so they do nothing if the layer has gone in the
 * meantime.
 */
#include "core/ui/cricket_layer.h"

#include "core/constants/node_tags.h"
#include "core/menu/menu_data_manager.h"
#include "core/ui/popup_motion.h"
#include "core/util/visible_rect.h"
#include "engine/director.h"

using namespace engine;
namespace motion = popup_motion;

namespace {

Rect visibleRect() {
    return {VisibleRect::origin(), VisibleRect::size()};
}

// A layout that reports no width counts as being as wide as the visible area, so the rest position
// can still be worked out.
float layoutWidth(const Node& layout) {
    const float width = layout.size().width;
    return width > 0 ? width : VisibleRect::width();
}

// The screen that a popup covered shows again.
void revealCoveredScreen(Node* parent) {
    if (!parent)
        return;
    if (const NodePtr covered = parent->childByTag(node_tag::kCoveredScreen))
        covered->setVisible(true);
}

// Its widgets take no more touches while it goes.
void silenceWidgets(Node& layer) {
    for (const NodePtr& child : layer.children()) {
        if (auto* widgets = dynamic_cast<Layer*>(child.get()))
            widgets->disableTouch();
    }
}

} // namespace

void CricketLayer::runWithAction(const Action& action) {
    // The layer starts at a scale of 0.01, so an action passed in has to bring the scale back up
    // itself.
    setScale(motion::kStartScale);
    runAction(action ? action : bounceOut(scaleTo(motion::kBounceSeconds, 1.0f)));
}

void CricketLayer::initWithPopup(MenuState state, OpenKind kind, const NodePtr& layout, Vec2 point) {
    m_menuState = state;
    MenuDataManager::sharedInstance().setCurrentState(state);
    if (!layout)
        return;

    switch (kind) {
        case OpenKind::Grow:
            layout->setPosition(point);
            layout->setScale(motion::kStartScale);
            // With the anchor in the middle, the layout grows evenly around its own centre and
            // ends centred on the visible area.
            layout->setAnchor({0.5f, 0.5f});
            layout->runAction(spawn(
                {moveTo(motion::kGrowSeconds, VisibleRect::center()), scaleTo(motion::kGrowSeconds, 1.0f)}));
            break;
        case OpenKind::Drop:
            layout->setY(VisibleRect::center().y);
            layout->runAction(backOut(moveTo(motion::kDropSeconds, motion::kDropRest)));
            break;
        case OpenKind::Slide: slideIn(*layout, point); break;
        case OpenKind::Pushed:
        case OpenKind::None: break;
    }
}

void CricketLayer::slideIn(Node& layout, Vec2 point) const {
    const Rect visible = visibleRect();
    const bool fromRight = motion::isRightOfCentre(point, visible);
    // m_menuState must already hold the new state here, which is why initWithPopup sets it before
    // choosing the animation.
    const float rest = motion::slideRestX(m_menuState, MenuDataManager::sharedInstance().getIsShopOpened(),
                                          layout.anchor().x, layoutWidth(layout), visible);
    layout.setX(motion::slideInStartX(fromRight, rest, visible));
    if (m_movesHubPanels) {
        MenuDataManager::sharedInstance().hubSlideState =
            fromRight ? SlideState::EnteredFromRight : SlideState::EnteredFromLeft;
    }
    layout.runAction(backOut(moveTo(motion::kSlideSeconds, {rest, layout.position().y})));
}

void CricketLayer::removeWithAction(MenuState state, CloseKind kind, const NodePtr& layout,
                                    const NodePtr& next, Vec2 point) {
    // A repeated call is dropped whole: its state, its next layer and its close kind are ignored
    // too.
    if (m_closing)
        return;
    m_closing = true;
    if (next)
        m_next = next;
    MenuDataManager::sharedInstance().setCurrentState(state);
    // slideOut computes the rest position from this closing state, not from the one the popup was
    // opened with.
    m_menuState = state;
    removeTouchDelegate();
    setBackKeyEnabled(false);
    silenceWidgets(*this);

    // The screen beneath hears of it before the animation starts.
    if (auto* beneath = dynamic_cast<CricketLayer*>(parent()))
        beneath->onPopupRemoved();

    if (motion::closeNeedsLayout(kind) && !layout)
        return;
    const std::weak_ptr<CricketLayer> self = weak(this);
    const Action finish = call([self] {
        if (auto layer = self.lock())
            layer->finishClosing();
    });

    switch (kind) {
        case CloseKind::Slide:
            if (m_movesHubPanels && motion::closingSlideIsAnnounced(state))
                MenuDataManager::sharedInstance().hubSlideState = SlideState::Closed;
            slideOut(*layout, point);
            break;
        case CloseKind::Shrink:
            layout->runAction(
                sequence({spawn({moveTo(motion::kShrinkSeconds, point), scaleTo(motion::kShrinkSeconds, 0)}),
                          finish}));
            break;
        case CloseKind::Lift:
            layout->runAction(
                sequence({moveTo(motion::kLiftSeconds, {0.0f, VisibleRect::right().x}), call([self] {
                              if (auto layer = self.lock())
                                  layer->replaceByNext();
                          })}));
            break;
        case CloseKind::PushRight: push(1); break;
        case CloseKind::PushLeft: push(-1); break;
        // No action runs for this kind, so the layer has already left its parent when
        // removeWithAction returns.
        case CloseKind::AtOnce: replaceByNext(); break;
    }
}

void CricketLayer::slideOut(Node& layout, Vec2 point) {
    const Rect visible = visibleRect();
    const float rest = motion::slideRestX(m_menuState, MenuDataManager::sharedInstance().getIsShopOpened(),
                                          layout.anchor().x, layoutWidth(layout), visible);
    const float target = motion::slideOutTargetX(motion::isRightOfCentre(point, visible), rest, visible);
    const std::weak_ptr<CricketLayer> self = weak(this);
    layout.runAction(
        sequence({backOut(moveTo(motion::kSlideSeconds, {target, layout.position().y})), call([self] {
                      if (auto layer = self.lock())
                          layer->finishClosing();
                  })}));
}

void CricketLayer::push(float direction) {
    const CloseKind kind = direction > 0 ? CloseKind::PushRight : CloseKind::PushLeft;
    // For a window 960 wide, PushRight gives a start of -959.5: the next layer is placed there and
    // both layers move by +959.5, which brings the next one to 0.
    const float start = motion::pushStartX(kind, director::windowSize().width);
    const Action move = easeActionWithAction(moveBy(motion::kPushSeconds, {-start, 0.0f}));
    if (m_next) {
        constexpr int kPushedZOrder = 4;
        director::runningScene().addChild(m_next, kPushedZOrder);
        m_next->setPosition({start, 0.0f});
        m_next->runAction(move);
    }
    // The layer runs this action itself, so a strong pointer in the callback would let the layer
    // keep itself alive.
    const std::weak_ptr<CricketLayer> self = weak(this);
    runAction(sequence({move, call([self] {
                            if (auto layer = self.lock())
                                layer->finishClosing();
                        })}));
}

void CricketLayer::replaceByNext() {
    // Leaving the parent may release the last other reference, so this one keeps the object valid
    // until the method returns.
    const auto keepAlive = shared(this);
    // The parent is read before the layer is detached, since it is needed both to take the next
    // layer and to find the covered screen. Without a parent the next layer is dropped.
    Node* owner = parent();
    if (m_next && owner)
        owner->addChild(m_next);
    m_next.reset();
    revealCoveredScreen(owner);
    removeAllChildren(true);
    removeFromParent(true);
}

void CricketLayer::finishClosing() {
    const auto keepAlive = shared(this);
    // After a push the scene already holds the next layer, so only this layer's reference ends
    // here. A next layer passed with Slide or Shrink is let go without having been shown.
    m_next.reset();
    revealCoveredScreen(parent());
    removeAllChildren(true);
    removeFromParent(true);
}
