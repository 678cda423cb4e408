// JSON text to and from values, for the engine's own formats and the host.
#pragma once

#include <optional>

#include "engine/value.h"

namespace engine {

// Nothing when the text is malformed or nested absurdly deep.
std::optional<Value> parseJson(std::string_view text);
std::string toJson(const Value& value);

} // namespace engine
