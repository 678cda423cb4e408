// The texture behind the opaque engine::Texture: pixels on the graphics card, made by the runtime's renderer.
#pragma once

#include <future>
#include <string>
#include <utility>

#include "engine/texture.h"

namespace engine {

// What reading a picture gave: its pixels, or why there are none.
struct DecodedImage {
    Image image;
    std::string problem;
};

class Texture {
public:
    virtual ~Texture() = default;
    // Pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Pixels to a design unit.
    float density() const { return m_density; }
    Size designSize() const { return {m_width / m_density, m_height / m_density}; }
    // The pixels it was made from, straight alpha, top row first. A picture still being read is waited for;
    // one that turned out unreadable is reported then and has no pixels. A picture read from a file whose
    // pixels were let go is read again.
    const Image& image() const;
    // Lets go of the pixels of a picture read from a file, once they are on the graphics card: the file still
    // has them, and keeping a second copy of every picture shown would double what pictures cost. Pixels
    // made in memory, which nothing could give back, are kept.
    void releasePixels() const;
    // Whether the pixels came from a file, which can give them again.
    bool fromFile() const { return !m_source.empty(); }
    // Whether a canvas has drawn it.
    bool drawn() const { return m_drawn; }
    void markDrawn() const { m_drawn = true; }
    // For pixels made in memory that grow while shown, as the pages of a font's letters do: the rows from
    // `top` up to `bottom` are about to be written, and go to the graphics card with the next draw.
    Image& changePixels(int top, int bottom);

protected:
    // The rows changed since the last call, or an empty range when none.
    std::pair<int, int> takeChangedRows() const { return std::exchange(m_changedRows, {}); }

    // Pixels made in memory, or read from the file named.
    explicit Texture(Image image, std::string source = {})
        : m_width(image.width),
          m_height(image.height),
          m_density(image.density),
          m_image(std::move(image)),
          m_source(std::move(source)) {}
    // A picture whose size is known from its file's header while a worker reads its pixels.
    Texture(int width, int height, float density, std::future<DecodedImage> pixels, std::string source)
        : m_width(width),
          m_height(height),
          m_density(density),
          m_pending(std::move(pixels)),
          m_source(std::move(source)) {}

private:
    int m_width;
    int m_height;
    float m_density;
    mutable Image m_image;
    mutable std::future<DecodedImage> m_pending;
    // The file the pixels came from; empty for pixels made in memory.
    std::string m_source;
    mutable bool m_released = false;
    mutable bool m_drawn = false;
    mutable std::pair<int, int> m_changedRows;
};

namespace textures {

// Makes a texture of pixels in memory, as fonts do for their glyphs. Never cached.
TexturePtr fromImage(Image image);
// Called as a scene goes, once nothing of it is left: lets go of the cached pictures read from files that
// nothing holds and that have not been asked for since the scene before went, so that those of the scenes
// gone leave the graphics card. What was asked for meanwhile, such as pictures for the incoming scene, stays
// for it; a picture read ahead stays until it has been shown, however many scenes that takes; pictures made
// in memory stay, since no file could give them again.
void releaseUnused();

} // namespace textures
} // namespace engine
