// What the fuzz targets share: the input cut into a selector and a text, and a game folder of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

struct Input {
    std::uint8_t selector = 0;
    std::string_view text;
};

// The first byte picks which reader a target feeds; the rest is what arrives from outside.
inline Input split(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return {};
    }
    return {data[0], std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)};
}

// Points the game's files at a fresh folder and the baked pack beside the program, once per process.
void useGameFolders();

} // namespace fuzz
