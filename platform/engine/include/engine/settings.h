// The player's small stored settings, and the settings of the installation.
#pragma once

#include "engine/value.h"

namespace engine {

namespace settings {

Value get(std::string_view key, const Value& fallback = {});
// Stored at once when it differs from what is there.
void set(std::string_view key, const Value& value);

} // namespace settings

// The members of the client configuration file: deployment()["app_key"].asString().
const Value& deployment();
void setDeployment(Value configuration);

} // namespace engine
