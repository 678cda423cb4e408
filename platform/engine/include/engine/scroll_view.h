// Views that scroll what they hold and clip it to their box.
#pragma once

#include "engine/widget.h"

namespace engine {

// What scrolls lies in the container, and the offset is the container's position. A vertical view starts at
// the top, where the offset's y is the view's height less the container's; at the bottom it is 0.
// child() looks through the container.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal };

    ScrollView();

    Node& container() const { return *m_container; }
    // Names are looked up among what the view holds.
    template <class T = Node>
    std::shared_ptr<T> child(std::string_view path) const {
        return m_container->child<T>(path);
    }
    NodePtr childOrNull(std::string_view path) const { return m_container->childOrNull(path); }
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    // Never smaller than the view. Keeps the distance scrolled from the top left.
    void setContainerSize(Size size);
    void setSize(Size size) override;
    void setBounces(bool bounces) { m_bounces = bounces; }

    Vec2 offset() const { return m_container->position(); }
    // Not clamped. Stops any scrolling.
    void setOffset(Vec2 offset);
    // 0 is the top or the left, 100 the bottom or the right. With no time it jumps.
    void scrollToPercent(float percent, float seconds = 0, bool slowing = false);
    void scrollToTop(float seconds = 0, bool slowing = false) { scrollToPercent(0, seconds, slowing); }
    void scrollToBottom(float seconds = 0, bool slowing = false) { scrollToPercent(100, seconds, slowing); }
    // Called whenever the offset has changed.
    void onScroll(std::function<void()> handler) { m_scrolled = std::move(handler); }

protected:
    const Node& lookupHolder() const override { return *m_container; }
    bool interceptTouch(TouchPhase phase, const Touch& touch) override;
    void animate(float seconds) override;
    // The finger has let go after dragging by `dragged` along the direction.
    virtual void release(float dragged);
    // Along the direction.
    float along(Vec2 point) const { return m_direction == Direction::Vertical ? point.y : point.x; }
    void glideTo(float target, float seconds, bool slowing);

private:
    struct Glide {
        float from = 0, to = 0, seconds = 0, elapsed = 0;
        bool slowing = false;
    };

    float lowestOffset() const;
    void moveAlong(float offset);

    NodePtr m_container;
    std::function<void()> m_scrolled;
    Glide m_glide;
    Direction m_direction = Direction::Vertical;
    float m_speed = 0;
    float m_lastOffset = 0;
    bool m_dragging = false;
    bool m_bounces = true;
};

// Stacks its items from the top, or from the left, centred across the view. Hidden items keep their place.
class ListView : public ScrollView {
public:
    void pushItem(const WidgetPtr& item);
    void insertItem(const WidgetPtr& item, std::size_t index);
    void removeItem(std::size_t index);
    void removeAllItems();
    const std::vector<WidgetPtr>& items() const { return m_items; }
    // -1 when it is not in the list.
    int indexOf(const Widget& item) const;
    void setSpacing(float spacing);
    // Lays the items out again, after one has changed its size.
    void refresh();

private:
    std::vector<WidgetPtr> m_items;
    float m_spacing = 0;
};

// Pages side by side, each as large as the view; a drag snaps to a page.
class PageView : public ScrollView {
public:
    PageView();

    // The widget keeps its position, which is now measured within its page.
    void addPage(const WidgetPtr& page);
    void removeAllPages();
    const std::vector<WidgetPtr>& pages() const { return m_pages; }
    // The page that is shown or being scrolled to.
    int currentPage() const { return m_current; }
    void scrollToPage(int index, float seconds = 0.3f);
    // Called when the current page has changed.
    void onPageTurn(std::function<void(int index)> handler) { m_turned = std::move(handler); }

protected:
    void release(float dragged) override;

private:
    std::vector<WidgetPtr> m_pages;
    std::function<void(int)> m_turned;
    int m_current = 0;
};

} // namespace engine
