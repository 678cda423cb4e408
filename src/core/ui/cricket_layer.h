// The base of the menu screens and popups: how they open, close and hand over to one another.
#pragma once

#include "core/menu/menu_state.h"
#include "engine/ui.h"

enum class OpenKind {
    Slide = 0,  // in from the side of the point
    Grow = 1,   // from the point
    Drop = 2,   // from above, to rest at (0, -20)
    Pushed = 3, // no animation: the screen that hands over moves it
    None = 4,
};

enum class CloseKind {
    Slide = 0,     // out to the side of the point
    Shrink = 1,    // into the point
    Lift = 2,      // upwards; then the next layer takes its place
    PushRight = 3, // the next layer comes in from the left
    PushLeft = 4,  // the next layer comes in from the right
    AtOnce = 5,
};

class CricketListener {
public:
    virtual ~CricketListener() = default;
    // A popup that is this screen's child has begun to close.
    virtual void onPopupRemoved() {}
};

class CricketLayer : public engine::Layer, public CricketListener {
public:
    static constexpr int kMenuTouchPriority = -128;

    void addTouchDelegate(bool swallow) { enableTouch(touchPriority(), swallow); }
    void addTouchDelegate(int priority, bool swallow) { enableTouch(priority, swallow); }
    void removeTouchDelegate() { disableTouch(); }
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }

    // Shrinks the layer to nothing and runs the action, by default a bouncing growth.
    void runWithAction(const engine::Action& action = {});
    // Records the menu state and brings the layout in.
    void initWithPopup(MenuState state, OpenKind kind, const engine::NodePtr& layout,
                       engine::Vec2 point = {});
    // Records the menu state, takes the layout out and then removes this layer. From now on its widgets and
    // its back key are dead, and a second call does nothing.
    void removeWithAction(MenuState state, CloseKind kind, const engine::NodePtr& layout,
                          const engine::NodePtr& next = nullptr, engine::Vec2 point = {});
    bool isClosing() const { return m_closing; }
    MenuState menuState() const { return m_menuState; }
    // A sliding popup tells the hub to slide its panels aside as it comes and back as it goes. One that opens
    // over another screen must not: that screen still holds the hub's panels aside and takes the touches.
    void setMovesHubPanels(bool moves) { m_movesHubPanels = moves; }

    static engine::Action easeActionWithAction(const engine::Action& action) {
        return engine::easeOut(action, 2);
    }

private:
    void slideIn(engine::Node& layout, engine::Vec2 point) const;
    void slideOut(engine::Node& layout, engine::Vec2 point);
    void push(float direction);
    void replaceByNext();
    void finishClosing();

    engine::NodePtr m_next;
    MenuState m_menuState = MenuState::StartUp;
    bool m_closing = false;
    bool m_movesHubPanels = true;
};
