/*
 * Keeps a tree of nodes: a parent holds its children by shared pointers in z order, and each child
 * has a plain pointer back. Adding, removing and reordering keep both links in step and pass the
 * running state down through onEnter and onExit. Drawing walks the same tree, combining transforms
 * and opacity from parent to child. Hooks and drawing may change the tree, so walks that call them
 * copy the list or hold each child as they go.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/diagnostics.h"
#include "engine/notifications.h"
#include "scheduler.h"

namespace engine {

Node::Node() = default;

// Children may outlive this node through other holders, so their plain pointers back to it are
// cleared here.
Node::~Node() {
    for (const NodePtr& child : m_children) {
        if (child->m_parent == this) {
            child->m_parent = nullptr;
        }
    }
    if (m_activity) {
        Scheduler::forget(*this);
    }
    if (m_observes) {
        notifications::removeAll(this);
    }
}

void Node::onEnter() {
    m_running = true;
    // A copy, since entering may add or remove children.
    const std::vector<NodePtr> children = m_children;
    for (const NodePtr& child : children) {
        // Skips a child that an earlier sibling's onEnter has removed, or has removed and added
        // again, since addChild has then entered it already.
        if (child->m_parent == this && !child->m_running) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    const std::vector<NodePtr> children = m_children;
    for (const NodePtr& child : children) {
        if (child->m_parent == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

// Children exit first, while this node still counts as running; the flag falls only after the last
// of them.
void Node::onExit() {
    const std::vector<NodePtr> children = m_children;
    for (const NodePtr& child : children) {
        if (child->m_parent == this && child->m_running) {
            child->onExit();
        }
    }
    m_running = false;
}

void Node::addChild(const NodePtr& child) {
    if (child) {
        addChild(child, child->m_zOrder, child->m_tag);
    }
}

void Node::addChild(const NodePtr& child, int zOrder) {
    if (child) {
        addChild(child, zOrder, child->m_tag);
    }
}

void Node::addChild(const NodePtr& child, int zOrder, int tag) {
    if (!child) {
        return;
    }
    // Walks from this node up to the root. Meeting the child on the way means it is this node or
    // an ancestor, and linking it would close a ring that keeps itself alive and that walks up the
    // parents never leave.
    for (const Node* ancestor = this; ancestor != nullptr; ancestor = ancestor->m_parent) {
        if (ancestor == child.get()) {
            reportProblem("A node cannot be added below itself: \"" + child->m_name + "\"");
            return;
        }
    }
    const NodePtr keep =
        child; // NOLINT(performance-unnecessary-copy-initialization): holds the child while it moves
    // A child with a parent is moved. It exits before it leaves the old list, so its exit code can
    // still look up to the old parent.
    if (Node* old = child->m_parent) {
        if (child->m_running) {
            child->onExit();
        }
        std::erase(old->m_children, child);
        child->m_parent = nullptr;
    }
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child);
    // Under a node that is not running the child waits: this node's own onEnter will pass the call
    // on.
    if (m_running && !child->m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(NodePtr child) {
    // After every sibling of the same or a lower z order, so that equals keep the order of adding.
    const auto place =
        std::upper_bound(m_children.begin(), m_children.end(), child->m_zOrder,
                         [](int zOrder, const NodePtr& sibling) { return zOrder < sibling->m_zOrder; });
    // With siblings at 0, 0 and 5, a child at 0 goes in third place, before the 5.
    m_children.insert(place, std::move(child));
}

void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (m_parent == nullptr) {
        return;
    }
    auto& siblings = m_parent->m_children;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const NodePtr& n) { return n.get() == this; });
    if (found != siblings.end()) {
        // The node is taken out and inserted afresh, so it lands behind its equals even when its
        // order is unchanged: with A, B and C all at 0, A.setZOrder(0) gives B, C, A. The emptied
        // slot must be erased before insertChild searches the list, as the search reads the
        // siblings through their pointers.
        NodePtr self = std::move(*found);
        siblings.erase(found);
        m_parent->insertChild(std::move(self));
    }
}

void Node::removeFromParent(bool cleanUp) {
    Node* parent = m_parent;
    if (parent == nullptr) {
        return;
    }
    // The parent is still there while the node exits, as exit code may look up.
    if (m_running) {
        onExit();
    }
    // Exit code may already have removed or moved this node. That call then did the work, and the
    // new parent must keep it.
    if (m_parent != parent) {
        return;
    }
    auto& siblings = parent->m_children;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(), [this](const NodePtr& n) { return n.get() == this; });
    if (found == siblings.end()) {
        return;
    }
    // The list may have held the last owner, and the steps below still use this node's members.
    NodePtr self = std::move(*found);
    siblings.erase(found);
    m_parent = nullptr;
    // Without cleanUp the node keeps its actions, timers and update for when it is added again.
    if (cleanUp) {
        cleanUpSubtree();
    }
    // The caller may be this node's own timer or action.
    Scheduler::keepToFrameEnd(std::move(self));
}

void Node::removeChildByTag(int tag, bool cleanUp) {
    if (const NodePtr child = taggedChild(tag)) {
        child->removeFromParent(cleanUp);
    }
}

void Node::removeAllChildren(bool cleanUp) {
    // Each removal erases from m_children, so the loop needs its own copy; the parent test skips
    // children that a sibling's exit code has taken elsewhere.
    const std::vector<NodePtr> children = m_children;
    for (const NodePtr& child : children) {
        if (child->m_parent == this) {
            child->removeFromParent(cleanUp);
        }
    }
}

void Node::cleanUpSubtree() {
    stopAllActions();
    unscheduleAll();
    const std::vector<NodePtr> children = m_children;
    for (const NodePtr& child : children) {
        child->cleanUpSubtree();
    }
}

// Follows a path one name at a time: for "panel/title", "panel" is sought among the children of
// this node's lookupHolder(), then "title" among those of the match's holder. Only direct children
// are compared at each step, and the first in z order wins among equal names.
NodePtr Node::childOrNull(std::string_view path) const {
    const Node* at = this;
    NodePtr found;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto& children = at->lookupHolder().m_children;
        const auto match = std::find_if(children.begin(), children.end(),
                                        [name](const NodePtr& n) { return n->m_name == name; });
        if (match == children.end()) {
            return nullptr;
        }
        found = *match;
        if (slash == std::string_view::npos) {
            return found;
        }
        path.remove_prefix(slash + 1);
        at = found.get();
    }
}

// Searches depth first, this node before its children. A node that no shared pointer owns cannot
// be returned, so the search then goes on below it.
NodePtr Node::findOrNull(std::string_view name) const {
    if (m_name == name) {
        if (auto self = weak_from_this().lock()) {
            return std::const_pointer_cast<Node>(self);
        }
    }
    for (const NodePtr& child : m_children) {
        if (NodePtr found = child->findOrNull(name)) {
            return found;
        }
    }
    return nullptr;
}

NodePtr Node::taggedChild(int tag) const {
    const auto match = std::find_if(m_children.begin(), m_children.end(),
                                    [tag](const NodePtr& n) { return n->m_tag == tag; });
    return match == m_children.end() ? nullptr : *match;
}

void Node::reportMissing(std::string_view name, bool wrongType) const {
    const std::string owner = m_name.empty() ? std::string("an unnamed node") : "\"" + m_name + "\"";
    if (wrongType) {
        reportProblem("Widget \"" + std::string(name) + "\" under " + owner +
                      " is not of the kind asked for");
    } else {
        reportProblem("Missing widget \"" + std::string(name) + "\" under " + owner);
    }
}

void Node::setOpacity(int opacity) {
    m_opacity = std::clamp(opacity, 0, 255);
}

Transform Node::toParent() const {
    // The anchor is a fraction of the size: (0.5, 0.5) on a node of 200 by 100 puts the pivot at
    // (100, 50).
    const Vec2 pivot{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
    const Vec2 scale{m_flipped ? -m_scale.x : m_scale.x, m_scale.y};
    return Transform::place(m_position, pivot, scale, m_rotation);
}

Transform Node::toWorld() const {
    Transform result = toParent();
    for (const Node* ancestor = m_parent; ancestor != nullptr; ancestor = ancestor->m_parent) {
        // Each ancestor multiplies from the left, the nearest first, which is the order visit()
        // combines them in.
        result = ancestor->toParent() * result;
    }
    return result;
}

Vec2 Node::worldPosition() const {
    // The position is given in the parent's space, so this node's own scale and rotation must stay
    // out.
    return m_parent != nullptr ? m_parent->toWorld().apply(m_position) : m_position;
}

void Node::visit(Canvas& canvas, const Transform& parentToWorld, float parentAlpha) {
    if (!m_visible) {
        return;
    }
    const Transform world = parentToWorld * toParent();
    // Opacity 128 under a parent alpha of 0.5 gives about 0.25. Unless m_fadesChildren is set,
    // children receive the parent's alpha and this node's opacity touches its own drawing only.
    const float alpha = parentAlpha * static_cast<float>(m_opacity) / 255;
    const float childAlpha = m_fadesChildren ? alpha : parentAlpha;
    std::vector<Vec2> outline = clipOutline();
    const bool clipping = !outline.empty();
    // The outline comes in this node's space and is clipped in world space. The clip stays pushed
    // until the children are drawn too, and the flag remembers it because the outline is moved
    // away.
    if (clipping) {
        for (Vec2& point : outline) {
            point = world.apply(point);
        }
        canvas.pushClip(std::move(outline));
    }
    // By index and holding each child, in case drawing changes the tree.
    std::size_t index = 0;
    // Children below z order 0 are drawn behind the node's own content and the rest in front. One
    // index serves both loops, which relies on the list being sorted.
    for (; index < m_children.size() && m_children[index]->m_zOrder < 0; ++index) {
        const NodePtr child = m_children[index];
        child->visit(canvas, world, childAlpha);
    }
    draw(canvas, world, alpha);
    for (; index < m_children.size(); ++index) {
        const NodePtr child = m_children[index];
        child->visit(canvas, world, childAlpha);
    }
    if (clipping) {
        canvas.popClip();
    }
}

void Node::observe(std::string_view name, std::function<void(const Value&)> observer) {
    m_observes = true;
    notifications::observe(this, name, std::move(observer));
}

void Node::stopObserving(std::string_view name) {
    notifications::remove(this, name);
}

void Node::stopObservingAll() {
    notifications::removeAll(this);
}

void Node::copyAppearance(const Node& other) {
    m_name = other.m_name;
    m_tag = other.m_tag;
    // Under a parent, writing the field alone would leave the sibling list out of order, and
    // insertChild() and visit() both rely on that order.
    if (m_parent == nullptr) {
        m_zOrder = other.m_zOrder;
    } else {
        setZOrder(other.m_zOrder);
    }
    m_position = other.m_position;
    m_anchor = other.m_anchor;
    setSize(other.m_size);
    m_scale = other.m_scale;
    m_rotation = other.m_rotation;
    m_flipped = other.m_flipped;
    m_visible = other.m_visible;
    m_opacity = other.m_opacity;
    m_color = other.m_color;
}

} // namespace engine
