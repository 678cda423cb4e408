/*
 * Checks the node tree: child order, drawing, placement, look-ups, entering and leaving the
 * running scene, copying and observers. Most tests build a small tree by hand, and those about
 * order use probes that write to one shared log, so that comparing the log proves the sequence
 * across nodes. Drawing starts with a direct call of visit, which hands a transform and an alpha
 * down the tree. Look-up misses and refused changes are read from the engine's problem list.
 */
#include <memory>

#include "engine/notifications.h"
#include "support.h"

namespace scene_test {
namespace {

using engine::Node;
using engine::NodePtr;
using engine::Vec2;

class SceneTest : public EngineTest {
protected:
    // Every probe gets the fixture's log, which puts the steps of different nodes into one
    // sequence.
    std::shared_ptr<Probe> probe(const std::string& label) { return std::make_shared<Probe>(log, label); }
    // Rotation and scaling are floating-point work, so places are compared within a thousandth of
    // a unit.
    void expectNear(Vec2 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3);
        EXPECT_NEAR(actual.y, expected.y, 1e-3);
    }

    Log log;
    RecordingCanvas canvas;
};

std::vector<std::string> names(const Node& node) {
    std::vector<std::string> result;
    for (const NodePtr& child : node.children()) {
        result.push_back(child->name());
    }
    return result;
}

TEST_F(SceneTest, ChildrenGoInZOrderThenInTheOrderOfAddingAndBelowZeroBehind) {
    const auto root = probe("root");
    root->addChild(probe("a"), 1);
    root->addChild(probe("b"), -1);
    root->addChild(probe("c"), 1);
    root->addChild(probe("d"));
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "d", "a", "c"}));
    // The order is already 1, yet setting it again counts as a new arrival: "a" moves behind its
    // equal "c".
    root->childOrNull("a")->setZOrder(1);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "d", "c", "a"}));

    // Children below zero are drawn before their parent and the rest after it, which is why "root
    // draw" comes second.
    root->visit(canvas, {}, 1);
    EXPECT_EQ(log, (Log{"b draw", "root draw", "d draw", "c draw", "a draw"}));
}

TEST_F(SceneTest, HiddenSubtreesAreSkippedOpacityMultipliesDownAndClipsCoverTheirSubtree) {
    class Clipper : public Probe {
    public:
        using Probe::Probe;
        // Giving an outline is all a node needs to do to clip itself and its subtree.
        std::vector<Vec2> clipOutline() const override { return {{0, 0}, {10, 0}, {10, 10}}; }
    };
    const auto root = probe("root");
    const auto hidden = probe("hidden");
    const auto under = probe("under");
    const auto clipper = std::make_shared<Clipper>(log, "clipper");
    const auto clipped = probe("clipped");
    const auto after = probe("after");
    root->setOpacity(128);
    hidden->setVisible(false);
    hidden->addChild(under);
    clipper->setOpacity(51);
    clipper->addChild(clipped);
    root->addChild(hidden);
    root->addChild(clipper);
    root->addChild(after);
    root->visit(canvas, {}, 1);
    EXPECT_EQ(log, (Log{"root draw", "clipper draw", "clipped draw", "after draw"}));
    // Root and clipper multiply: 128 / 255 is about 0.502 and 51 / 255 is 0.2, which leaves about
    // 0.1.
    EXPECT_NEAR(clipped->drawnAlpha, 128.0 / 255 * 51 / 255, 1e-4);
    EXPECT_TRUE(clipper->drawnClipped);
    EXPECT_TRUE(clipped->drawnClipped);
    // The clip must end with the clipper's subtree, or the sibling drawn next would be cut too.
    EXPECT_FALSE(after->drawnClipped);
    EXPECT_FALSE(canvas.isClipping());
}

TEST_F(SceneTest, PlacesFollowAnchorScaleRotationAndFlip) {
    auto parent = std::make_shared<Node>();
    parent->setPosition({100, 200});
    auto child = std::make_shared<Node>();
    child->setSize({40, 20});
    child->setAnchor({0.5f, 0.5f});
    child->setPosition({10, 10});
    parent->addChild(child);
    // The anchor lies at the position.
    expectNear(child->worldPosition(), {110, 210});
    expectNear(child->toWorldSpace({20, 10}), {110, 210});
    // The corner lies half the size, 20 and 10, to the left of and below the anchor at (110, 210).
    expectNear(child->toWorldSpace({0, 0}), {90, 200});
    // Scaled about the anchor, then turned clockwise.
    child->setScale(2);
    child->setRotation(90);
    // This point is 20 to the right of the anchor. Doubled that is 40, and a clockwise quarter
    // turn points it down, so y is 210 - 40 = 170.
    expectNear(child->toWorldSpace({40, 10}), {110, 170});
    expectNear(child->toNodeSpace({110, 170}), {40, 10});
    // Flipped about the vertical axis through the anchor.
    child->setRotation(0);
    child->setScale(1);
    child->setFlipped(true);
    // The left corner was 20 to the left of the anchor and is now 20 to the right of it, at 130.
    // The box around the node stays the same.
    expectNear(child->toWorldSpace({0, 0}), {130, 200});
    const engine::Rect box = child->worldBox();
    expectNear(box.origin, {90, 200});
    EXPECT_NEAR(box.size.width, 40, 1e-3);

    // A layer is placed by its corner and scales about its middle.
    auto layer = std::make_shared<engine::Layer>();
    layer->setSize({100, 50});
    layer->setPosition({10, 10});
    expectNear(layer->toWorldSpace({0, 0}), {10, 10});
    layer->setScale(0.5f);
    // The middle stays at (60, 35) while the corner's distance from it halves from (50, 25) to
    // (25, 12.5), giving (35, 22.5).
    expectNear(layer->toWorldSpace({0, 0}), {35, 22.5f});
    expectNear(layer->toWorldSpace({50, 25}), {60, 35});
    // Nothing maps back out of a node scaled to nothing.
    layer->setScale(0);
    // A scale of zero has no inverse. The point asked about is where the whole layer has collapsed
    // to, and it must still count as outside, so that a hit test finds nothing there.
    EXPECT_FALSE(layer->localBox().contains(layer->toNodeSpace({60, 35})));
}

TEST_F(SceneTest, LookUpsByNamePathAndTagReportTheirMisses) {
    auto root = std::make_shared<Node>();
    root->setName("root");
    auto panel = std::make_shared<Node>();
    panel->setName("panel");
    auto button = std::make_shared<engine::Layer>();
    button->setName("button");
    // The last two arguments are the z-order and the tag.
    root->addChild(panel, 0, 5);
    panel->addChild(button);
    EXPECT_EQ(root->childOrNull("panel/button"), button);
    // childOrNull follows a path from the direct children, while findOrNull searches further down.
    EXPECT_EQ(root->childOrNull("button"), nullptr);
    EXPECT_EQ(root->findOrNull("button"), button);
    EXPECT_EQ(root->child<engine::Layer>("panel/button"), button);
    EXPECT_EQ(root->find<engine::Layer>("button"), button);
    EXPECT_EQ(root->childByTag(5), panel);
    // The tag matches but the type does not. That gives null without reporting a problem, unlike
    // child below.
    EXPECT_EQ(root->childByTag<engine::Layer>(5), nullptr);
    EXPECT_EQ(engine::takeProblems(), std::vector<std::string>{});

    // A miss gives a blank node that is in no tree, and says what was missing.
    const auto missing = root->child("panel/nothing");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->parent(), nullptr);
    // The panel exists but is no Layer, so the caller gets a blank Layer it can use instead of a
    // node of the wrong type.
    const auto wrong = root->child<engine::Layer>("panel");
    ASSERT_NE(wrong, nullptr);
    EXPECT_NE(wrong, panel);
    const auto problems = engine::takeProblems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("panel/nothing"), std::string::npos);
    EXPECT_NE(problems[1].find("panel"), std::string::npos);

    root->removeChildByTag(5);
    EXPECT_TRUE(root->children().empty());
    EXPECT_EQ(button->parent(), panel.get());
}

TEST_F(SceneTest, EnteringAndExitingFollowTheTree) {
    auto& scene = engine::director::runningScene();
    const auto outer = probe("outer");
    const auto inner = probe("inner");
    outer->addChild(inner);
    EXPECT_FALSE(inner->isRunning());
    scene.addChild(outer);
    EXPECT_TRUE(inner->isRunning());
    // Entering takes two passes, each with children before parents: "entered" comes only once the
    // whole subtree has had its "enter".
    EXPECT_EQ(log, (Log{"inner enter", "outer enter", "inner entered", "outer entered"}));

    // Moving a node to another parent takes it out and back in.
    log.clear();
    const auto other = probe("other");
    scene.addChild(other);
    other->addChild(inner);
    EXPECT_EQ(inner->parent(), other.get());
    EXPECT_TRUE(outer->children().empty());
    // The new parent takes the node from the old one by itself, and "inner" exits completely
    // before it enters again.
    EXPECT_EQ(log, (Log{"other enter", "other entered", "inner exit", "inner enter", "inner entered"}));

    log.clear();
    scene.removeAllChildren();
    EXPECT_FALSE(inner->isRunning());
    // Leaving runs the other way round from entering, with the parent before its child.
    EXPECT_EQ(log, (Log{"outer exit", "other exit", "inner exit"}));
    // A node cannot become its own descendant.
    inner->addChild(other);
    // "inner" is still a child of "other", so adding "other" beneath it would close a loop. The
    // call is refused and reported, and the tree stays as it was.
    EXPECT_EQ(other->parent(), nullptr);
    EXPECT_EQ(engine::takeProblems().size(), 1u);
}

TEST_F(SceneTest, ColorLayerFillsItsBoxWithItsColourAndOpacityAndLeavesItsChildrenUnfaded) {
    auto layer = std::make_shared<engine::ColorLayer>(engine::Color{10, 20, 30, 128});
    layer->setSize({100, 50});
    layer->setPosition({5, 5});
    // The alpha of the colour becomes the node's opacity.
    EXPECT_EQ(layer->opacity(), 128);
    layer->visit(canvas, {}, 0.5f);
    ASSERT_EQ(canvas.drawn.size(), 1u);
    const auto& corners = canvas.drawn[0];
    ASSERT_EQ(corners.size(), 4u);
    expectNear(corners[0].position, {5, 5});
    expectNear(corners[2].position, {105, 55});
    // The fill does take the alpha passed to visit: 128 * 0.5 is 64.
    EXPECT_EQ(corners[0].color, (engine::Color{10, 20, 30, 64}));

    // What lies on the layer is faded by the layer's parents, not by the fill, nor by a fade of the fill.
    const auto banner = probe("banner");
    const auto behind = probe("behind");
    layer->addChild(banner);
    layer->addChild(behind, -1);
    // An opacity of 0 would wipe out the children if it reached them, so their 0.5 can only come
    // from visit.
    layer->setOpacity(0);
    layer->visit(canvas, {}, 0.5f);
    EXPECT_FLOAT_EQ(banner->drawnAlpha, 0.5f);
    EXPECT_FLOAT_EQ(behind->drawnAlpha, 0.5f);
    // Any other node still fades its whole subtree.
    const auto panel = probe("panel");
    const auto text = probe("text");
    panel->addChild(text);
    panel->setOpacity(51);
    panel->visit(canvas, {}, 1.0f);
    EXPECT_FLOAT_EQ(text->drawnAlpha, 0.2f);
}

// Gives the test a public way to call copyAppearance.
class Copy : public Node {
public:
    void copyFrom(const Node& other) { copyAppearance(other); }
};

TEST_F(SceneTest, CopyingTheAppearanceTakesNamePlaceAndLook) {
    Node original;
    original.setName("badge");
    original.setTag(4);
    original.setPosition({3, 4});
    original.setAnchor({0.5f, 0.5f});
    original.setSize({10, 20});
    original.setScale(2, 3);
    original.setRotation(45);
    original.setFlipped(true);
    original.setVisible(false);
    original.setOpacity(90);
    original.setColor({1, 2, 3});
    Copy copy;
    copy.copyFrom(original);
    EXPECT_EQ(copy.name(), "badge");
    EXPECT_EQ(copy.tag(), 4);
    EXPECT_EQ(copy.position(), original.position());
    EXPECT_EQ(copy.anchor(), original.anchor());
    EXPECT_EQ(copy.size(), original.size());
    EXPECT_EQ(copy.scaleY(), 3);
    EXPECT_EQ(copy.rotation(), 45);
    EXPECT_TRUE(copy.isFlipped());
    EXPECT_FALSE(copy.isVisible());
    EXPECT_EQ(copy.opacity(), 90);
    EXPECT_EQ(copy.color(), original.color());
}

TEST_F(SceneTest, ObserversEndWithTheirNode) {
    int calls = 0;
    auto node = std::make_shared<Node>();
    node->observe("ping", [&](const engine::Value&) { ++calls; });
    // Adding 10 instead of 1 lets the total tell which handler ran: 11 is one ping and one pong,
    // so the ping posted after stopObserving did not count.
    node->observe("pong", [&](const engine::Value&) { calls += 10; });
    engine::notifications::post("ping");
    node->stopObserving("ping");
    engine::notifications::post("ping");
    engine::notifications::post("pong");
    EXPECT_EQ(calls, 11);
    // This is the only owner, so the node is destroyed here, and its handler must go with it.
    node.reset();
    engine::notifications::post("pong");
    EXPECT_EQ(calls, 11);
}

} // namespace
} // namespace scene_test
