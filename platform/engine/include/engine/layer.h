// A node as large as the screen that can take touches and the back key.
#pragma once

#include "engine/node.h"

namespace engine {

// Points in world space.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

class Layer : public Node {
public:
    Layer();
    ~Layer() override;

    // While it is running, visible or not, the layer is offered touches: the lowest priority first and, among
    // equals, the latest to enter or to enable. A swallowing layer keeps the touches it claims from the rest.
    void enableTouch(int priority = 0, bool swallow = true);
    void disableTouch();
    bool isTouchEnabled() const { return m_touchEnabled; }
    int touchPriority() const { return m_touchPriority; }
    bool swallowsTouches() const { return m_swallows; }

    // True claims the touch; only then do the other three follow.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    // The back key reaches every running layer that has it enabled, in the order they entered or enabled it.
    void setBackKeyEnabled(bool enabled);
    bool isBackKeyEnabled() const { return m_backKeyEnabled; }
    virtual void onBackKey() {}

    void onEnter() override;
    void onExit() override;
    // A layer is placed by its corner, but scales and turns about its middle.
    Transform toParent() const override;

private:
    int m_touchPriority = 0;
    bool m_swallows = true;
    bool m_touchEnabled = false;
    bool m_backKeyEnabled = false;
};

// A layer filled with one colour, whose alpha becomes the layer's opacity. That opacity, and any fade run on
// the layer, dims the fill alone: what is placed on a backdrop is drawn as it is.
class ColorLayer : public Layer {
public:
    ColorLayer() { keepOpacityToItself(); }
    explicit ColorLayer(Color fill);

protected:
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;
};

} // namespace engine
