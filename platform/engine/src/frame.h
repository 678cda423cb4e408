// What one frame does, in the order the runtime calls it. The scene tree, the scheduler and the director
// implement these; the runtime owns the window and the clock.
#pragma once

#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/widget.h"

namespace engine::frame {

// Posted tasks, then timers, actions and updates of running nodes, then the pending scene change and the
// release of nodes removed during the frame.
void update(float seconds);

// Draws the running scene (and an outgoing one during a transition), the notification node and the system
// node, at the design resolution.
void draw(Canvas& canvas);

// Touches in world space (design units). One finger at a time; the phase is that of engine/widget.h.
void touch(TouchPhase phase, Vec2 point);
// The back key, to every layer that has it enabled (the system node's layers first).
void backKey();

// The application, once launched, for the background and foreground steps.
void setApplication(Application* application);
Application* application();

// Whether the game called director::quit(); the runtime then closes after this frame.
bool quitRequested();

// Runs what engine::post() queued, in order; tasks posted meanwhile wait for the next frame.
void runPostedTasks();

// Forgets every scene, overlay, timer and observer; the runtime calls it at the end.
void shutDown();

} // namespace engine::frame
