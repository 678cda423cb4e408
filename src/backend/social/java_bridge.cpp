/*
 * Turns engine values into the forms that Java arguments take, and Java texts back into strings,
 * with a null text becoming an empty one.
 */
#include "backend/social/java_bridge.h"

namespace social::jni::Helper {

engine::ValueList stringList2jStringArray(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

// The array must hold at least count entries. Null entries are kept as empty texts, so positions
// do not shift.
std::vector<std::string> jStringArray2StringList(const char* const* texts, int count) {
    std::vector<std::string> list;
    for (int index = 0; index < count; ++index)
        list.push_back(jString2String(texts[index]));
    return list;
}

std::vector<std::string> valueVector2StringList(const engine::ValueList& values) {
    std::vector<std::string> list;
    for (const engine::Value& value : values)
        list.push_back(value.asString());
    return list;
}

// Nested maps are converted by recursion and everything else ends as text: {"score": 120} becomes
// {"score": "120"}. List elements are turned into text one by one.
engine::ValueMap valueMap2jBundle(const engine::ValueMap& map) {
    engine::ValueMap bundle;
    for (const auto& [key, value] : map) {
        if (value.isList())
            bundle[key] = stringList2jStringArray(valueVector2StringList(value.asList()));
        else if (value.isMap())
            bundle[key] = valueMap2jBundle(value.asMap());
        else
            bundle[key] = value.asString();
    }
    return bundle;
}

std::string jString2String(const char* text) {
    return text ? text : "";
}

} // namespace social::jni::Helper
