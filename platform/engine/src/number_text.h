// The shortest text that reads back as the same number, shared by the value and property-list writers.
#pragma once

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

template <typename Number>
std::string shortestText(Number number) {
    if (std::isnan(number)) {
        return "nan";
    }
    if (std::isinf(number)) {
        return number > 0 ? "inf" : "-inf";
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

} // namespace engine
