// A node of the scene tree. It owns its children; its timers, actions and observers end with it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

class Canvas;
class Node;
class Value;
using NodePtr = std::shared_ptr<Node>;

inline constexpr int kNoTag = -1;
inline constexpr int kForever = -1;

// Makes a node and calls its init(); null when that fails.
template <class T, class... Arguments>
std::shared_ptr<T> make(Arguments&&... arguments);

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    virtual bool init() { return true; }
    // Overrides call the base's.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Every frame, after scheduleUpdate().
    virtual void update(float /*seconds*/) {}

    // `pointer` is any node that make() or make_shared made: shared(this), weak(this).
    template <class T>
    static std::shared_ptr<T> shared(T* pointer) {
        return std::shared_ptr<T>(pointer->shared_from_this(), pointer);
    }
    template <class T>
    static std::weak_ptr<T> weak(T* pointer) {
        return shared(pointer);
    }

    // The tree. Children are drawn in z order, then in the order of adding; those below 0 go behind the node.
    // Adding a node that has a parent moves it. Without a z order or a tag the child keeps its own.
    void addChild(const NodePtr& child);
    void addChild(const NodePtr& child, int zOrder);
    void addChild(const NodePtr& child, int zOrder, int tag);
    // Clean-up stops the subtree's timers and actions. A removed node lives at least to the end of the frame.
    void removeFromParent(bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    Node* parent() const { return m_parent; }
    const std::vector<NodePtr>& children() const { return m_children; }
    // Whether it is on the running scene or on an overlay.
    bool isRunning() const { return m_running; }

    // Look-ups that expect a match. A miss is reported and gives a blank, detached T, so they are never null.
    // child() takes a direct child's name, or a path of them joined by "/"; find() searches the whole
    // subtree.
    template <class T = Node>
    std::shared_ptr<T> child(std::string_view path) const {
        return expect<T>(childOrNull(path), path);
    }
    template <class T = Node>
    std::shared_ptr<T> find(std::string_view name) const {
        return expect<T>(findOrNull(name), name);
    }
    // Look-ups that may miss.
    NodePtr childOrNull(std::string_view path) const;
    NodePtr findOrNull(std::string_view name) const;
    template <class T = Node>
    std::shared_ptr<T> childByTag(int tag) const {
        return std::dynamic_pointer_cast<T>(taggedChild(tag));
    }

    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);

    // The position is where the anchor lies, measured from the bottom left corner of the parent's box.
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }
    // A fraction of the size. (0, 0) for nodes, layers and panels, the centre for everything else.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Size size() const { return m_size; }
    virtual void setSize(Size size) { m_size = size; }
    float scale() const { return m_scale.x; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    // Degrees clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    // Turns the subtree about the vertical axis through the anchor; a layer turns about its middle.
    bool isFlipped() const { return m_flipped; }
    void setFlipped(bool flipped) { m_flipped = flipped; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // 0 to 255; multiplies down the subtree, unless the node keeps it to itself (see keepOpacityToItself).
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity);
    // Tints this node alone.
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }

    virtual Transform toParent() const;
    Transform toWorld() const;
    Vec2 toWorldSpace(Vec2 local) const { return toWorld().apply(local); }
    Vec2 toNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }
    Vec2 worldPosition() const;
    // What the node covers, in its own space, in its parent's and in the world's.
    virtual Rect localBox() const { return {{}, m_size}; }
    Rect boundingBox() const { return toParent().apply(localBox()); }
    Rect worldBox() const { return toWorld().apply(localBox()); }

    // Actions and timers run while the node is running, and wait while it is not.
    void runAction(const Action& action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int runningActionCount() const;

    // A timer is named by its key. It fires after `delay` if that is given, and every `interval` (0: every
    // frame); n repeats are n + 1 calls. Scheduling a running timer again changes only its interval.
    // A timer's last call may schedule its key anew.
    void schedule(std::string_view key, float interval, std::function<void()> callback,
                  int repeats = kForever, float delay = 0);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    void scheduleUpdate();
    void unscheduleUpdate();
    // The timers and the update.
    void unscheduleAll();
    // Holds and releases this node's own actions, timers and update.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    // Lets the actions, timers and update run although the node is in no scene.
    void runWithoutScene() { m_runsWithoutScene = true; }

    // Named notifications; see notifications.h.
    void observe(std::string_view name, std::function<void(const Value&)> observer);
    void stopObserving(std::string_view name);
    void stopObservingAll();

    // Draws the subtree.
    void visit(Canvas& canvas, const Transform& parentToWorld, float parentAlpha);
    // The convex outline, in the node's space, outside which its subtree is not drawn. Empty for none.
    virtual std::vector<Vec2> clipOutline() const { return {}; }

protected:
    // The node whose children a path look-up searches; a scrolling view answers with what it scrolls.
    virtual const Node& lookupHolder() const { return *this; }
    // Draws this node alone.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/, float /*alpha*/) {}
    // The engine's own animation of a node, which the game's clean-ups and unschedules leave alone.
    virtual void animate(float /*seconds*/) {}
    void startAnimating();
    void copyAppearance(const Node& other);
    // The node's opacity then fades what it draws itself and not its children, as a backdrop's does.
    void keepOpacityToItself() { m_fadesChildren = false; }

private:
    friend class Scheduler;
    struct Activity;

    template <class T>
    std::shared_ptr<T> expect(const NodePtr& found, std::string_view name) const {
        if (auto typed = std::dynamic_pointer_cast<T>(found)) {
            return typed;
        }
        reportMissing(name, found != nullptr);
        return std::make_shared<T>();
    }
    void reportMissing(std::string_view name, bool wrongType) const;
    NodePtr taggedChild(int tag) const;
    Activity& activity();
    void insertChild(NodePtr child);
    void cleanUpSubtree();

    Node* m_parent = nullptr;
    std::vector<NodePtr> m_children;
    std::unique_ptr<Activity> m_activity;
    std::string m_name;
    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    Color m_color;
    int m_opacity = 255;
    int m_tag = kNoTag;
    int m_zOrder = 0;
    bool m_flipped = false;
    bool m_visible = true;
    bool m_fadesChildren = true;
    bool m_running = false;
    bool m_paused = false;
    bool m_runsWithoutScene = false;
    bool m_observes = false;
};

template <class T, class... Arguments>
std::shared_ptr<T> make(Arguments&&... arguments) {
    auto node = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    return static_cast<Node&>(*node).init() ? node : nullptr;
}

} // namespace engine
