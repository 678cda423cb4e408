// The popup that announces an unlock, as the profile and the session queue it for the hub: the popup's own
// file registers how to make it, so that they queue it without knowing the screen.
#pragma once

#include <memory>

#include "core/constants/unlocks.h"
#include "engine/node.h"

namespace unlock_notices {

using Maker = std::shared_ptr<engine::Node> (*)(Unlock kind, int index);

// Called from the initialiser of a namespace-scope constant in the popup's file.
bool provide(Maker make);
// The popup for the unlock; null, with a line on standard error, when no screen provided it. `index` is a row
// of the room or the tournament table; the other kinds ignore it.
std::shared_ptr<engine::Node> make(Unlock kind, int index);

} // namespace unlock_notices
