/*
 * Wraps the engine's JSON reader and writer, and walks each parsed value to turn integers beyond
 * the range of int into text.
 */
#include "backend/social/json_utils.h"

#include <utility>

#include "engine/json.h"

namespace social::utils::JsonUtils {

using engine::Value;

namespace {

// Ids come as long numbers, and their readers want text.
void spellOutLongIntegers(Value& value) {
    if (value.isList()) {
        for (Value& element : value.list())
            spellOutLongIntegers(element);
    } else if (value.isMap()) {
        for (auto& member : value.map())
            spellOutLongIntegers(member.second);
    } else if (value.type() == Value::Type::Int && !std::in_range<int>(value.asInt64())) {
        // With a 32-bit int, 10000000000 becomes "10000000000" while 42 stays a number.
        value = value.asString();
    }
}

} // namespace

std::string toJsonString(const Value& value) {
    return engine::toJson(value);
}

Value parse(const std::string& text, bool* ok) {
    std::optional<Value> value = engine::parseJson(text);
    if (ok)
        *ok = value.has_value();
    // The text "null" also gives a null value, so only ok tells it from malformed text.
    if (!value)
        return {};
    spellOutLongIntegers(*value);
    return std::move(*value);
}

bool parse(const std::string& text, engine::ValueMap& map) {
    bool ok = false;
    // A well-formed list or number leaves the map untouched, yet the result is true.
    if (const Value value = parse(text, &ok); value.isMap())
        map = value.asMap();
    return ok;
}

} // namespace social::utils::JsonUtils
