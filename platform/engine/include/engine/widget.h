// Widgets, the panel that groups them, the layer that hands them touches, and the loading of layouts.
#pragma once

#include "engine/layer.h"

namespace engine {

class Texture;
class Widget;
using WidgetPtr = std::shared_ptr<Widget>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A picture and how it stretches. With borders it is cut in nine and its corners keep their size.
struct Picture {
    std::shared_ptr<Texture> texture;
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget& sender, TouchPhase phase)>;

    Widget();

    // Independent of visibility: a hidden widget still takes touches, but a hidden ancestor blocks its
    // descendants. The topmost touchable widget under the finger takes the touch, with or without a handler.
    // Buttons, check boxes, text fields and scrolling views start touchable; other widgets do not.
    bool isTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    // A touch that is released outside the widget, or that turns into scrolling, is Cancelled.
    // Setting a handler replaces the last one and does not make the widget touchable.
    void onTouch(TouchHandler handler) { m_handler = std::move(handler); }
    // The touch that is being, or was last, delivered.
    const Touch& touch() const { return m_touch; }
    // A widget that is not bright shows its disabled look. It takes touches all the same.
    bool isBright() const { return m_bright; }
    void setBright(bool bright) { m_bright = bright; }
    bool isPressed() const { return m_pressed; }
    // Inside the widget; a widget that its parents shrink also takes a finger's width about its middle, up to
    // its own unshrunk size.
    bool hitTest(Vec2 worldPoint) const;
    // Inside what the widget draws.
    bool drawnAt(Vec2 worldPoint) const;

    // A fresh copy as its layout describes it, with this widget's present name, place and look, and no
    // handlers.
    WidgetPtr clone() const;

    // A pressed widget sinks a little, if its layout asks for that or it is a button.
    void setSinksWhenPressed(bool sinks) { m_sinks = sinks; }
    Transform toParent() const override;

protected:
    // Sees each phase before the handler does.
    virtual void handleTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    // Sees the touches of the widget and of its descendants. True takes the touch over as a drag.
    virtual bool interceptTouch(TouchPhase /*phase*/, const Touch& /*touch*/) { return false; }

private:
    friend class WidgetLayer;
    friend class LayoutBuilder;
    friend void playLayoutAction(const WidgetPtr& layout, std::string_view name);
    friend void stopLayoutAction(const WidgetPtr& layout, std::string_view name);

    void deliver(TouchPhase phase, const Touch& touch);
    // To the world, as the widget stands unpressed.
    Transform unsunkToWorld() const;

    TouchHandler m_handler;
    Touch m_touch;
    std::shared_ptr<const Value> m_description;
    bool m_touchable = false;
    bool m_bright = true;
    bool m_pressed = false;
    bool m_sinks = false;
};

// A box that groups widgets. It may be filled with a colour and may clip its children.
class Panel : public Widget {
public:
    Panel();

    void setFill(Color fill) { m_fill = fill; }
    void setClipping(bool clipping) { m_clipping = clipping; }
    std::vector<Vec2> clipOutline() const override;

protected:
    void draw(Canvas& canvas, const Transform& toWorld, float alpha) override;

private:
    Color m_fill{0, 0, 0, 0};
    bool m_clipping = false;
};

// Hands touches to the widgets below it, swallowing those that one takes. Starts enabled at priority 0.
class WidgetLayer : public Layer {
public:
    WidgetLayer();

    // Loads a layout, adds it and returns its root.
    WidgetPtr addLayout(std::string_view file, int zOrder = 0);
    // The widget that a touch at the point would reach.
    WidgetPtr widgetAt(Vec2 worldPoint);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void route(TouchPhase phase, const Touch& touch);

    std::weak_ptr<Widget> m_target;
    std::weak_ptr<Widget> m_dragger;
};

// The root of a layout file. A missing or malformed file is reported and gives an empty panel.
WidgetPtr loadLayout(std::string_view file);

// Starts or stops one of the named animations of a layout, given the root that loadLayout returned.
void playLayoutAction(const WidgetPtr& layout, std::string_view name);
void stopLayoutAction(const WidgetPtr& layout, std::string_view name);

} // namespace engine
