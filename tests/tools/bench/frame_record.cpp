/*
 * Defines SDL functions of its own that take the place of the library's in this process: they copy
 * geometry calls while recording is on, time presents and texture work, and pass the call on to
 * the real function. Copied calls gather as batches in a frame that stopRecording hands over and
 * Replayer draws again. The replayer sends its geometry straight to the real function, so it is
 * not copied, while its presents and textures go through the timed functions and add to the same
 * totals. The state shared here is plain globals without locks, so these calls belong on one
 * thread.
 */
#include "frame_record.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <utility>

namespace bench {
namespace {

bool recording = false;
// Set by record alone, so it stays null until a geometry call has been copied, and it outlives
// stopRecording.
SDL_Renderer* lastRenderer = nullptr;
RecordedFrame recorded;
// Numbers by texture and size, so that a texture freed and another made at its address count apart.
std::map<std::tuple<SDL_Texture*, int, int>, int> textureNumbers;

SdlSpent spent;

using Geometry = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
using Present = void (*)(SDL_Renderer*);
using Update = int (*)(SDL_Texture*, const SDL_Rect*, const void*, int);
using Create = SDL_Texture* (*)(SDL_Renderer*, Uint32, int, int, int);

// RTLD_NEXT looks in the libraries loaded after this code, and so finds SDL's function and not the
// one of the same name defined below, which would call itself without end. The static keeps the
// answer, so the lookup runs once.
Geometry sdlGeometry() {
    static const auto real = reinterpret_cast<Geometry>(dlsym(RTLD_NEXT, "SDL_RenderGeometry"));
    return real;
}
Present sdlPresent() {
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    return real;
}
Create sdlCreate() {
    static const auto real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "SDL_CreateTexture"));
    return real;
}
Update sdlUpdate() {
    static const auto real = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateTexture"));
    return real;
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void record(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
            const int* indices, int indexCount) {
    lastRenderer = renderer;
    RecordedBatch batch;
    if (texture != nullptr) {
        SDL_QueryTexture(texture, nullptr, nullptr, &batch.width, &batch.height);
        SDL_GetTextureBlendMode(texture, &batch.blend);
        const auto key = std::make_tuple(texture, batch.width, batch.height);
        // The map's size is read before the insertion, so the first texture gets 0 and the next 1;
        // a known key keeps its number. The map is not emptied between recordings, so a number
        // means the same texture in all recorded frames and a Replayer can reuse what it made.
        batch.texture =
            textureNumbers.try_emplace(key, static_cast<int>(textureNumbers.size())).first->second;
    } else {
        // SDL blends untextured geometry by the renderer's draw blend mode, so that is the one to
        // keep.
        SDL_GetRenderDrawBlendMode(renderer, &batch.blend);
    }
    batch.clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer, &batch.clip);
    // The arrays belong to the caller, who may reuse them once the call returns, so their contents
    // are copied.
    batch.vertices.assign(vertices, vertices + vertexCount);
    // Without indices the vertices are drawn in order. The list then stays empty, which draw turns
    // back into a null pointer.
    if (indices != nullptr) {
        batch.indices.assign(indices, indices + indexCount);
    }
    recorded.push_back(std::move(batch));
}

} // namespace

void startRecording() {
    recorded.clear();
    recording = true;
}

RecordedFrame stopRecording() {
    recording = false;
    return std::exchange(recorded, {});
}

SDL_Renderer* recordedRenderer() {
    return lastRenderer;
}

SdlSpent takeSdlSpent() {
    return std::exchange(spent, {});
}

// Destroying an SDL renderer frees its textures too, so a Replayer has to go before the renderer
// it was given.
Replayer::~Replayer() {
    for (const auto& [number, texture] : m_textures) {
        SDL_DestroyTexture(texture);
    }
}

SDL_Texture* Replayer::texture(const RecordedBatch& batch) {
    if (batch.texture < 0) {
        return nullptr;
    }
    if (const auto found = m_textures.find(batch.texture); found != m_textures.end()) {
        return found->second;
    }
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             batch.width, batch.height);
    // The game's pixels are not recorded, so one value fills the whole size. A pixel takes four
    // bytes: a texture of 64 by 32 needs 2048 values and a pitch of 256.
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(batch.width) * batch.height, 0xc83f2310);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), batch.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    m_textures[batch.texture] = texture;
    return texture;
}

void Replayer::prepare(const RecordedFrame& frame) {
    for (const RecordedBatch& batch : frame) {
        texture(batch);
    }
}

void Replayer::draw(const RecordedFrame& frame) {
    // The loop below takes the clip to be off at its start, so whatever the game left set is
    // undone first.
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    bool clipped = false;
    for (const RecordedBatch& batch : frame) {
        // The clip is touched when this batch or the one before has one. Batches with clip off,
        // on, on, off make three calls, the last of them to switch it off.
        if (batch.clipped || clipped) {
            SDL_RenderSetClipRect(m_renderer, batch.clipped ? &batch.clip : nullptr);
            clipped = batch.clipped;
        }
        SDL_Texture* shown = texture(batch);
        // Set per batch, because one texture may have been recorded with different blends.
        if (shown != nullptr) {
            SDL_SetTextureBlendMode(shown, batch.blend);
        } else {
            SDL_SetRenderDrawBlendMode(m_renderer, batch.blend);
        }
        // Calling SDL_RenderGeometry by name would land in the copying function below and record
        // the twin's own drawing.
        sdlGeometry()(m_renderer, shown, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                      batch.indices.empty() ? nullptr : batch.indices.data(),
                      static_cast<int>(batch.indices.size()));
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_RenderPresent(m_renderer);
}

} // namespace bench

// The game's drawing reaches SDL through here, so that the bench can copy a frame exactly as SDL gets it.
extern "C" int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                  int vertexCount, const int* indices, int indexCount) {
    if (bench::recording) {
        bench::record(renderer, texture, vertices, vertexCount, indices, indexCount);
    }
    return bench::sdlGeometry()(renderer, texture, vertices, vertexCount, indices, indexCount);
}

// Presents and the making and filling of textures, the game's and the twin's, are timed here.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    const auto start = std::chrono::steady_clock::now();
    bench::sdlPresent()(renderer);
    bench::spent.presentMilliseconds += bench::millisecondsSince(start);
}

// Making a texture counts with putting its pixels on the card: the renderer may make room for them then.
extern "C" SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int width,
                                          int height) {
    const auto start = std::chrono::steady_clock::now();
    SDL_Texture* made = bench::sdlCreate()(renderer, format, access, width, height);
    bench::spent.uploadMilliseconds += bench::millisecondsSince(start);
    return made;
}

extern "C" int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    const auto start = std::chrono::steady_clock::now();
    const int updated = bench::sdlUpdate()(texture, rect, pixels, pitch);
    bench::spent.uploadMilliseconds += bench::millisecondsSince(start);
    int height = 0;
    if (rect != nullptr) {
        height = rect->h;
    } else {
        // A null rectangle means the whole texture, whose height has to be asked for. This comes
        // after the timing, so it adds nothing to the upload time.
        SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &height);
    }
    ++bench::spent.uploads;
    // Counted from the caller's rows, padding included: a pitch of 1024 over 256 rows is 0.25 MB.
    bench::spent.uploadedMegabytes += static_cast<double>(pitch) * height / (1024 * 1024);
    return updated;
}
