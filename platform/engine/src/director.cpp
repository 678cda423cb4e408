/*
 * Keeps the running scene, the other root nodes and the wish for a new scene in one shared State,
 * and moves them on frame by frame. replaceScene() only notes a request; frame::update() runs
 * posted tasks, steps the scheduler, moves a transition on and only then changes the scene. During
 * a transition both scenes are drawn, while touches and the back key are dropped, until
 * finishTransition() retires the outgoing one. Scenes retired during a frame lead to one clean-up
 * of textures and memory at its end.
 */
#include "engine/director.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "frame.h"
#include "input.h"
#include "scheduler.h"
#include "texture_internal.h"

namespace engine {
namespace {

struct PendingScene {
    ScenePtr scene;
    Transition transition;
    float seconds;
};

struct State {
    ScenePtr running;
    ScenePtr outgoing; // while a transition runs
    NodePtr ahead;     // drawn out of sight until the scene changes
    Transition transition = Transition::None;
    float transitionSeconds = 0;
    float transitionElapsed = 0;
    // Holds one request at most: a second replaceScene() before the next change overwrites the
    // first.
    std::optional<PendingScene> pending;
    NodePtr notificationNode;
    NodePtr systemNode;
    Application* application = nullptr;
    int gameResourceType = 0;
    bool animating = true;
    bool quitting = false;
    bool sceneRetired = false; // since the end of the last frame
};

State& state() {
    // Never destroyed: nodes held by the game's own single instances may outlive the exit handlers.
    static State& instance = *new State;
    return instance;
}

// The outgoing scene's timers and actions end with it, even where the game keeps a node of it.
void retire(const ScenePtr& scene) {
    if (!scene) {
        return;
    }
    if (scene->isRunning()) {
        scene->onExit();
    }
    std::vector<Node*> stack{scene.get()};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        node->stopAllActions();
        node->unscheduleAll();
        for (const NodePtr& child : node->children()) {
            stack.push_back(child.get());
        }
    }
    // The flag is acted on in frame::update(), so retiring two scenes in one frame still costs one
    // clean-up.
    Scheduler::keepToFrameEnd(scene);
    state().sceneRetired = true;
}

// A scene that goes frees its pictures and the rest of its memory, much of it freed on the worker threads'
// heaps that decoded them. The allocator keeps such memory for later; giving its free pages back to the
// system here keeps one screen after another from growing the process. It takes milliseconds, so a thread of
// its own does it rather than the frame.
class MemoryGiver {
public:
    void ask() {
#if defined(__GLIBC__)
        const std::lock_guard lock(m_mutex);
        m_asked = true;
        // std::exchange returns the old value, so only the first request starts the thread. That
        // thread then waits for the mutex until this call lets go of it.
        if (!std::exchange(m_started, true)) {
            std::thread([this] { run(); }).detach();
        }
        m_wake.notify_one();
#endif
    }

private:
    [[noreturn]] void run() {
        for (;;) {
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_asked; });
                // Cleared before the trim, not after it: a request that arrives during the trim
                // sets the flag again and gets another round. Several such requests share that
                // round.
                m_asked = false;
            }
#if defined(__GLIBC__)
            // Runs outside the lock, so that a frame calling ask() does not have to wait for the
            // trim to end.
            malloc_trim(0);
#endif
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_asked = false;
    bool m_started = false;
};

void giveBackFreedMemory() {
    // Never destroyed: its thread runs until the process ends.
    static MemoryGiver& giver = *new MemoryGiver;
    giver.ask();
}

void finishTransition() {
    State& s = state();
    if (!s.outgoing) {
        return;
    }
    // The state is cleared before the scene is retired, so code run by its onExit() already finds
    // isInTransition() false. The local pointer keeps the scene alive until then.
    const ScenePtr outgoing = std::move(s.outgoing);
    s.outgoing = nullptr;
    s.transition = Transition::None;
    retire(outgoing);
    s.running->onEnterTransitionDidFinish();
}

void enter(const ScenePtr& scene) {
    if (!scene->isRunning()) {
        scene->onEnter();
    }
}

void changeScene(const PendingScene& next) {
    State& s = state();
    s.ahead = nullptr;
    // A transition still under way is brought to its end first, so its incoming scene becomes the
    // old one here and no third scene has to be tracked.
    finishTransition();
    ScenePtr old = s.running;
    if (next.scene == old) {
        return;
    }
    // Without a transition, or with no scene to leave, the old scene is retired before the new one
    // enters, and the new one gets both calls at once. Otherwise its onEnterTransitionDidFinish()
    // waits for finishTransition().
    if (next.transition == Transition::None || !old) {
        retire(old);
        s.running = next.scene;
        enter(s.running);
        s.running->onEnterTransitionDidFinish();
        return;
    }
    // frame::touch() drops events during a transition, so a touch begun on the old scene would not
    // get its end from there.
    input::cancelTouch();
    s.outgoing = std::move(old);
    s.running = next.scene;
    s.transition = next.transition;
    s.transitionSeconds = std::max(0.0f, next.seconds);
    s.transitionElapsed = 0;
    enter(s.running);
}

// 0 to 1 through the transition, eased as a slide would be.
float transitionProgress() {
    const State& s = state();
    if (s.transitionSeconds <= 0) {
        return 1;
    }
    // Linear in time and held at 1: 0.3 of 1.2 seconds gives 0.25. The slides add their easing in
    // drawTransition().
    return std::min(1.0f, s.transitionElapsed / s.transitionSeconds);
}

Transform across(float x) {
    Transform shift;
    shift.tx = x;
    return shift;
}

void drawTransition(Canvas& canvas) {
    State& s = state();
    const float progress = transitionProgress();
    const Size window = director::windowSize();
    switch (s.transition) {
        case Transition::Fade: {
            // Out to black, then in from it.
            const bool firstHalf = progress < 0.5f;
            (firstHalf ? s.outgoing : s.running)->visit(canvas, {}, 1);
            // Darkest in the middle, where the drawn scene is swapped. Progress 0.25 gives 0.5
            // over the outgoing scene, 0.5 gives 1, and 0.75 gives 0.5 over the incoming one.
            const float darkness = firstHalf ? progress * 2 : (1 - progress) * 2;
            const Vec2 corners[] = {
                {0, 0}, {window.width, 0}, {window.width, window.height}, {0, window.height}};
            canvas.drawPolygon({}, corners, faded(kBlack, std::clamp(darkness, 0.0f, 1.0f)));
            break;
        }
        case Transition::SlideInFromLeft:
        case Transition::SlideInFromRight: {
            const float side = s.transition == Transition::SlideInFromLeft ? -1.0f : 1.0f;
            const float eased = 1 - (1 - progress) * (1 - progress);
            // The scenes move together, one window width apart. From the right, with a width of
            // 800 and progress 0.5, eased is 0.75, so the incoming scene stands at 200 and the
            // outgoing one at -600.
            const float incomingX = side * window.width * (1 - eased);
            s.outgoing->visit(canvas, across(incomingX - side * window.width), 1);
            s.running->visit(canvas, across(incomingX), 1);
            break;
        }
        case Transition::None: s.running->visit(canvas, {}, 1); break;
    }
}

} // namespace

Scene::Scene() {
    setSize(director::windowSize());
}

namespace director {

void replaceScene(ScenePtr scene, Transition transition, float seconds) {
    // A null scene is ignored and leaves an earlier request in place.
    if (scene) {
        state().pending = PendingScene{std::move(scene), transition, seconds};
    }
}

Scene& runningScene() {
    State& s = state();
    // An empty scene is made on demand, so that there is one to return. frame::draw() relies on
    // this when it calls here before using the running scene.
    if (!s.running) {
        s.running = std::make_shared<Scene>();
        s.running->onEnter();
        s.running->onEnterTransitionDidFinish();
    }
    return *s.running;
}

bool isInTransition() {
    return state().outgoing != nullptr;
}

void drawAhead(NodePtr node) {
    state().ahead = std::move(node);
}

void setNotificationNode(NodePtr node) {
    State& s = state();
    if (node == s.notificationNode) {
        return;
    }
    if (s.notificationNode && s.notificationNode->isRunning()) {
        s.notificationNode->onExit();
    }
    s.notificationNode = std::move(node);
    if (s.notificationNode) {
        // The node is drawn and entered as a root of its own, so it must not stay under a parent
        // as well.
        s.notificationNode->removeFromParent(false);
        s.notificationNode->onEnter();
        s.notificationNode->onEnterTransitionDidFinish();
    }
}

NodePtr notificationNode() {
    return state().notificationNode;
}

// Made and entered on first use. It is drawn last, above the scene and the notification node, and
// is passed to input along with each touch and back key.
Node& systemNode() {
    State& s = state();
    if (!s.systemNode) {
        s.systemNode = std::make_shared<Node>();
        s.systemNode->onEnter();
        s.systemNode->onEnterTransitionDidFinish();
    }
    return *s.systemNode;
}

// Holds back the scheduler, a running transition and any pending scene change; posted tasks and
// drawing go on.
void stopAnimation() {
    state().animating = false;
}

void startAnimation() {
    state().animating = true;
}

void quit() {
    state().quitting = true;
}

int gameResourceType() {
    return state().gameResourceType;
}

void setGameResourceType(int type) {
    state().gameResourceType = type;
}

} // namespace director

namespace frame {

void update(float seconds) {
    State& s = state();
    runPostedTasks();
    if (s.animating) {
        Scheduler::step(seconds);
        if (s.outgoing) {
            s.transitionElapsed += seconds;
            // The small margin absorbs rounding in the summed steps: 0.99995 of a 1 second
            // transition counts as done instead of costing another frame.
            if (s.transitionElapsed + 1e-4f >= s.transitionSeconds) {
                finishTransition();
            }
        }
        if (s.pending) {
            PendingScene next = std::move(*s.pending);
            // Emptied before the change, so that a replaceScene() made from onEnter() or onExit()
            // is kept for the next update rather than wiped.
            s.pending.reset();
            changeScene(next);
        }
    }
    Scheduler::releaseRemoved();
    // Comes after releaseRemoved(), so that textures held only by what the scheduler lets go there
    // can be released in the same frame.
    if (s.sceneRetired) {
        s.sceneRetired = false;
        textures::releaseUnused();
        giveBackFreedMemory();
    }
}

void draw(Canvas& canvas) {
    State& s = state();
    director::runningScene();
    if (s.ahead) {
        // Two widths of the design to the left, beyond any part of it that a window shows.
        s.ahead->visit(canvas, across(-2 * director::windowSize().width), 1);
    }
    if (s.outgoing) {
        drawTransition(canvas);
    } else {
        s.running->visit(canvas, {}, 1);
    }
    if (s.notificationNode) {
        s.notificationNode->visit(canvas, {}, 1);
    }
    if (s.systemNode) {
        s.systemNode->visit(canvas, {}, 1);
    }
}

void touch(TouchPhase phase, Vec2 point) {
    if (director::isInTransition()) {
        return;
    }
    input::touch(phase, point, director::systemNode());
}

void backKey() {
    if (director::isInTransition()) {
        return;
    }
    input::backKey(director::systemNode());
}

void setApplication(Application* application) {
    state().application = application;
}

Application* application() {
    return state().application;
}

bool quitRequested() {
    return state().quitting;
}

void shutDown() {
    State& s = state();
    input::reset();
    // The roots move into locals and the state is reset before any onExit() runs, so those calls
    // meet a director without scenes. The locals keep the nodes alive until after
    // Scheduler::reset().
    const ScenePtr outgoing = std::move(s.outgoing);
    const ScenePtr running = std::move(s.running);
    const NodePtr notification = std::move(s.notificationNode);
    const NodePtr system = std::move(s.systemNode);
    s = State{};
    for (const NodePtr& root : {NodePtr(outgoing), NodePtr(running), notification, system}) {
        if (root && root->isRunning()) {
            root->onExit();
        }
    }
    Scheduler::reset();
}

} // namespace frame
} // namespace engine
