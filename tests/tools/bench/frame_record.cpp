#include "frame_record.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace bench {
namespace {

bool recording = false;
RecordedFrame recorded;
// Numbers by texture and size, so that a texture freed and another made at its address count apart.
std::map<std::tuple<SDL_Texture*, int, int>, int> textureNumbers;

using Geometry = int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);

Geometry sdlGeometry() {
    static const auto real = reinterpret_cast<Geometry>(dlsym(RTLD_NEXT, "SDL_RenderGeometry"));
    return real;
}

void record(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
            const int* indices, int indexCount) {
    RecordedBatch batch;
    if (texture != nullptr) {
        SDL_QueryTexture(texture, nullptr, nullptr, &batch.width, &batch.height);
        SDL_GetTextureBlendMode(texture, &batch.blend);
        const auto key = std::make_tuple(texture, batch.width, batch.height);
        batch.texture =
            textureNumbers.try_emplace(key, static_cast<int>(textureNumbers.size())).first->second;
    } else {
        SDL_GetRenderDrawBlendMode(renderer, &batch.blend);
    }
    batch.clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer, &batch.clip);
    batch.vertices.assign(vertices, vertices + vertexCount);
    if (indices != nullptr) {
        batch.indices.assign(indices, indices + indexCount);
    }
    recorded.push_back(std::move(batch));
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

template <typename T>
void put(std::FILE* file, const T& value) {
    std::fwrite(&value, sizeof value, 1, file);
}
template <typename T>
void putAll(std::FILE* file, const std::vector<T>& values) {
    put(file, values.size());
    std::fwrite(values.data(), sizeof(T), values.size(), file);
}
template <typename T>
bool get(std::FILE* file, T& value) {
    return std::fread(&value, sizeof value, 1, file) == 1;
}
template <typename T>
bool getAll(std::FILE* file, std::vector<T>& values) {
    std::size_t size = 0;
    constexpr std::size_t kMostItems = 1 << 24;
    if (!get(file, size) || size > kMostItems) {
        return false;
    }
    values.resize(size);
    return std::fread(values.data(), sizeof(T), size, file) == size;
}

std::vector<RecordedFrame> loadFrames(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    std::vector<RecordedFrame> frames;
    std::size_t frameCount = 0;
    if (!file || !get(file.get(), frameCount)) {
        return {};
    }
    for (std::size_t f = 0; f < frameCount; ++f) {
        RecordedFrame frame;
        std::size_t batchCount = 0;
        if (!get(file.get(), batchCount)) {
            return {};
        }
        for (std::size_t b = 0; b < batchCount; ++b) {
            RecordedBatch batch;
            if (!get(file.get(), batch.texture) || !get(file.get(), batch.width) ||
                !get(file.get(), batch.height) || !get(file.get(), batch.blend) ||
                !get(file.get(), batch.clipped) || !get(file.get(), batch.clip) ||
                !getAll(file.get(), batch.vertices) || !getAll(file.get(), batch.indices)) {
                return {};
            }
            frame.push_back(std::move(batch));
        }
        frames.push_back(std::move(frame));
    }
    return frames;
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

bool saveFrames(const std::vector<RecordedFrame>& frames, const std::string& path) {
    const File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    put(file.get(), frames.size());
    for (const RecordedFrame& frame : frames) {
        put(file.get(), frame.size());
        for (const RecordedBatch& batch : frame) {
            put(file.get(), batch.texture);
            put(file.get(), batch.width);
            put(file.get(), batch.height);
            put(file.get(), batch.blend);
            put(file.get(), batch.clipped);
            put(file.get(), batch.clip);
            putAll(file.get(), batch.vertices);
            putAll(file.get(), batch.indices);
        }
    }
    return std::ferror(file.get()) == 0;
}

std::vector<double> replayFrames(const std::string& path, int draws) {
    const std::vector<RecordedFrame> frames = loadFrames(path);
    if (frames.empty()) {
        return {};
    }
    // Made as the game makes its window and renderer, textures drawn with the same filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    std::map<int, SDL_Texture*> textures;
    for (const RecordedFrame& frame : frames) {
        for (const RecordedBatch& batch : frame) {
            if (batch.texture < 0 || textures.contains(batch.texture)) {
                continue;
            }
            SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                                     SDL_TEXTUREACCESS_STATIC, batch.width, batch.height);
            const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(batch.width) * batch.height,
                                                    0xc83f2310);
            SDL_UpdateTexture(texture, nullptr, pixels.data(), batch.width * 4);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            textures[batch.texture] = texture;
        }
    }
    std::vector<double> times;
    for (int draw = 0; draw < draws; ++draw) {
        const RecordedFrame& frame = frames[static_cast<std::size_t>(draw) % frames.size()];
        const auto start = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        bool clipped = false;
        for (const RecordedBatch& batch : frame) {
            if (batch.clipped || clipped) {
                SDL_RenderSetClipRect(renderer, batch.clipped ? &batch.clip : nullptr);
                clipped = batch.clipped;
            }
            SDL_Texture* texture = batch.texture < 0 ? nullptr : textures[batch.texture];
            if (texture != nullptr) {
                SDL_SetTextureBlendMode(texture, batch.blend);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, batch.blend);
            }
            sdlGeometry()(renderer, texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                          batch.indices.empty() ? nullptr : batch.indices.data(),
                          static_cast<int>(batch.indices.size()));
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    for (const auto& [number, texture] : textures) {
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return times;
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
