// Pictures in memory, the textures made of them, and the cache of textures by resolved path.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct Image {
    int width = 0;
    int height = 0;
    float density = 1; // pixels to a design unit
    // Top row first; straight alpha; red in the low byte and alpha in the high one.
    std::vector<std::uint32_t> pixels;

    // Empty, and reported, when the file cannot be read.
    static Image load(std::string_view file);
    bool empty() const { return pixels.empty(); }
};

namespace textures {

// Null, and reported, when the file is missing or is no picture.
TexturePtr load(std::string_view file);
// The same without the report, for pictures named from outside.
TexturePtr tryLoad(std::string_view file);
// Loads the picture into the cache and, when there is a window, onto the graphics card, so that its first
// showing decodes and uploads nothing. A picture already in the cache is left as it is.
void preload(std::string_view file);
// Sprites and armatures made from now on show the image in place of the file, until it is removed.
void replace(std::string_view file, const Image& image);
// Those who hold the texture keep it.
void remove(std::string_view file);
// In design units.
Size sizeOf(const TexturePtr& texture);

} // namespace textures
} // namespace engine
