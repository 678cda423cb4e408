/*
 * Runs the engine's actions on nodes and checks where, when and in what order they take effect.
 * Except for one test that calls a started action directly, a node is put on the running scene,
 * given an action, moved on with frames() and then read back; 60 frames make one second. Callbacks
 * write into the tests' locals through references, so an action that can still fire must not meet
 * another frame once those locals are gone.
 */
#include <cmath>
#include <memory>

#include "support.h"

namespace scene_test {
namespace {

using engine::Action;
using engine::Node;
using engine::NodePtr;
using engine::Vec2;

class ActionTest : public EngineTest {
protected:
    // The scene shares ownership of the node, so it lives on when the caller drops its pointer,
    // until it is taken off the scene.
    NodePtr onScene() {
        auto node = std::make_shared<Node>();
        engine::director::runningScene().addChild(node);
        return node;
    }
};

// What a row of the table below leaves out keeps the default given here, so most rows stop at
// opacity. The braces fill by position: a member moved or inserted must be matched in lookOf() and
// in the rows.
struct Look {
    Vec2 position;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    int opacity = 255;
    engine::Color color;
    bool visible = true;
};

Look lookOf(const Node& node) {
    return {node.position(), node.scaleX(), node.scaleY(),   node.rotation(),
            node.opacity(),  node.color(),  node.isVisible()};
}

// Each case lists the complete look an action must leave behind, so a stray change to some other
// property fails too. jumpBy has to come back down: from (10, 20) by (30, 0) it lands on (40, 20),
// whatever its height of 80.
TEST_F(ActionTest, EachActionEndsWhereItSays) {
    struct Case {
        const char* name;
        Action action;
        Look expected;
    };
    // Every node starts at (10, 20), scale 2, turned 350 degrees, opacity 100, visible.
    const Case cases[] = {
        {"moveTo", engine::moveTo(0.5f, {40, 50}), {{40, 50}, 2, 2, 350, 100}},
        {"moveBy", engine::moveBy(0.5f, {5, -5}), {{15, 15}, 2, 2, 350, 100}},
        {"jumpBy", engine::jumpBy(0.5f, {30, 0}, 80, 2), {{40, 20}, 2, 2, 350, 100}},
        {"jumpTo", engine::jumpTo(0.5f, {0, 0}, 80), {{0, 0}, 2, 2, 350, 100}},
        {"scaleTo", engine::scaleTo(0.5f, 3), {{10, 20}, 3, 3, 350, 100}},
        {"scaleTo x y", engine::scaleTo(0.5f, 1, 4), {{10, 20}, 1, 4, 350, 100}},
        {"scaleBy", engine::scaleBy(0.5f, 1.5f), {{10, 20}, 3, 3, 350, 100}},
        {"rotateTo", engine::rotateTo(0.5f, 10), {{10, 20}, 2, 2, 10, 100}},
        {"rotateBy", engine::rotateBy(0.5f, -90), {{10, 20}, 2, 2, 260, 100}},
        {"fadeTo", engine::fadeTo(0.5f, 30), {{10, 20}, 2, 2, 350, 30}},
        {"fadeIn", engine::fadeIn(0.5f), {{10, 20}, 2, 2, 350, 255}},
        {"fadeOut", engine::fadeOut(0.5f), {{10, 20}, 2, 2, 350, 0}},
        {"tintTo", engine::tintTo(0.5f, {10, 20, 30}), {{10, 20}, 2, 2, 350, 100, {10, 20, 30}}},
        {"blink", engine::blink(0.5f, 3), {{10, 20}, 2, 2, 350, 100}},
        {"hide", engine::hide(), {{10, 20}, 2, 2, 350, 100, {}, false}},
        {"place", engine::place({1, 2}), {{1, 2}, 2, 2, 350, 100}},
        {"eased move", engine::backOut(engine::moveTo(0.5f, {40, 50})), {{40, 50}, 2, 2, 350, 100}},
        {"bounced move", engine::bounceOut(engine::moveTo(0.5f, {40, 50})), {{40, 50}, 2, 2, 350, 100}},
        {"elastic move", engine::elasticOut(engine::moveTo(0.5f, {40, 50})), {{40, 50}, 2, 2, 350, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NodePtr node = onScene();
        node->setPosition({10, 20});
        node->setScale(2);
        node->setRotation(350);
        node->setOpacity(100);
        node->runAction(c.action);
        // 40 frames are about 0.67 seconds, past the 0.5 of the timed actions, so the settled end
        // is read.
        frames(40);
        const Look look = lookOf(*node);
        EXPECT_NEAR(look.position.x, c.expected.position.x, 1e-3);
        EXPECT_NEAR(look.position.y, c.expected.position.y, 1e-3);
        EXPECT_FLOAT_EQ(look.scaleX, c.expected.scaleX);
        EXPECT_FLOAT_EQ(look.scaleY, c.expected.scaleY);
        // The angle is not folded into one turn: rotateTo 10 from 350 ends at 370. Adding 360 and
        // taking the remainder turns that into 730 mod 360 = 10.
        EXPECT_NEAR(std::fmod(look.rotation + 360, 360), c.expected.rotation, 1e-3);
        EXPECT_EQ(look.opacity, c.expected.opacity);
        EXPECT_EQ(look.color, c.expected.color);
        EXPECT_EQ(look.visible, c.expected.visible);
        EXPECT_EQ(node->runningActionCount(), 0);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, HalfWayShowsTheShapeOfTheMotion) {
    // rotateTo goes the shorter way round: from 350 to 10 through 0, not back through 180.
    const NodePtr turning = onScene();
    turning->setRotation(350);
    turning->runAction(engine::rotateTo(1, 10));
    // A jump is highest half way through each hop; moves run together add up.
    const NodePtr jumping = onScene();
    jumping->runAction(engine::jumpBy(1, {100, 0}, 50));
    const NodePtr moving = onScene();
    moving->runAction(engine::moveBy(1, {100, 0}));
    moving->runAction(engine::moveBy(1, {0, 60}));
    // An eased move leaves its straight path: back-out overshoots, ease-in lags.
    const NodePtr overshooting = onScene();
    overshooting->runAction(engine::backOut(engine::moveTo(1, {100, 0})));
    const NodePtr lagging = onScene();
    lagging->runAction(engine::easeIn(engine::moveTo(1, {100, 0}), 2));
    // The actions on all five nodes last one second, so 30 frames put them at progress 0.5
    // together.
    frames(30);
    // The short way is 20 degrees, and half of it gives 350 + 10 = 360, not wrapped to 0.
    EXPECT_NEAR(turning->rotation(), 360, 1e-3);
    EXPECT_NEAR(jumping->position().x, 50, 1e-3);
    EXPECT_NEAR(jumping->position().y, 50, 1e-3);
    EXPECT_NEAR(moving->position().x, 50, 1e-3);
    EXPECT_NEAR(moving->position().y, 30, 1e-3);
    EXPECT_GT(overshooting->position().x, 50);
    // Ease-in with rate 2 squares the progress: 0.5 becomes 0.25, hence 25 of 100.
    EXPECT_NEAR(lagging->position().x, 25, 1e-3);
    frames(20);
    EXPECT_GT(overshooting->position().x, 100);
    frames(10);
    EXPECT_NEAR(overshooting->position().x, 100, 1e-3);
}

TEST_F(ActionTest, SequencesSpawnsAndRepeatsKeepTime) {
    const NodePtr node = onScene();
    std::vector<std::pair<std::string, int>> log;
    const auto mark = [&](const char* what) {
        return engine::call([&log, what, this] { log.emplace_back(what, frame); });
    };
    // The delay ends at frame 30 and the move at 45. The spawn lasts as long as its longest part,
    // 60 frames, so it ends at 105. Calls take no time, which puts c and both rounds of r on frame
    // 105 as well.
    node->runAction(
        engine::sequence({engine::delay(0.5f), mark("a"), engine::moveBy(0.25f, {30, 0}), mark("b"),
                          engine::spawn({engine::delay(1), engine::moveBy(0.5f, {0, 30})}), mark("c"),
                          engine::repeat(mark("r"), 2)}));
    frames(45);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    frames(30);
    // The shorter part of the spawn is done, the longer one is not.
    EXPECT_NEAR(node->position().y, 30, 1e-3);
    frames(60);
    const std::vector<std::pair<std::string, int>> expected{
        {"a", 30}, {"b", 45}, {"c", 105}, {"r", 105}, {"r", 105}};
    EXPECT_EQ(log, expected);

    // A repeated relative action starts each round from where the last one ended.
    const NodePtr repeated = onScene();
    // Three rounds of 15 frames fill these 45 and add 10 each. Rounds that went back to the first
    // position would end at 10, not 30.
    repeated->runAction(engine::repeat(engine::moveBy(0.25f, {10, 0}), 3));
    frames(45);
    EXPECT_NEAR(repeated->position().x, 30, 1e-3);
    EXPECT_EQ(repeated->runningActionCount(), 0);
}

TEST_F(ActionTest, ANestedSequenceEndsWhenTheOuterOneDoes) {
    // Durations whose sums do not come out even in floating point.
    const float durations[][3] = {{0.1f, 0.7f, 0.2333f}, {0.37f, 1.13f, 0.07f}, {1.6f, 0.1f, 0.3f}};
    for (const auto& seconds : durations) {
        bool ended = false;
        const Action nested =
            engine::sequence({engine::delay(seconds[0]),
                              engine::sequence({engine::delay(seconds[1]), engine::delay(seconds[2]),
                                                engine::call([&ended] { ended = true; })})});
        Node node;
        // start() binds the action to the node and gives back a function of progress. Calling it
        // with 1 jumps straight to the end, and however the sums round, the inner sequence must
        // then reach its own end, where the call waits.
        nested.start(node)(1);
        EXPECT_TRUE(ended) << seconds[0] << " " << seconds[1] << " " << seconds[2];
    }
}

TEST_F(ActionTest, AnActionTakenOffWithinTheToleranceStillRunsItsLastCall) {
    // Sixty frames fall a few hundred-thousandths short of these lengths, close enough to count as done.
    for (const float seconds : {1.00005f, 1.00008f}) {
        const NodePtr node = onScene();
        bool ended = false;
        node->runAction(engine::sequence(
            {engine::delay(seconds), engine::fadeOut(0), engine::call([&ended] { ended = true; })}));
        // 60 frames fall 0.00005 and 0.00008 seconds short of the two delays. When that counts as
        // done, the zero-length fade and the call behind the delay must still be carried out
        // before the action is dropped.
        frames(60);
        EXPECT_EQ(node->runningActionCount(), 0) << seconds;
        EXPECT_TRUE(ended) << seconds;
    }
}

TEST_F(ActionTest, ASequenceRunToItsEndByTheFramesReachesItsLastCall) {
    // Frame steps that add up to a hair short of the whole, as a toast's fade, wait and fade do.
    const float durations[][3] = {{0.15f, 2, 0.15f}, {0.1f, 0.7f, 0.2333f}, {0.37f, 1.13f, 0.07f}};
    for (const auto& seconds : durations) {
        const NodePtr node = onScene();
        bool ended = false;
        node->runAction(
            engine::sequence({engine::fadeIn(seconds[0]), engine::delay(seconds[1]),
                              engine::fadeOut(seconds[2]), engine::call([&ended] { ended = true; })}));
        // Whole frames, rounded up, plus two to spare: 0.1 + 0.7 + 0.2333 seconds are 61.998
        // frames, so 62 + 2 = 64 are run.
        frames(static_cast<int>(std::ceil((seconds[0] + seconds[1] + seconds[2]) * 60)) + 2);
        EXPECT_TRUE(ended) << seconds[0] << " " << seconds[1] << " " << seconds[2];
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

TEST_F(ActionTest, ForeverRunsUntilStoppedEvenFromItsOwnCallback) {
    const NodePtr node = onScene();
    int calls = 0;
    bool after = false;
    constexpr int kTag = 7;
    // A round takes 15 frames, so 200 frames would allow 13 calls. Stopping the action from inside
    // its third call must also cut off the rest of that round: `after` turns true if the second
    // callback still runs then.
    node->runAction(engine::repeatForever(engine::sequence({engine::delay(0.25f), engine::call([&] {
                                                                if (++calls == 3) {
                                                                    node->stopAction(kTag);
                                                                }
                                                            }),
                                                            engine::call([&] { after = calls == 3; })})),
                    kTag);
    EXPECT_TRUE(node->hasAction(kTag));
    frames(200);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(after);
    EXPECT_FALSE(node->hasAction(kTag));

    const NodePtr spinner = onScene();
    spinner->runAction(engine::repeatForever(engine::rotateBy(0.5f, 90)), 1);
    spinner->runAction(engine::fadeOut(2), 2);
    frames(90);
    // 1.5 seconds at 90 degrees per half second make 270; the fade of 2 seconds is still running
    // at this point.
    EXPECT_NEAR(spinner->rotation(), 270, 1e-3);
    spinner->stopAction(1);
    EXPECT_FALSE(spinner->hasAction(1));
    EXPECT_TRUE(spinner->hasAction(2));
    frames(30);
    EXPECT_NEAR(spinner->rotation(), 270, 1e-3);
    spinner->stopAllActions();
    EXPECT_EQ(spinner->runningActionCount(), 0);
}

TEST_F(ActionTest, RemoveSelfEndsTheNodeAtTheEndOfTheFrame) {
    NodePtr node = onScene();
    std::weak_ptr<Node> watch = node;
    bool ranAfter = false;
    node->runAction(engine::sequence(
        {engine::delay(0.1f), engine::removeSelf(), engine::call([&] { ranAfter = true; })}));
    // Without the test's own pointer the scene holds the last one, so the weak pointer tells when
    // the node dies. The delay of 0.1 seconds is 6 frames: alive after 5, gone after the sixth.
    node.reset();
    frames(5);
    EXPECT_FALSE(watch.expired());
    frames(1);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(ranAfter);
    EXPECT_TRUE(engine::director::runningScene().children().empty());
}

TEST_F(ActionTest, TweensAndEasingCurves) {
    struct Case {
        const char* name;
        Action (*ease)(Action);
        float atHalf;
    };
    // At half time sine out is sin(45 degrees), about 0.707, the in-out curves cross 0.5, and back
    // in has dipped below its start.
    const Case cases[] = {
        {"sine out", engine::sineOut, std::sin(3.14159265f / 4)},
        {"sine in out", engine::sineInOut, 0.5f},
        {"back in", engine::backIn, -0.0876975f},
        {"back in out", engine::backInOut, 0.5f},
        {"bounce out", engine::bounceOut, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NodePtr node = onScene();
        // Starting at -1, far from the expected values, makes a tween that does not call back
        // fail.
        float value = -1;
        node->runAction(c.ease(engine::tween(1, 0, 1, [&](float v) { value = v; })));
        frames(30);
        EXPECT_NEAR(value, c.atHalf, 1e-3);
        frames(30);
        EXPECT_NEAR(value, 1, 1e-4);
        node->removeFromParent();
    }
}

} // namespace
} // namespace scene_test
