// Conversion between the engine's values and JSON text.
#pragma once

#include <string>

#include "engine/value.h"

namespace social::utils::JsonUtils {

std::string toJsonString(const engine::Value& value);

// Malformed text gives the null value. Integers too large for an int become their decimal text.
engine::Value parse(const std::string& text, bool* ok = nullptr);
// Replaces the map when the text is an object; the result says whether it was well formed.
bool parse(const std::string& text, engine::ValueMap& map);

} // namespace social::utils::JsonUtils
