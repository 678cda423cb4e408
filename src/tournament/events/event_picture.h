// Shows an event's picture or icon, which the Java side has downloaded, on one of the event screens.
#pragma once

#include <string>
#include <string_view>

#include "engine/sprite.h"

// The layout's own picture stays when the path is empty or the download has failed.
inline void showEventPicture(const engine::Node& parent, std::string_view image, const std::string& path) {
    if (!path.empty())
        parent.child<engine::Sprite>(image)->trySetImage(path);
}
