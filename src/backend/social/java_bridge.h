// What the social package's Java calls share: the forms of their arguments, and the wait for their answers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/value.h"

namespace social::jni {

namespace Helper {
engine::ValueList stringList2jStringArray(const std::vector<std::string>& texts);
std::vector<std::string> jStringArray2StringList(const char* const* texts, int count);
std::vector<std::string> valueVector2StringList(const engine::ValueList& values);
// A bundle holds texts, arrays of texts and bundles.
engine::ValueMap valueMap2jBundle(const engine::ValueMap& map);
std::string jString2String(const char* text);
} // namespace Helper

// The callbacks that wait for the Java side, under codes that count up from 1.
template <class Callback>
class PendingCalls {
public:
    std::int64_t add(Callback callback) {
        ++m_lastCode;
        if (callback)
            m_callbacks[m_lastCode] = std::move(callback);
        return m_lastCode;
    }

    // Each code is answered once; an unknown one is ignored.
    template <class... Arguments>
    void complete(std::int64_t code, const Arguments&... arguments) {
        if (const auto entry = m_callbacks.extract(code))
            entry.mapped()(arguments...);
    }

private:
    std::int64_t m_lastCode = 0;
    std::map<std::int64_t, Callback> m_callbacks;
};

} // namespace social::jni
