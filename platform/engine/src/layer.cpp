/*
 * Ties a layer's place in the input module's touch and back key lists to its time on the running
 * scene. The enabling calls record a wish; the layer is added at once if running, else on
 * entering, and taken out on leaving or destruction. The colour layer adds a filled box.
 */
#include "engine/layer.h"

#include "engine/canvas.h"
#include "engine/director.h"
#include "input.h"

namespace engine {

Layer::Layer() {
    setSize(director::windowSize());
}

Layer::~Layer() {
    // Input is handed this very object, so it must be told before the layer is gone.
    input::removeTouchLayer(*this);
    input::removeBackKeyLayer(*this);
}

void Layer::enableTouch(int priority, bool swallow) {
    m_touchPriority = priority;
    m_swallows = swallow;
    m_touchEnabled = true;
    if (isRunning()) {
        input::addTouchLayer(*this);
    }
}

void Layer::disableTouch() {
    m_touchEnabled = false;
    input::removeTouchLayer(*this);
}

void Layer::setBackKeyEnabled(bool enabled) {
    if (enabled == m_backKeyEnabled) {
        return;
    }
    m_backKeyEnabled = enabled;
    if (!enabled) {
        input::removeBackKeyLayer(*this);
    } else if (isRunning()) {
        input::addBackKeyLayer(*this);
    }
}

void Layer::onEnter() {
    // Before the children, so that a layer inside this one ranks as later and is offered touches first.
    if (m_touchEnabled) {
        input::addTouchLayer(*this);
    }
    if (m_backKeyEnabled) {
        input::addBackKeyLayer(*this);
    }
    Node::onEnter();
}

void Layer::onExit() {
    Node::onExit();
    input::removeTouchLayer(*this);
    input::removeBackKeyLayer(*this);
}

Transform Layer::toParent() const {
    const Vec2 middle = size().center();
    // A flip negates the horizontal scale about the middle, so the box mirrors in place.
    const Vec2 scale{isFlipped() ? -scaleX() : scaleX(), scaleY()};
    return Transform::place(position() + middle, middle, scale, rotation());
}

ColorLayer::ColorLayer(Color fill) {
    keepOpacityToItself();
    // The fill's alpha goes into the opacity alone: {0, 0, 0, 128} becomes solid black at opacity
    // 128.
    setColor({fill.r, fill.g, fill.b, 255});
    setOpacity(fill.a);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    const Size box = size();
    const Vec2 corners[] = {{0, 0}, {box.width, 0}, {box.width, box.height}, {0, box.height}};
    canvas.drawPolygon(toWorld, corners, faded(color(), alpha));
}

} // namespace engine
