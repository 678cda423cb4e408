// The running scene, the overlays above it, and the view that shows them.
#pragma once

#include "engine/node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
};
using ScenePtr = std::shared_ptr<Scene>;

// What the engine calls of the game.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // At the start of the second frame, once the first is on its way to the screen: what the first frame
    // does not need is set up here rather than before it.
    virtual void applicationDidShowFirstFrame() {}
};

enum class Transition { None, Fade, SlideInFromLeft, SlideInFromRight };

// Updates run at this fixed rate whatever the display does.
inline constexpr int kUpdatesPerSecond = 60;
inline constexpr float kUpdateSeconds = 1.0f / kUpdatesPerSecond;

namespace director {

// Takes effect at the end of the frame. The incoming scene enters, and its timers run, when the transition
// starts; the outgoing one exits when it ends. Meanwhile touches and the back key are dropped.
// Without a transition the old scene exits before the new one enters.
void replaceScene(ScenePtr scene, Transition transition = Transition::None, float seconds = 0);
// Never null. During a transition it is the incoming scene.
Scene& runningScene();
bool isInTransition();
// Until the next change of scene, every frame also draws the node out of sight, before the scene: its
// pictures go to the graphics card and the renderer readies itself for them while a loading screen shows,
// so that the node's first frame on screen costs no more than any other.
void drawAhead(NodePtr node);

// Drawn above every scene for the rest of the run; it gets timers, actions, touches and the back key.
void setNotificationNode(NodePtr node);
NodePtr notificationNode();
// Above even that, for what the phone itself shows. Its layers come first for touches, and while one of
// them has the back key enabled the game does not get that key.
Node& systemNode();

// No updates run between the two.
void stopAnimation();
void startAnimation();
// Closes the application after this frame, as closing the window does.
void quit();

// The design fills the window with no border, so a sliver of it may lie outside the visible rectangle.
// A window whose shape would cut more than that is letterboxed and sees all of it.
void setDesignResolution(Size size);
Size windowSize(); // the design resolution; before that is set, the frame size
Size frameSize();  // pixels, without the letterbox
Rect visibleRect();

int gameResourceType();
void setGameResourceType(int type);

// Draws the running scene at the design resolution into a JPEG file.
bool captureScene(const std::string& path);

} // namespace director
} // namespace engine
