#include "backend/social/string_utils.h"

#include <fmt/core.h>

namespace social::utils::StringUtils {

std::string toString(int value) {
    return std::to_string(value);
}

std::string toString(std::int64_t value) {
    return std::to_string(value);
}

std::string toString(float value) {
    return fmt::format("{:.7f}", value);
}

std::string toString(double value) {
    return fmt::format("{:.16f}", value);
}

std::string toString(bool value) {
    return value ? "1" : "0";
}

} // namespace social::utils::StringUtils
