/*
 * Checks the order in which the director enters, exits, draws and feeds input to scenes and
 * layers. Probe layers write each event they hear into one shared log, and a test compares that
 * log with the exact sequence expected. Time moves only when a test calls frames(), while touches,
 * the back key and drawing are delivered at once between frames. Scene changes are requests
 * carried out at the end of a frame, so a replaceScene() is followed by at least one frame before
 * its effect is checked. Tests clear the log just before the part they care about.
 */
#include <algorithm>
#include <memory>

#include "support.h"

namespace scene_test {
namespace {

using engine::Scene;
using engine::ScenePtr;
using engine::TouchPhase;
using engine::Transition;
namespace director = engine::director;

class DirectorTest : public EngineTest {
protected:
    // Every probe made here shares the fixture's log, which is what lets the order between
    // different layers be compared.
    std::shared_ptr<Probe> probe(const std::string& label) { return std::make_shared<Probe>(log, label); }

    // A scene holding one probe layer, which takes touches and the back key.
    ScenePtr sceneWith(const std::shared_ptr<Probe>& layer) {
        auto scene = std::make_shared<Scene>();
        layer->enableTouch();
        layer->setBackKeyEnabled(true);
        scene->addChild(layer);
        return scene;
    }

    // Both phases come with no frame between them, so a tap can't advance timers or transitions.
    void tap() {
        engine::frame::touch(TouchPhase::Began, {1, 1});
        engine::frame::touch(TouchPhase::Ended, {1, 1});
    }

    Log log;
};

TEST_F(DirectorTest, WithoutATransitionTheOldSceneExitsAtTheFrameEndBeforeTheNewEnters) {
    // A scene is already running before any test has installed one.
    Scene& first = director::runningScene();
    EXPECT_TRUE(first.isRunning());
    const auto a = probe("a");
    const ScenePtr sceneA = sceneWith(a);
    director::replaceScene(sceneA);
    EXPECT_EQ(&director::runningScene(), &first);
    frames(1);
    EXPECT_EQ(&director::runningScene(), sceneA.get());
    const auto b = probe("b");
    director::replaceScene(sceneWith(b));
    // The request alone must not enter the new scene; that waits for the frame below.
    EXPECT_TRUE(log.empty() || log.back() != "b enter");
    log.clear();
    frames(1);
    EXPECT_EQ(log, (Log{"a exit", "b enter", "b entered"}));
    EXPECT_FALSE(director::isInTransition());
}

TEST_F(DirectorTest, DuringATransitionTheIncomingSceneRunsAndTheOutgoingExitsAtItsEnd) {
    struct Case {
        Transition transition;
        float seconds;
        int framesOfTransition;
    };
    // The frame count is the seconds times 60, so 0.25 gives 15. A length of 0 still takes one
    // frame.
    for (const Case c :
         {Case{Transition::Fade, 0.5f, 30}, Case{Transition::Fade, 0, 1},
          Case{Transition::SlideInFromLeft, 0.5f, 30}, Case{Transition::SlideInFromRight, 0.25f, 15}}) {
        SCOPED_TRACE(c.framesOfTransition);
        const auto a = probe("a");
        director::replaceScene(sceneWith(a));
        frames(1);
        const auto b = probe("b");
        const ScenePtr sceneB = sceneWith(b);
        // An interval of 0 fires on every frame, so the ticks in the log count the frames the
        // scene has run.
        b->schedule("tick", 0, [&] { b->note("tick"); });
        log.clear();
        director::replaceScene(sceneB, c.transition, c.seconds);
        // This frame only starts the transition: the incoming scene enters at its end and has not
        // ticked yet. It already counts as the running scene, although the old one is still
        // running too.
        frames(1);
        EXPECT_EQ(log, (Log{"b enter"}));
        EXPECT_TRUE(director::isInTransition());
        EXPECT_EQ(&director::runningScene(), sceneB.get());
        EXPECT_TRUE(a->isRunning());
        frames(c.framesOfTransition);
        EXPECT_FALSE(director::isInTransition());
        EXPECT_FALSE(a->isRunning());
        // Every frame of the transition ticked the incoming scene; the last tick comes before the exit.
        Log expected{"b enter"};
        expected.insert(expected.end(), c.framesOfTransition, "b tick");
        expected.insert(expected.end(), {"a exit", "b entered"});
        EXPECT_EQ(log, expected);
        // The timer above refers to this iteration's b, so its scene has to be gone before the
        // iteration ends. The plain scene also gives the next case a start without probes.
        director::replaceScene(std::make_shared<Scene>());
        frames(1);
    }
}

TEST_F(DirectorTest, TouchesAndTheBackKeyAreDroppedWhileAScenesSlideIn) {
    const auto a = probe("a");
    director::replaceScene(sceneWith(a));
    frames(1);
    // Left open on purpose, so that there is a touch under way for the transition to cancel.
    engine::frame::touch(TouchPhase::Began, {1, 1});
    const auto b = probe("b");
    director::replaceScene(sceneWith(b), Transition::SlideInFromRight, 0.5f);
    log.clear();
    frames(1);
    // The touch under way is called off as the transition starts.
    EXPECT_EQ(log, (Log{"a cancelled", "b enter"}));
    log.clear();
    tap();
    engine::frame::backKey();
    // Ten of the 30 frames of the slide, which leaves both scenes partly on screen. The 20 frames
    // further down finish it.
    frames(10);
    EXPECT_TRUE(log.empty());

    // Both scenes are drawn, side by side, the incoming one coming from the right.
    RecordingCanvas canvas;
    engine::frame::draw(canvas);
    EXPECT_GT(b->drawnAt.tx, 0);
    EXPECT_LT(b->drawnAt.tx, 640);
    // The scenes stay exactly one screen width of 640 apart for the whole slide to have no gap
    // between them.
    EXPECT_NEAR(a->drawnAt.tx, b->drawnAt.tx - 640, 1e-3);

    frames(20);
    // Drawing and the end of the transition have written to the log as well, so it is emptied
    // before input is tried again.
    log.clear();
    tap();
    engine::frame::backKey();
    EXPECT_EQ(log, (Log{"b began", "b ended", "b back"}));
}

TEST_F(DirectorTest, ANodeDrawnAheadIsDrawnOutOfSightUntilTheSceneChanges) {
    const auto a = probe("a");
    director::replaceScene(sceneWith(a));
    frames(1);
    const auto b = probe("b");
    director::drawAhead(b);
    // A second round after a frame shows that the node goes on being drawn, not just once. It
    // comes before the running scene and at least two screen widths to the left.
    for (int frame = 0; frame < 2; ++frame) {
        log.clear();
        RecordingCanvas canvas;
        engine::frame::draw(canvas);
        EXPECT_EQ(log, (Log{"b draw", "a draw"}));
        EXPECT_LE(b->drawnAt.tx, -2 * 640 + 1e-3);
        EXPECT_NEAR(a->drawnAt.tx, 0, 1e-3);
        frames(1);
    }
    // The node's own scene shows it where it stands, once.
    director::replaceScene(sceneWith(b));
    frames(1);
    log.clear();
    RecordingCanvas canvas;
    engine::frame::draw(canvas);
    EXPECT_EQ(log, (Log{"b draw"}));
    EXPECT_NEAR(b->drawnAt.tx, 0, 1e-3);
}

TEST_F(DirectorTest, TouchesGoByPriorityThenLatestFirstAndSwallowingStopsThem) {
    auto& scene = director::runningScene();
    // Lower priorities are asked first, and among equals the one enabled last. A layer that claims
    // the touch gets its later phases, and one that also swallows keeps it from the layers after
    // it.
    const auto add = [&](const char* label, int priority, bool swallow) {
        auto layer = probe(label);
        layer->enableTouch(priority, swallow);
        scene.addChild(layer);
        return layer;
    };
    const auto a = add("a", 0, true);
    const auto b = add("b", -1, false);
    const auto c = add("c", 0, false);
    // It is asked but declines, so it hears the beginning and no later phase.
    c->claims = false;
    add("d", 5, true);
    const auto hidden = add("hidden", -2, false);
    // Being invisible does not keep a layer from touches: it is still asked first here, for its
    // priority of -2.
    hidden->setVisible(false);
    // Neither a layer that has not enabled touches nor one off the scene is asked.
    scene.addChild(probe("plain"));
    // With -10 it would head the log if layers outside the scene were asked.
    auto off = probe("off");
    off->enableTouch(-10, false);

    log.clear();
    engine::frame::touch(TouchPhase::Began, {5, 5});
    engine::frame::touch(TouchPhase::Moved, {6, 6});
    engine::frame::touch(TouchPhase::Ended, {7, 7});
    EXPECT_EQ(log, (Log{"hidden began", "b began", "c began", "a began", "hidden moved", "b moved", "a moved",
                        "hidden ended", "b ended", "a ended"}));

    // Enabling again makes it the latest among its equals.
    log.clear();
    // Before this c was asked ahead of a. Now a comes first and swallows the touch, so c does not
    // appear in the log at all.
    a->enableTouch(0, true);
    b->disableTouch();
    engine::frame::touch(TouchPhase::Began, {5, 5});
    engine::frame::touch(TouchPhase::Cancelled, {5, 5});
    EXPECT_EQ(log, (Log{"hidden began", "a began", "hidden cancelled", "a cancelled"}));
}

TEST_F(DirectorTest, TheBackKeyReachesEveryEnabledLayerUnlessTheSystemNodeWantsIt) {
    auto& scene = director::runningScene();
    for (const char* label : {"first", "second", "off"}) {
        auto layer = probe(label);
        layer->setBackKeyEnabled(true);
        scene.addChild(layer);
    }
    // Its back key stays enabled, so only its absence from the scene can keep it silent.
    scene.childOrNull("off")->removeFromParent();
    scene.addChild(probe("quiet"));
    const auto overlay = probe("overlay");
    overlay->setBackKeyEnabled(true);
    director::setNotificationNode(overlay);
    log.clear();
    engine::frame::backKey();
    EXPECT_EQ(log, (Log{"first back", "second back", "overlay back"}));

    const auto dialog = probe("dialog");
    // A layer under the system node changes nothing until it enables the back key itself. From
    // then on it takes the key alone, and neither the scene nor the notification node hears it.
    director::systemNode().addChild(dialog);
    log.clear();
    engine::frame::backKey();
    EXPECT_EQ(log, (Log{"first back", "second back", "overlay back"}));
    dialog->setBackKeyEnabled(true);
    log.clear();
    engine::frame::backKey();
    EXPECT_EQ(log, (Log{"dialog back"}));
}

TEST_F(DirectorTest, LayersThatCloseWhileInputIsDeliveredAreLeftOut) {
    auto& scene = director::runningScene();
    const auto add = [&](const char* label, int priority) {
        auto layer = probe(label);
        layer->enableTouch(priority, false);
        layer->setBackKeyEnabled(true);
        scene.addChild(layer);
        return layer;
    };
    // Only a weak pointer is kept, so the scene is the popup's sole owner and the test can see
    // when it is really released.
    std::weak_ptr<Probe> popup = add("popup", -1);
    const auto screen = add("screen", 0);
    const auto other = add("other", 1);
    // The popup closes itself on the touch: it lives through its own handler and hears nothing more.
    popup.lock()->whenTouched = [&] { popup.lock()->removeFromParent(); };
    // The screen closes another layer on the back key before that layer's turn.
    screen->whenBack = [&] { other->removeFromParent(); };
    log.clear();
    engine::frame::touch(TouchPhase::Began, {1, 1});
    engine::frame::touch(TouchPhase::Ended, {1, 1});
    EXPECT_EQ(log, (Log{"popup began", "popup exit", "screen began", "other began", "screen ended",
                        "other ended"}));
    // The popup is checked after a frame, by which time nothing may hold it any more.
    frames(1);
    EXPECT_TRUE(popup.expired());
    log.clear();
    engine::frame::backKey();
    // The other layer exits inside the screen's handler, and although the test still owns it, it
    // must not get the key afterwards.
    EXPECT_EQ(log, (Log{"screen back", "other exit"}));
}

TEST_F(DirectorTest, TheNotificationNodeGetsTimersActionsAndTouchesAndIsDrawnAboveTheScene) {
    const auto a = probe("a");
    director::replaceScene(sceneWith(a));
    const auto overlay = probe("overlay");
    overlay->enableTouch(-1, true);
    director::setNotificationNode(overlay);
    EXPECT_EQ(director::notificationNode(), overlay);
    int ticks = 0;
    overlay->schedule("tick", 0, [&] { ++ticks; });
    // Half a second is 30 frames, after which the whole move of 10 has been made.
    overlay->runAction(engine::moveBy(0.5f, {10, 0}));
    frames(30);
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(overlay->position().x, 10, 1e-3);

    // It stays through scene changes, and the system node's layers come before it whatever their priority.
    const auto b = probe("b");
    director::replaceScene(sceneWith(b));
    frames(1);
    EXPECT_EQ(ticks, 31);
    const auto dialog = probe("dialog");
    // It declines the touch, so that the log shows both that it is asked first, despite priority
    // 100, and that the touch then passes on. The overlay swallows it before the scene's layer.
    dialog->claims = false;
    dialog->enableTouch(100, true);
    director::systemNode().addChild(dialog);
    log.clear();
    tap();
    EXPECT_EQ(log, (Log{"dialog began", "overlay began", "overlay ended"}));

    log.clear();
    RecordingCanvas canvas;
    engine::frame::draw(canvas);
    EXPECT_EQ(log, (Log{"b draw", "overlay draw", "dialog draw"}));
}

TEST_F(DirectorTest, QuitIsAskedForAndTheResourceTypeIsKept) {
    EXPECT_FALSE(engine::frame::quitRequested());
    // This only raises a flag that can be read back, and the program runs on.
    director::quit();
    EXPECT_TRUE(engine::frame::quitRequested());
    director::setGameResourceType(1);
    EXPECT_EQ(director::gameResourceType(), 1);
}

} // namespace
} // namespace scene_test
