// The scenes that the shared state and the screen kit open by name: each screen's own file registers how to
// make its scene, so that what stands below the screens can go there without knowing them.
#pragma once

#include "engine/director.h"

enum class Door { Hub, StartUp };

namespace scene_doors {

using Maker = engine::ScenePtr (*)();

// Called from the initialiser of a namespace-scope constant in the screen's file.
bool provide(Door door, Maker make);
// The door's scene, freshly made; null, with a line on standard error, when no screen provided it.
engine::ScenePtr open(Door door);

} // namespace scene_doors
