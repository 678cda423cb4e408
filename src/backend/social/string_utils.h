// The text forms of numbers in the social package's stores, and its joining and splitting.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/text.h"

namespace social::utils::StringUtils {

std::string toString(int value);
std::string toString(std::int64_t value);
std::string toString(float value);  // 7 decimals
std::string toString(double value); // 16 decimals
std::string toString(bool value);   // "1" or "0"

using UtilHelper::join;
inline std::vector<std::string> split(std::string_view text, std::string_view separator) {
    return UtilHelper::splitAll(text, separator);
}

} // namespace social::utils::StringUtils
