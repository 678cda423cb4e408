// Named announcements, delivered at once. An observer may post, observe or stop observing while it is called.
#pragma once

#include <functional>

#include "engine/value.h"

namespace engine::notifications {

using Observer = std::function<void(const Value& object)>;

// An owner has one observer for a name; a second replaces it. Nodes use Node::observe, which ends with them.
void observe(const void* owner, std::string_view name, Observer observer);
void remove(const void* owner, std::string_view name);
void removeAll(const void* owner);

void post(std::string_view name, const Value& object = {});

} // namespace engine::notifications
