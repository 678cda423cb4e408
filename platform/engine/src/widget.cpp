#include "engine/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/diagnostics.h"
#include "layout_builder.h"

namespace engine {
namespace {

// How far a pressed widget that sinks shrinks.
constexpr float kSunkScale = 0.94f;
// A finger's width: the least that a touch target takes, in design units.
constexpr float kLeastTouch = 64;

// The children in the order a touch meets them: the topmost first.
std::vector<NodePtr> topmostFirst(const Node& node) {
    std::vector<NodePtr> children = node.children();
    std::stable_sort(children.begin(), children.end(),
                     [](const NodePtr& a, const NodePtr& b) { return a->zOrder() < b->zOrder(); });
    std::reverse(children.begin(), children.end());
    return children;
}

// Inside a convex outline, whichever way round it runs.
bool insideOutline(const std::vector<Vec2>& outline, Vec2 point) {
    bool left = false, right = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        left = left || cross > 0;
        right = right || cross < 0;
    }
    return !(left && right);
}

// `reaching`: whether a shrunk widget's reach beyond what it draws counts.
Widget* touchableAt(Node& node, Vec2 point, bool reaching) {
    auto* widget = dynamic_cast<Widget*>(&node);
    const auto self = [&]() -> Widget* {
        const bool hit =
            widget && widget->isTouchable() && (reaching ? widget->hitTest(point) : widget->drawnAt(point));
        return hit ? widget : nullptr;
    };
    // A hidden node may take the touch itself, but hides what it holds.
    if (!node.isVisible()) {
        return self();
    }
    const std::vector<NodePtr> children = topmostFirst(node);
    const std::vector<Vec2> clip = node.clipOutline();
    const bool clipped = !clip.empty() && !insideOutline(clip, node.toNodeSpace(point));
    auto behind = children.begin();
    if (!clipped) {
        for (; behind != children.end() && (*behind)->zOrder() >= 0; ++behind) {
            if (Widget* found = touchableAt(**behind, point, reaching)) {
                return found;
            }
        }
    } else {
        behind = children.end();
    }
    if (Widget* found = self()) {
        return found;
    }
    for (; behind != children.end(); ++behind) {
        if (Widget* found = touchableAt(**behind, point, reaching)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Widget::Widget() {
    setAnchor({0.5f, 0.5f});
}

Transform Widget::unsunkToWorld() const {
    // Measured without the sinking, so that a finger at the edge does not make a pressed widget flicker.
    Transform world = Node::toParent();
    if (const Node* above = parent()) {
        world = above->toWorld() * world;
    }
    return world;
}

bool Widget::drawnAt(Vec2 worldPoint) const {
    return localBox().contains(unsunkToWorld().inverse().apply(worldPoint));
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Transform world = unsunkToWorld();
    const Rect box = localBox();
    const Vec2 local = world.inverse().apply(worldPoint);
    if (box.contains(local)) {
        return true;
    }
    // A widget that its parents shrink takes touches as wide as it is drawn unshrunk, or as a finger,
    // whichever is less, about its middle.
    const auto reach = [](float length, float scale) {
        return scale > 0 && scale < 1 ? std::max(length, std::min(length, kLeastTouch) / scale) : length;
    };
    const Size wide{reach(box.size.width, std::hypot(world.a, world.b)),
                    reach(box.size.height, std::hypot(world.c, world.d))};
    const Vec2 middle = box.center();
    return std::abs(local.x - middle.x) <= wide.width / 2 && std::abs(local.y - middle.y) <= wide.height / 2;
}

Transform Widget::toParent() const {
    const Transform placed = Node::toParent();
    if (!(m_sinks && m_pressed)) {
        return placed;
    }
    const Vec2 pivot{anchor().x * size().width, anchor().y * size().height};
    return placed * Transform::place(pivot, pivot, {kSunkScale, kSunkScale}, 0);
}

WidgetPtr Widget::clone() const {
    WidgetPtr copy;
    if (m_description) {
        copy = LayoutBuilder::build(*m_description);
    } else {
        reportProblem("a widget made in code has no layout to clone: " + name());
        copy = std::make_shared<Panel>();
    }
    copy->setName(name());
    copy->setTag(tag());
    copy->setZOrder(zOrder());
    copy->setAnchor(anchor());
    if (copy->size() != size()) {
        copy->setSize(size());
    }
    copy->setPosition(position());
    copy->setScale(scaleX(), scaleY());
    copy->setRotation(rotation());
    copy->setFlipped(isFlipped());
    copy->setVisible(isVisible());
    copy->setOpacity(opacity());
    copy->setColor(color());
    copy->m_bright = m_bright;
    copy->m_touchable = m_touchable;
    copy->m_sinks = m_sinks;
    return copy;
}

void Widget::deliver(TouchPhase phase, const Touch& touch) {
    // A handler may remove the widget, or replace itself.
    const WidgetPtr self = shared(this);
    m_touch = touch;
    switch (phase) {
        case TouchPhase::Began: m_pressed = true; break;
        case TouchPhase::Moved: m_pressed = hitTest(touch.location); break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: m_pressed = false; break;
    }
    handleTouch(phase, touch);
    if (m_handler) {
        const TouchHandler handler = m_handler;
        handler(*this, phase);
    }
}

Panel::Panel() {
    setAnchor({0, 0});
}

std::vector<Vec2> Panel::clipOutline() const {
    if (!m_clipping) {
        return {};
    }
    const Rect box = localBox();
    return {box.origin, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()}, {box.minX(), box.maxY()}};
}

void Panel::draw(Canvas& canvas, const Transform& toWorld, float alpha) {
    if (m_fill.a == 0 || size().width <= 0 || size().height <= 0) {
        return;
    }
    const Color tint = color();
    const auto mix = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
    const Color fill{mix(m_fill.r, tint.r), mix(m_fill.g, tint.g), mix(m_fill.b, tint.b),
                     mix(m_fill.a, tint.a)};
    canvas.drawQuad(nullptr, toWorld, localBox(), {{0, 0}, {1, 1}}, faded(fill, alpha));
}

WidgetLayer::WidgetLayer() {
    enableTouch(0, true);
}

WidgetPtr WidgetLayer::addLayout(std::string_view file, int zOrder) {
    WidgetPtr root = loadLayout(file);
    addChild(root, zOrder);
    return root;
}

WidgetPtr WidgetLayer::widgetAt(Vec2 worldPoint) {
    // What is drawn under the finger comes first; only where nothing is does a shrunk widget's reach count.
    Widget* found = touchableAt(*this, worldPoint, false);
    if (!found) {
        found = touchableAt(*this, worldPoint, true);
    }
    return found ? shared(found) : nullptr;
}

bool WidgetLayer::onTouchBegan(const Touch& touch) {
    m_target.reset();
    m_dragger.reset();
    const WidgetPtr target = widgetAt(touch.location);
    if (!target) {
        return false;
    }
    m_target = target;
    route(TouchPhase::Began, touch);
    return true;
}

void WidgetLayer::onTouchMoved(const Touch& touch) {
    route(TouchPhase::Moved, touch);
}

void WidgetLayer::onTouchEnded(const Touch& touch) {
    route(TouchPhase::Ended, touch);
}

void WidgetLayer::onTouchCancelled(const Touch& touch) {
    route(TouchPhase::Cancelled, touch);
}

void WidgetLayer::route(TouchPhase phase, const Touch& touch) {
    const WidgetPtr target = m_target.lock();
    const WidgetPtr dragger = m_dragger.lock();
    const bool last = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (dragger) {
        dragger->interceptTouch(phase, touch);
        if (last) {
            m_dragger.reset();
            m_target.reset();
        }
        return;
    }
    if (!target) {
        return;
    }
    // The touchable widgets that hold the target, the nearest first, may take the touch over as a drag.
    std::vector<WidgetPtr> holders;
    for (Node* node = target.get(); node && node != this; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->isTouchable()) {
            holders.push_back(shared(widget));
        }
    }
    for (const WidgetPtr& holder : holders) {
        if (holder->interceptTouch(phase, touch) && phase == TouchPhase::Moved) {
            // From now on the touch only scrolls, even when the target is the scrolling view itself.
            m_dragger = holder;
            m_target.reset();
            target->deliver(TouchPhase::Cancelled, touch);
            return;
        }
    }
    if (phase == TouchPhase::Ended && !target->hitTest(touch.location)) {
        phase = TouchPhase::Cancelled;
    }
    target->deliver(phase, touch);
    if (last) {
        m_target.reset();
    }
}

} // namespace engine
