// Colours written as text in the engine's own files: "#rrggbb" or "#rrggbbaa".
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/geometry.h"

namespace engine::detail {

inline std::optional<Color> parseHexColor(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint8_t parts[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        if (error != std::errc{} || end != first + 2) {
            return std::nullopt;
        }
        parts[i] = static_cast<std::uint8_t>(value);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

// The product of two colours, as a tint applies to a fill.
constexpr Color multiplied(Color a, Color b) {
    const auto times = [](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

} // namespace engine::detail
