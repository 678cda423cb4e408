// What the driver reads of the screen: the nodes that are shown, their texts, and where to touch one.
#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.h"
#include "engine/value.h"

namespace drive {

// Every shown node of the scene and the overlays above it, in drawing order, as
// {"name", "tag", "text", "box": [x, y, w, h], "touchable"}.
engine::Value describeScreen();
// Whether a shown label's text contains the text.
bool screenShows(std::string_view text);
// The centre of the shown node at the path: the first name anywhere, each further name a child of the one
// before.
std::optional<engine::Vec2> findOnScreen(std::string_view path);

} // namespace drive
