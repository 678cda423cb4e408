#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/diagnostics.h"
#include "engine/files.h"
#include "sdl_canvas.h"

namespace engine {
namespace {

// Baked pictures have two pixels to a design unit; they live in the pack's resolution folder. Pictures from
// elsewhere, such as downloaded photos, count one.
constexpr float kBakedDensity = 2;
constexpr float kOutsideDensity = 1;
constexpr std::string_view kBakedFolder = "/640_960/";

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

float densityOf(const std::string& path) {
    return path.find(kBakedFolder) != std::string::npos ? kBakedDensity : kOutsideDensity;
}

Image read(std::string_view file, bool report) {
    const std::string path = files::resolve(file);
    if (path.empty()) {
        if (report) {
            reportProblem("missing picture: " + std::string(file));
        }
        return {};
    }
    // SDL_image tells the format by content, so a picture that keeps transparency under a .jpg name loads
    // too.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> loaded(IMG_Load(path.c_str()));
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    if (loaded) {
        surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (report) {
            reportProblem("unreadable picture: " + path + " (" + IMG_GetError() + ")");
        }
        return {};
    }
    Image image;
    image.width = surface->w;
    image.height = surface->h;
    image.density = densityOf(path);
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    const auto* bytes = static_cast<const unsigned char*>(surface->pixels);
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(
            image.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width),
            bytes + static_cast<std::ptrdiff_t>(row) * surface->pitch,
            static_cast<std::size_t>(image.width) * sizeof(std::uint32_t));
    }
    return image;
}

// Textures by resolved path; a replacement for a file that no search path has is kept under its name.
std::unordered_map<std::string, TexturePtr>& cache() {
    static std::unordered_map<std::string, TexturePtr> textures;
    return textures;
}

std::string keyOf(std::string_view file) {
    std::string path = files::resolve(file);
    return path.empty() ? std::string(file) : path;
}

TexturePtr loadCached(std::string_view file, bool report) {
    const std::string key = keyOf(file);
    if (auto found = cache().find(key); found != cache().end()) {
        return found->second;
    }
    Image image = read(file, report);
    if (image.empty()) {
        return nullptr;
    }
    auto texture = std::make_shared<sdl::SdlTexture>(std::move(image));
    cache().emplace(key, texture);
    return texture;
}

} // namespace

Image Image::load(std::string_view file) {
    return read(file, true);
}

namespace textures {

TexturePtr load(std::string_view file) {
    return loadCached(file, true);
}

TexturePtr tryLoad(std::string_view file) {
    return loadCached(file, false);
}

void preload(std::string_view file) {
    if (const TexturePtr texture = loadCached(file, true)) {
        static_cast<const sdl::SdlTexture&>(*texture).handle();
    }
}

void replace(std::string_view file, const Image& image) {
    if (image.empty()) {
        remove(file);
        return;
    }
    cache()[keyOf(file)] = std::make_shared<sdl::SdlTexture>(image);
}

void remove(std::string_view file) {
    cache().erase(keyOf(file));
    cache().erase(std::string(file));
}

Size sizeOf(const TexturePtr& texture) {
    return texture ? texture->designSize() : Size{};
}

TexturePtr fromImage(Image image) {
    return std::make_shared<sdl::SdlTexture>(std::move(image));
}

} // namespace textures
} // namespace engine
