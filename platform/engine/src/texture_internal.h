// The texture behind the opaque engine::Texture: pixels on the graphics card, made by the runtime's renderer.
#pragma once

#include "engine/texture.h"

namespace engine {

class Texture {
public:
    virtual ~Texture() = default;
    // Pixels.
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Pixels to a design unit.
    float density() const { return m_density; }
    Size designSize() const { return {m_width / m_density, m_height / m_density}; }
    // The pixels it was made from, straight alpha, top row first.
    const Image& image() const { return m_image; }

protected:
    Texture(Image image)
        : m_width(image.width), m_height(image.height), m_density(image.density), m_image(std::move(image)) {}

private:
    int m_width;
    int m_height;
    float m_density;
    Image m_image;
};

namespace textures {

// Makes a texture of pixels in memory, as fonts do for their glyphs. Never cached.
TexturePtr fromImage(Image image);

} // namespace textures
} // namespace engine
