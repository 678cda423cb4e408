/*
 * Runs nodes' timers, updates and actions through simulated frames and checks when each callback
 * lands. Tests put a node on the running scene with onScene(), schedule work on it, advance time
 * with frames(n) and compare what the callbacks recorded, often the fixture's frame counter. Sixty
 * frames make one second, so an interval of 0.5 comes due after 30. Callbacks capture test locals
 * by reference, so those locals must outlive the timers that use them.
 */
#include <memory>

#include "support.h"

namespace scene_test {
namespace {

using engine::Node;
using engine::NodePtr;

class TimerTest : public EngineTest {
protected:
    NodePtr onScene() {
        auto node = std::make_shared<Node>();
        engine::director::runningScene().addChild(node);
        return node;
    }
};

TEST_F(TimerTest, FiresOnItsIntervalDelayAndRepeatCount) {
    struct Case {
        const char* name;
        float interval;
        int repeats;
        float delay;
        std::vector<int> frames;
    };
    // The repeat count excludes the first call, so two repeats give three calls. A delay takes the
    // place of the first interval: delay 1 with interval 0.5 fires at 60, then at 90 and 120, not
    // first at 90.
    const Case cases[] = {
        {"every frame, two repeats", 0, 2, 0, {1, 2, 3}},
        {"half a second, one repeat", 0.5f, 1, 0, {30, 60}},
        {"after a second, then every half, twice more", 0.5f, 2, 1, {60, 90, 120}},
        {"every second for ever", 1, engine::kForever, 0, {60, 120, 180}},
        {"no repeat", 0.25f, 0, 0, {15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the recorded numbers count from this case's own schedule call.
        frame = 0;
        const NodePtr node = onScene();
        std::vector<int> calls;
        node->schedule(
            "tick", c.interval, [&] { calls.push_back(frame); }, c.repeats, c.delay);
        frames(180);
        EXPECT_EQ(calls, c.frames);
        EXPECT_EQ(node->isScheduled("tick"), c.repeats == engine::kForever);
        // Ends the endless timer before calls, which it captures by reference, goes out of scope.
        node->removeFromParent();
    }
}

TEST_F(TimerTest, ScheduleOnceWaitsItsDelayAndMayScheduleItselfAgain) {
    const NodePtr node = onScene();
    std::vector<int> calls;
    // The function captures itself by reference so that it can pass itself on. It reuses its own
    // key from inside the callback, and stops after the third call; the 200 frames leave room for
    // an unwanted fourth at 120.
    std::function<void()> again = [&] {
        calls.push_back(frame);
        if (calls.size() < 3) {
            node->scheduleOnce("again", 0.5f, again);
        }
    };
    node->scheduleOnce("again", 0.5f, again);
    frames(200);
    EXPECT_EQ(calls, (std::vector<int>{30, 60, 90}));
    EXPECT_FALSE(node->isScheduled("again"));
}

TEST_F(TimerTest, SchedulingARunningTimerAgainChangesOnlyItsInterval) {
    const NodePtr node = onScene();
    std::vector<int> first;
    bool secondCalled = false;
    node->schedule("tick", 1, [&] { first.push_back(frame); });
    frames(30);
    // Half way to its first call; the new interval counts from the same start.
    node->schedule("tick", 0.5f, [&] { secondCalled = true; });
    frames(60);
    // Frame 30 had already passed under the old interval, so the overdue call comes at 31. The
    // next is at 60, not 61, because the late call does not shift the rhythm.
    EXPECT_EQ(first, (std::vector<int>{31, 60, 90}));
    EXPECT_FALSE(secondCalled);
}

TEST_F(TimerTest, ATimerAndItsNodeMayEndThemselvesFromTheirOwnCallback) {
    const NodePtr node = onScene();
    int calls = 0;
    node->schedule("self", 0, [&] {
        if (++calls == 2) {
            node->unschedule("self");
        }
    });
    frames(5);
    EXPECT_EQ(calls, 2);

    // A node removed by its own timer lives to the end of the frame, so that timers later in the frame may
    // still reach it; after that it is gone.
    auto doomed = std::make_shared<Node>();
    engine::director::runningScene().addChild(doomed);
    std::weak_ptr<Node> watch = doomed;
    bool aliveLaterInFrame = false;
    int doomedCalls = 0;
    doomed->schedule("remove", 0, [&] {
        ++doomedCalls;
        // The locked pointer lasts to the end of the statement and so keeps the node alive
        // throughout the removal.
        watch.lock()->removeFromParent();
    });
    const NodePtr later = onScene();
    later->scheduleOnce("look", 0, [&] { aliveLaterInFrame = !watch.expired(); });
    // Leaves the scene as the node's only owner, so that watch expires once the removal takes full
    // effect.
    doomed.reset();
    frames(1);
    EXPECT_TRUE(aliveLaterInFrame);
    EXPECT_TRUE(watch.expired());
    frames(2);
    EXPECT_EQ(doomedCalls, 1);
}

TEST_F(TimerTest, WhatIsScheduledDuringTheTimerPassWaitsForTheNextFrame) {
    const NodePtr first = onScene();
    const NodePtr second = onScene();
    std::vector<int> calls;
    // The second node comes later in the same pass, so a timer planted on it could already run in
    // frame 1; the expected 2 rules that out.
    first->scheduleOnce("plant", 0,
                        [&] { second->scheduleOnce("planted", 0, [&] { calls.push_back(frame); }); });
    frames(3);
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(TimerTest, NodesOffTheSceneOrPausedWaitUnlessTheyRunWithoutAScene) {
    auto loose = std::make_shared<Node>();
    auto free = std::make_shared<Node>();
    free->runWithoutScene();
    int looseCalls = 0;
    int freeCalls = 0;
    loose->schedule("tick", 0, [&] { ++looseCalls; });
    loose->runAction(engine::moveBy(1, {60, 0}));
    free->schedule("tick", 0, [&] { ++freeCalls; });
    frames(30);
    EXPECT_EQ(looseCalls, 0);
    EXPECT_EQ(loose->position(), engine::Vec2(0, 0));
    EXPECT_EQ(freeCalls, 30);

    engine::director::runningScene().addChild(loose);
    frames(30);
    EXPECT_EQ(looseCalls, 30);
    // Time off the scene is not made up: half of the one-second move is done after 30 frames on
    // it, which gives 30 of 60 units.
    EXPECT_NEAR(loose->position().x, 30, 0.01);

    loose->pause();
    frames(10);
    EXPECT_EQ(looseCalls, 30);
    EXPECT_NEAR(loose->position().x, 30, 0.01);
    loose->resume();
    frames(30);
    EXPECT_EQ(looseCalls, 60);
    EXPECT_NEAR(loose->position().x, 60, 0.01);
}

TEST_F(TimerTest, CleanUpStopsTheSubtreeWhileAPlainRemovalOnlyHoldsIt) {
    const NodePtr parent = onScene();
    auto child = std::make_shared<Node>();
    parent->addChild(child);
    int calls = 0;
    child->schedule("tick", 0, [&] { ++calls; });
    child->runAction(engine::moveBy(1, {10, 0}));

    parent->removeFromParent(false);
    frames(5);
    EXPECT_EQ(calls, 0);
    engine::director::runningScene().addChild(parent);
    frames(5);
    EXPECT_EQ(calls, 5);

    parent->removeFromParent();
    EXPECT_FALSE(child->isScheduled("tick"));
    // The one-second move had run for only five frames, so the count of zero comes from the
    // clean-up and not from the action finishing.
    EXPECT_EQ(child->runningActionCount(), 0);
    engine::director::runningScene().addChild(parent);
    frames(5);
    EXPECT_EQ(calls, 5);
}

// Sums the seconds passed to update() and animate() separately, so that a test can tell which of
// the two is still running.
class Counter : public Node {
public:
    void update(float seconds) override { updated += seconds; }
    void begin() { startAnimating(); }
    float updated = 0;
    float animated = 0;

protected:
    void animate(float seconds) override { animated += seconds; }
};

TEST_F(TimerTest, UpdatesFollowTheNodeAndTheEnginesAnimationOutlastsUnschedules) {
    auto counter = std::make_shared<Counter>();
    counter->scheduleUpdate();
    counter->begin();
    frames(6);
    EXPECT_EQ(counter->updated, 0);
    EXPECT_EQ(counter->animated, 0);

    engine::director::runningScene().addChild(counter);
    frames(60);
    EXPECT_NEAR(counter->updated, 1, 1e-4);
    EXPECT_NEAR(counter->animated, 1, 1e-4);

    counter->unscheduleAll();
    counter->stopAllActions();
    frames(60);
    EXPECT_NEAR(counter->updated, 1, 1e-4);
    // Another second reaches animate() but not update(): unscheduleAll() and stopAllActions()
    // leave the animation alone, and only the removal below stops it.
    EXPECT_NEAR(counter->animated, 2, 1e-4);

    counter->removeFromParent();
    frames(60);
    EXPECT_NEAR(counter->animated, 2, 1e-4);
}

TEST_F(TimerTest, StoppedAnimationRunsNoUpdates) {
    const NodePtr node = onScene();
    int calls = 0;
    node->schedule("tick", 0, [&] { ++calls; });
    engine::director::stopAnimation();
    frames(10);
    EXPECT_EQ(calls, 0);
    engine::director::startAnimation();
    frames(10);
    // Exactly 10, not 20: the frames that passed while stopped are not caught up.
    EXPECT_EQ(calls, 10);
}

} // namespace
} // namespace scene_test
