// Drawing with SDL: the renderer that textures upload to, the texture that lives on it, and the canvas that
// turns design units into window pixels and hands SDL_RenderGeometry one batch per texture and blend.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "texture_internal.h"
#include "view_fit.h"

namespace engine::sdl {

// The renderer of the running window; null while there is none. Textures made before it exists upload at
// their first draw; a texture of an earlier renderer uploads again to the new one.
void setRenderer(SDL_Renderer* renderer);
SDL_Renderer* renderer();

class SdlTexture : public Texture {
public:
    explicit SdlTexture(Image image, std::string source = {})
        : Texture(std::move(image), std::move(source)) {}
    SdlTexture(int width, int height, float density, std::future<DecodedImage> pixels, std::string source)
        : Texture(width, height, density, std::move(pixels), std::move(source)) {}
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    // On the present renderer; null without one, or for a picture with no pixels.
    SDL_Texture* handle() const;

private:
    mutable SDL_Texture* m_handle = nullptr;
    mutable unsigned m_generation = 0;
};

class SdlCanvas : public Canvas {
public:
    SdlCanvas(SDL_Renderer* renderer, const view::Fit& fit) : m_renderer(renderer), m_fit(fit) {}
    ~SdlCanvas() override { flush(); }
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       Blend blend = Blend::Normal) override;
    // Sends what is batched to the renderer.
    void flush();
    int batchesSent() const { return m_batchesSent; }
    int verticesSent() const { return m_verticesSent; }

private:
    SDL_Renderer* m_renderer;
    view::Fit m_fit;
    SDL_Texture* m_batchTexture = nullptr;
    Blend m_batchBlend = Blend::Normal;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Vertex> m_clipVertices;
    std::vector<int> m_clipIndices;
    int m_batchesSent = 0;
    int m_verticesSent = 0;
};

enum class ImageFormat { Png, Jpeg };
// PNG unless the path ends in .jpg or .jpeg, in any case.
ImageFormat formatFor(const std::string& path);

// Paints the shown part of the design, one pixel to a unit, into an offscreen picture and writes it as a file
// the safe way.
bool drawToFile(SDL_Renderer* renderer, Size design, Rect shown, const std::function<void(Canvas&)>& paint,
                const std::string& path);

} // namespace engine::sdl
