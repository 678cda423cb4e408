/*
 * Draws triangles through an SDL renderer and can save a painted picture as PNG or JPEG. SdlCanvas
 * gathers triangles until the texture or blend changes, then flush() sends them in one call.
 * SdlTexture makes its SDL texture on first use and again after setRenderer() has raised the
 * shared generation count. drawToFile() runs the same canvas on an offscreen target, reads the
 * pixels back and encodes them into memory through the Collector stream before writing the file.
 */
#include "sdl_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "engine/diagnostics.h"
#include "engine/files.h"

namespace engine::sdl {
namespace {

constexpr int kJpegQuality = 90;

SDL_Renderer* currentRenderer = nullptr;
// Changes with every renderer, so that a texture can tell that its handle died with an earlier one.
unsigned currentGeneration = 1;

SDL_BlendMode blendMode(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// An SDL stream that collects what is written into a string, so that the file can be written the safe way.
struct Collector {
    std::string bytes;
    std::size_t position = 0;
};

Sint64 collectorSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<Collector*>(stream->hidden.unknown.data1)->bytes.size());
}

// Any other whence counts from the start. Targets outside 0 to the size are refused and leave the
// position alone, so writes leave no gaps: with 100 bytes, -4 from the end gives 96, and +1 gives
// -1.
Sint64 collectorSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    auto& collector = *static_cast<Collector*>(stream->hidden.unknown.data1);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = static_cast<Sint64>(collector.position);
    } else if (whence == RW_SEEK_END) {
        base = static_cast<Sint64>(collector.bytes.size());
    }
    const Sint64 target = base + offset;
    if (target < 0 || target > static_cast<Sint64>(collector.bytes.size())) {
        return -1;
    }
    collector.position = static_cast<std::size_t>(target);
    return target;
}

std::size_t collectorRead(SDL_RWops*, void*, std::size_t, std::size_t) {
    return 0;
}

// Overwrites from the position and grows only for the rest: 4 bytes at position 8 of 10 make 12.
// The string cannot write short, so the full count is returned.
std::size_t collectorWrite(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& collector = *static_cast<Collector*>(stream->hidden.unknown.data1);
    const std::size_t length = size * count;
    if (collector.position + length > collector.bytes.size()) {
        collector.bytes.resize(collector.position + length);
    }
    std::copy_n(static_cast<const char*>(data), length, collector.bytes.begin() + collector.position);
    collector.position += length;
    return count;
}

// Frees the stream alone; the Collector belongs to the caller, who reads its bytes after closing.
int collectorClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

SDL_RWops* openCollector(Collector& collector) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    stream->size = collectorSize;
    stream->seek = collectorSeek;
    stream->read = collectorRead;
    stream->write = collectorWrite;
    stream->close = collectorClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &collector;
    return stream;
}

struct TargetDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

} // namespace

// Counts up for a null renderer too, so textures drop their old handles at the next handle() call.
void setRenderer(SDL_Renderer* renderer) {
    currentRenderer = renderer;
    ++currentGeneration;
}

SDL_Renderer* renderer() {
    return currentRenderer;
}

SdlTexture::~SdlTexture() {
    // A handle of an earlier renderer went with it.
    if (m_handle != nullptr && m_generation == currentGeneration) {
        SDL_DestroyTexture(m_handle);
    }
}

SDL_Texture* SdlTexture::handle() const {
    if (m_generation == currentGeneration) {
        // Only the changed rows go up, from top up to but not including bottom. The pixel pointer
        // advances by whole pixels, while the pitch is in bytes, 4 to a pixel.
        if (const auto [top, bottom] = takeChangedRows(); m_handle != nullptr && top < bottom) {
            const SDL_Rect rows{0, top, width(), bottom - top};
            SDL_UpdateTexture(m_handle, &rows,
                              image().pixels.data() + static_cast<std::size_t>(top) * width(), width() * 4);
        }
        return m_handle;
    }
    m_handle = nullptr;
    // Set before anything can fail, so a texture that cannot be made is tried and reported once
    // per renderer instead of at every draw; until then handle() stays null.
    m_generation = currentGeneration;
    if (currentRenderer == nullptr || image().empty() || width() <= 0 || height() <= 0) {
        return nullptr;
    }
    m_handle = SDL_CreateTexture(currentRenderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width(),
                                 height());
    if (m_handle == nullptr) {
        reportProblem("cannot make a texture of " + std::to_string(width()) + "x" + std::to_string(height()) +
                      " pixels: " + SDL_GetError());
        return nullptr;
    }
    // The full upload below covers any changed rows, so they are taken here and dropped.
    takeChangedRows();
    SDL_UpdateTexture(m_handle, nullptr, image().pixels.data(), width() * 4);
    SDL_SetTextureScaleMode(m_handle, SDL_ScaleModeLinear);
    releasePixels();
    return m_handle;
}

void SdlCanvas::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices, Blend blend) {
    SDL_Texture* handle = nullptr;
    if (texture != nullptr) {
        // Every texture given to this canvas must be an SdlTexture, as the cast is unchecked.
        handle = static_cast<const SdlTexture*>(texture)->handle();
        if (handle == nullptr) {
            return;
        }
        texture->markDrawn();
    }
    const auto count = static_cast<int>(vertices.size());
    // One bad index drops the whole call: once shifted into the shared batch, it could point at
    // another call's vertices or past the end.
    if (std::any_of(indices.begin(), indices.end(),
                    [count](int index) { return index < 0 || index >= count; })) {
        return;
    }
    std::span<const Vertex> shownVertices = vertices;
    // Leaves out an incomplete last triangle: 8 indices become 6.
    std::span<const int> shownIndices = indices.first(indices.size() - indices.size() % 3);
    if (isClipping()) {
        m_clipVertices.assign(vertices.begin(), vertices.end());
        m_clipIndices.assign(shownIndices.begin(), shownIndices.end());
        clip(m_clipVertices, m_clipIndices);
        shownVertices = m_clipVertices;
        shownIndices = m_clipIndices;
    }
    if (shownIndices.empty()) {
        return;
    }
    // The flush comes first because it draws with the old m_batchTexture and m_batchBlend. Calls
    // that were clipped away entirely have returned by now and do not split a batch.
    if (handle != m_batchTexture || blend != m_batchBlend) {
        flush();
        m_batchTexture = handle;
        m_batchBlend = blend;
    }
    // Indices count from this call's own first vertex; after a quad of 4 vertices, 0, 1, 2 become
    // 4, 5, 6.
    const auto first = static_cast<int>(m_vertices.size());
    for (const Vertex& vertex : shownVertices) {
        const Vec2 pixel = m_fit.toPixels(vertex.position);
        m_vertices.push_back({{pixel.x, pixel.y},
                              {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                              {vertex.uv.x, vertex.uv.y}});
    }
    for (int index : shownIndices) {
        m_indices.push_back(first + index);
    }
}

void SdlCanvas::flush() {
    if (m_indices.empty()) {
        m_vertices.clear();
        return;
    }
    if (m_batchTexture != nullptr) {
        SDL_SetTextureBlendMode(m_batchTexture, blendMode(m_batchBlend));
    } else {
        // Without a texture, SDL_RenderGeometry blends by the renderer's draw mode.
        SDL_SetRenderDrawBlendMode(m_renderer, blendMode(m_batchBlend));
    }
    SDL_RenderGeometry(m_renderer, m_batchTexture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
    ++m_batchesSent;
    // Counts indices, so a quad of 4 vertices and 6 indices adds 6.
    m_verticesSent += static_cast<int>(m_indices.size());
    m_vertices.clear();
    m_indices.clear();
}

ImageFormat formatFor(const std::string& path) {
    std::string lower = path;
    // std::tolower needs an unsigned char value; a negative char would be undefined behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto endsWith = [&lower](std::string_view suffix) { return lower.ends_with(suffix); };
    return endsWith(".jpg") || endsWith(".jpeg") ? ImageFormat::Jpeg : ImageFormat::Png;
}

bool drawToFile(SDL_Renderer* renderer, Size design, Rect shown, const std::function<void(Canvas&)>& paint,
                const std::string& path) {
    if (renderer == nullptr) {
        reportProblem("no renderer to draw " + path + " with");
        return false;
    }
    const int width = std::max(1, static_cast<int>(std::lround(shown.size.width)));
    const int height = std::max(1, static_cast<int>(std::lround(shown.size.height)));
    std::unique_ptr<SDL_Texture, TargetDeleter> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target) {
        reportProblem("cannot make an offscreen picture for " + path + ": " + SDL_GetError());
        return false;
    }
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target.get());
    SDL_RenderSetClipRect(renderer, nullptr);
    // A new target's contents are undefined, so it starts as opaque black.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    {
        // One pixel a unit, the picture's top left at the shown area's.
        view::Fit fit;
        fit.scale = 1;
        fit.design = design;
        fit.visible = shown;
        fit.left = -shown.origin.x;
        // For a design 600 high and a shown area from y 50 to 150, top is 150 - 600 = -450: the
        // area's upper edge lies 450 below the design's top and lands on row 0.
        fit.top = shown.maxY() - design.height;
        fit.frame = {static_cast<float>(width), static_cast<float>(height)};
        // Its destructor flushes the last batch, so the block must end before the pixels are read
        // and while the offscreen target is still set.
        SdlCanvas canvas(renderer, fit);
        paint(canvas);
    }
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888));
    const bool read = surface && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888,
                                                      surface->pixels, surface->pitch) == 0;
    // Restored before the result is checked, so a failed read also leaves the renderer on its
    // earlier target.
    SDL_SetRenderTarget(renderer, previous);
    if (!read) {
        reportProblem("cannot read the pixels drawn for " + path + ": " + SDL_GetError());
        return false;
    }
    Collector collector;
    SDL_RWops* stream = openCollector(collector);
    if (stream == nullptr) {
        return false;
    }
    // The argument 1 has SDL_image close the stream, which frees it; only the collector may be
    // used afterwards.
    const int saved = formatFor(path) == ImageFormat::Jpeg
                          ? IMG_SaveJPG_RW(surface.get(), stream, 1, kJpegQuality)
                          : IMG_SavePNG_RW(surface.get(), stream, 1);
    if (saved != 0 || collector.bytes.empty()) {
        reportProblem("cannot encode " + path + ": " + IMG_GetError());
        return false;
    }
    // Reached only with a complete encoding, so a failure above leaves a file already at the path
    // untouched.
    return files::write(path, collector.bytes);
}

} // namespace engine::sdl
