/*
 * Moves a container panel inside a clipping view, by touch, by call or by timed glide, and builds
 * lists and pages on that. The offset is the container's position, which runs along the scroll
 * direction from lowestOffset() to 0, and a bouncing drag may pass either end. interceptTouch()
 * turns a drag into moveAlong() steps and finishes with release(), which chooses a target for
 * glideTo(); animate() then plays the glide frame by frame. PageView has its own release() that
 * lands on whole pages.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A finger must travel this far along the view before a touch becomes scrolling.
constexpr float kDragThreshold = 10;
// Past either end, the content follows the finger this much.
constexpr float kBounceResistance = 0.5f;
constexpr float kSettleSeconds = 0.3f;
// A flick carries on for about this long.
constexpr float kGlideSeconds = 0.5f;
// Half of kGlideSeconds, because the slowing curve starts at twice its average speed: 800 units a
// second carry 200 units, and 2 * 200 / 0.5 is 800 again. Change the two together.
constexpr float kFlickCarry = 0.25f;
// How much of the last speed the next frame keeps, so that one jerk does not decide a flick.
constexpr float kSpeedSmoothing = 0.5f;

} // namespace

ScrollView::ScrollView() : m_container(std::make_shared<Panel>()) {
    setTouchable(true);
    setClipping(true);
    addChild(m_container);
}

// A view 400 high over content 1000 high gives -600, which shows the top; 0 shows the bottom.
// setContainerSize() makes the content at least as large as the view, so this is at most 0, as
// std::clamp needs below.
float ScrollView::lowestOffset() const {
    const Size view = size();
    const Size content = m_container->size();
    return m_direction == Direction::Vertical ? view.height - content.height : view.width - content.width;
}

void ScrollView::setContainerSize(Size size) {
    const Size view = this->size();
    const Size before = m_container->size();
    const Size after{std::max(size.width, view.width), std::max(size.height, view.height)};
    m_container->setSize(after);
    // The top stays where it was: the offset's y is measured from the bottom.
    const Vec2 offset = m_container->position();
    // Content growing from 1000 to 1200 at offset -600 moves to -800, still its top.
    m_container->setPosition({offset.x, offset.y - (after.height - before.height)});
}

void ScrollView::setSize(Size size) {
    // Measured before any size changes. View 400, content 1000 and y -500 give 100; a new height
    // of 600 then puts y at 600 - 1000 + 100 = -300. setContainerSize() shifts y too, so setY()
    // must come last.
    const float fromTop = m_container->position().y - (this->size().height - m_container->size().height);
    Panel::setSize(size);
    setContainerSize(m_container->size());
    m_container->setY(size.height - m_container->size().height + fromTop);
}

// Does not limit the offset to the ends, and calls m_scrolled even if nothing moved, unlike
// moveAlong().
void ScrollView::setOffset(Vec2 offset) {
    m_glide = {};
    m_container->setPosition(offset);
    if (m_scrolled) {
        m_scrolled();
    }
}

void ScrollView::scrollToPercent(float percent, float seconds, bool slowing) {
    // With a lowest offset of -600, 25 percent is -450 vertically and -150 horizontally, so 0
    // percent is the top or the left.
    const float share = std::clamp(percent, 0.0f, 100.0f) / 100;
    const float target =
        m_direction == Direction::Vertical ? lowestOffset() * (1 - share) : lowestOffset() * share;
    if (seconds <= 0) {
        m_glide = {};
        moveAlong(target);
    } else {
        glideTo(target, seconds, slowing);
    }
}

void ScrollView::moveAlong(float offset) {
    const Vec2 before = m_container->position();
    const Vec2 after = m_direction == Direction::Vertical ? Vec2{before.x, offset} : Vec2{offset, before.y};
    if (after == before) {
        return;
    }
    m_container->setPosition(after);
    if (m_scrolled) {
        m_scrolled();
    }
}

void ScrollView::glideTo(float target, float seconds, bool slowing) {
    startAnimating();
    m_glide = {along(offset()), target, seconds, 0, slowing};
    if (seconds <= 0) {
        m_glide = {};
        moveAlong(target);
    }
}

void ScrollView::animate(float seconds) {
    // Sampled once a frame. From rest, 10 units in 0.02 seconds give 500 * 0.5 = 250, and the same
    // again 375; a finger held still halves the speed each frame, so a pause before lifting
    // weakens the flick.
    if (m_dragging && seconds > 0) {
        const float now = along(offset());
        m_speed = m_speed * kSpeedSmoothing + (now - m_lastOffset) / seconds * (1 - kSpeedSmoothing);
        m_lastOffset = now;
    }
    if (m_glide.seconds <= 0) {
        return;
    }
    m_glide.elapsed += seconds;
    const float progress = std::min(1.0f, m_glide.elapsed / m_glide.seconds);
    const float eased = m_glide.slowing ? 1 - (1 - progress) * (1 - progress) : progress;
    // Copied, and cleared before moving, because moveAlong() calls m_scrolled: a glide started in
    // that callback would be lost if the clearing came afterwards.
    const Glide glide = m_glide;
    if (progress >= 1) {
        m_glide = {};
    }
    moveAlong(glide.from + (glide.to - glide.from) * eased);
}

bool ScrollView::interceptTouch(TouchPhase phase, const Touch& touch) {
    switch (phase) {
        case TouchPhase::Began:
            startAnimating();
            m_glide = {};
            m_dragging = false;
            m_speed = 0;
            m_lastOffset = along(offset());
            return false;
        case TouchPhase::Moved: {
            if (!m_dragging) {
                const Vec2 moved = toNodeSpace(touch.location) - toNodeSpace(touch.start);
                const float across = m_direction == Direction::Vertical ? moved.x : moved.y;
                if (std::abs(along(moved)) < kDragThreshold || std::abs(along(moved)) < std::abs(across)) {
                    return false;
                }
                m_dragging = true;
            }
            // Counts only the travel since the previous event, so the content does not jump by the
            // threshold: a touch at 0, then 8, then 12 moves it by 4.
            float step = along(toNodeSpace(touch.location) - toNodeSpace(touch.previous));
            const float now = along(offset());
            const float next = now + step;
            if (next > 0 || next < lowestOffset()) {
                if (!m_bounces) {
                    moveAlong(std::clamp(next, lowestOffset(), 0.0f));
                    return true;
                }
                // With the lowest offset at -600, a step of -30 from -590 becomes -15 and ends at
                // -605.
                step *= kBounceResistance;
            }
            moveAlong(now + step);
            return true;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            if (!m_dragging) {
                return false;
            }
            m_dragging = false;
            release(along(toNodeSpace(touch.location) - toNodeSpace(touch.start)));
            return true;
    }
    return false;
}

// Outside the ends the content settles back whatever its speed; inside, a flick is cut at the
// ends, and a carry of one unit or less starts no glide.
void ScrollView::release(float /*dragged*/) {
    const float now = along(offset());
    const float lowest = lowestOffset();
    if (now > 0 || now < lowest) {
        glideTo(std::clamp(now, lowest, 0.0f), kSettleSeconds, true);
        return;
    }
    const float target = std::clamp(now + m_speed * kFlickCarry, lowest, 0.0f);
    if (std::abs(target - now) > 1) {
        glideTo(target, kGlideSeconds, true);
    }
}

void ListView::pushItem(const WidgetPtr& item) {
    insertItem(item, m_items.size());
}

void ListView::insertItem(const WidgetPtr& item, std::size_t index) {
    if (!item) {
        return;
    }
    container().addChild(item);
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_items.size())), item);
    refresh();
}

void ListView::removeItem(std::size_t index) {
    if (index >= m_items.size()) {
        return;
    }
    m_items[index]->removeFromParent();
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    refresh();
}

void ListView::removeAllItems() {
    for (const WidgetPtr& item : m_items) {
        item->removeFromParent();
    }
    m_items.clear();
    refresh();
}

int ListView::indexOf(const Widget& item) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [&](const WidgetPtr& each) { return each.get() == &item; });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void ListView::setSpacing(float spacing) {
    m_spacing = spacing;
    refresh();
}

// Sizes and scales are read at the time of the call. Scales count by their absolute value, so a
// mirrored item still takes up room.
void ListView::refresh() {
    const bool vertical = direction() == Direction::Vertical;
    const auto extent = [](const Widget& item) {
        return Size{item.size().width * std::abs(item.scaleX()),
                    item.size().height * std::abs(item.scaleY())};
    };
    float total = 0;
    for (const WidgetPtr& item : m_items) {
        total += vertical ? extent(*item).height : extent(*item).width;
    }
    // With no items, size() - 1 would wrap round to a huge unsigned number.
    if (!m_items.empty()) {
        total += m_spacing * static_cast<float>(m_items.size() - 1);
    }
    setContainerSize(vertical ? Size{size().width, total} : Size{total, size().height});
    // Read back because the container may be larger than the total. Items of 100 and 50 with
    // spacing 10 in content 400 high, anchored at their middles, get y 350 and 265: the list hangs
    // from the top.
    const Size content = container().size();
    float cursor = vertical ? content.height : 0;
    for (const WidgetPtr& item : m_items) {
        const Size box = extent(*item);
        const Vec2 anchor = item->anchor();
        if (vertical) {
            item->setPosition({content.width / 2 + (anchor.x - 0.5f) * box.width,
                               cursor - box.height + anchor.y * box.height});
            cursor -= box.height + m_spacing;
        } else {
            item->setPosition(
                {cursor + anchor.x * box.width, content.height / 2 + (anchor.y - 0.5f) * box.height});
            cursor += box.width + m_spacing;
        }
    }
}

PageView::PageView() {
    setDirection(Direction::Horizontal);
}

void PageView::addPage(const WidgetPtr& page) {
    if (!page) {
        return;
    }
    // The view's size at this moment fixes the size and place of this page's holder.
    const Size view = size();
    auto holder = std::make_shared<Panel>();
    holder->setSize(view);
    holder->setPosition({view.width * static_cast<float>(m_pages.size()), 0});
    holder->addChild(page);
    container().addChild(holder);
    m_pages.push_back(page);
    setContainerSize({view.width * static_cast<float>(m_pages.size()), view.height});
}

void PageView::removeAllPages() {
    container().removeAllChildren();
    m_pages.clear();
    m_current = 0;
    setContainerSize(size());
    setOffset({0, 0});
}

void PageView::scrollToPage(int index, float seconds) {
    if (m_pages.empty()) {
        return;
    }
    index = std::clamp(index, 0, static_cast<int>(m_pages.size()) - 1);
    const bool turned = index != m_current;
    m_current = index;
    glideTo(-size().width * static_cast<float>(index), seconds, true);
    // Called as the glide starts, not when it arrives, and only if the page changed.
    if (turned && m_turned) {
        m_turned(index);
    }
}

void PageView::release(float dragged) {
    const float width = size().width;
    if (width <= 0 || m_pages.empty()) {
        return;
    }
    // A short drag that has not reached the middle still turns the page it pulled towards.
    constexpr float kTurningShare = 0.15f;
    const int nearest = static_cast<int>(std::lround(-offset().x / width));
    int target = nearest;
    // Pages 300 wide turn at a drag beyond 45: from page 1 at offset -340, nearest is still 1, but
    // a drag of -50 goes to page 2. Once nearest has passed m_current it stands, so no extra page
    // is skipped. scrollToPage() limits a target beyond the first or last page.
    if (dragged < -width * kTurningShare && nearest <= m_current) {
        target = m_current + 1;
    } else if (dragged > width * kTurningShare && nearest >= m_current) {
        target = m_current - 1;
    }
    scrollToPage(target);
}

} // namespace engine
