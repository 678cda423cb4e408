/*
 * Answers where the edges, corners and middle of the visible area lie, all worked out from one
 * rectangle. `rect` fetches it from the director on first use and keeps it until `forget` or
 * `single_instance::endAll` drops it.
 */
#include "core/util/visible_rect.h"

#include "core/util/single_instance.h"
#include "engine/director.h"

namespace VisibleRect {
namespace {

SingleInstance<engine::Rect>& held() {
    static SingleInstance<engine::Rect> visible;
    return visible;
}

// Read again while the view has not been sized yet.
const engine::Rect& rect() {
    // A reference into the held instance, so the assignment below fills the cache itself. It is
    // valid only until the instance ends; the functions below return copies.
    engine::Rect& known = held().get();
    if (known.size.width == 0 && known.size.height == 0)
        known = engine::director::visibleRect();
    return known;
}

} // namespace

void forget() {
    held().end();
}

engine::Size size() {
    return rect().size;
}

float width() {
    return rect().size.width;
}

float height() {
    return rect().size.height;
}

engine::Vec2 origin() {
    return rect().origin;
}

engine::Vec2 left() {
    const engine::Rect& r = rect();
    // For an origin of (0, 60) and a height of 520 this is (0, 320): the origin counts, not just
    // the size.
    return {r.minX(), r.minY() + r.size.height / 2};
}

engine::Vec2 right() {
    const engine::Rect& r = rect();
    return {r.maxX(), r.minY() + r.size.height / 2};
}

engine::Vec2 top() {
    const engine::Rect& r = rect();
    return {r.minX() + r.size.width / 2, r.maxY()};
}

engine::Vec2 bottom() {
    const engine::Rect& r = rect();
    return {r.minX() + r.size.width / 2, r.minY()};
}

engine::Vec2 center() {
    return rect().center();
}

engine::Vec2 leftTop() {
    const engine::Rect& r = rect();
    return {r.minX(), r.maxY()};
}

engine::Vec2 rightTop() {
    const engine::Rect& r = rect();
    return {r.maxX(), r.maxY()};
}

engine::Vec2 leftBottom() {
    return rect().origin;
}

engine::Vec2 rightBottom() {
    const engine::Rect& r = rect();
    return {r.maxX(), r.minY()};
}

} // namespace VisibleRect
