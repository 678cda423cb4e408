#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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

// Safe on any thread: it reports nothing, but says what went wrong.
DecodedImage decode(const std::string& path) {
    DecodedImage decoded;
    // SDL_image tells the format by content, so a picture that keeps transparency under a .jpg name loads
    // too.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> loaded(IMG_Load(path.c_str()));
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
    if (loaded) {
        surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        decoded.problem = "unreadable picture: " + path + " (" + IMG_GetError() + ")";
        return decoded;
    }
    Image& image = decoded.image;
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
    return decoded;
}

Image read(std::string_view file, bool report) {
    const std::string path = files::resolve(file);
    if (path.empty()) {
        if (report) {
            reportProblem("missing picture: " + std::string(file));
        }
        return {};
    }
    DecodedImage decoded = decode(path);
    if (!decoded.problem.empty() && report) {
        reportProblem(decoded.problem);
    }
    return std::move(decoded.image);
}

// The size that a PNG file's header gives, without reading its pixels; nothing for any other file.
std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr std::size_t kHeaderEnd = 24; // signature, chunk length and type, width, height
    constexpr int kMostSide = 1 << 14;
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, kHeaderEnd> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), header.begin()) ||
        std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const auto bigEndian = [&header](std::size_t at) {
        return static_cast<std::uint32_t>(header[at]) << 24 |
               static_cast<std::uint32_t>(header[at + 1]) << 16 |
               static_cast<std::uint32_t>(header[at + 2]) << 8 | static_cast<std::uint32_t>(header[at + 3]);
    };
    const std::uint32_t width = bigEndian(16);
    const std::uint32_t height = bigEndian(20);
    if (width == 0 || height == 0 || width > kMostSide || height > kMostSide) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

// A few threads that read pictures while the main thread goes on. Never destroyed, like the queue of posted
// tasks: a picture may still be on its way when the program ends.
class Readers {
public:
    static Readers& instance() {
        static Readers& readers = *new Readers;
        return readers;
    }

    std::future<DecodedImage> read(std::string path) {
        std::packaged_task<DecodedImage()> task([path = std::move(path)] { return decode(path); });
        std::future<DecodedImage> result = task.get_future();
        {
            const std::lock_guard guard(m_lock);
            m_tasks.push_back(std::move(task));
        }
        m_ready.notify_one();
        return result;
    }

private:
    static constexpr unsigned kMostThreads = 4;

    Readers() {
        // Set up once here, so that the workers only read what the libraries keep: SDL works out the
        // processor's features on first use, without a lock, and threads that race there can lose some of
        // them for good (with SSE2 lost, no sound can be converted).
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        SDL_HasSSE2();
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
        for (unsigned i = 0; i < threads; ++i) {
            std::thread([this] { work(); }).detach();
        }
    }

    void work() {
        for (;;) {
            std::packaged_task<DecodedImage()> task;
            {
                std::unique_lock guard(m_lock);
                m_ready.wait(guard, [this] { return !m_tasks.empty(); });
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_ready;
    std::deque<std::packaged_task<DecodedImage()>> m_tasks;
};

// Textures by resolved path; a replacement for a file that no search path has is kept under its name. Each
// remembers the scene in which it was last asked for, and whether it was read ahead (see releaseUnused).
struct Cached {
    TexturePtr texture;
    unsigned askedInScene = 0;
    bool readAhead = false;
};
std::unordered_map<std::string, Cached>& cache() {
    static std::unordered_map<std::string, Cached> textures;
    return textures;
}
// Counts the scenes that have gone.
unsigned sceneCount = 0;

std::string keyOf(std::string_view file) {
    std::string path = files::resolve(file);
    return path.empty() ? std::string(file) : path;
}

TexturePtr remember(const std::string& key, TexturePtr texture) {
    cache()[key] = {texture, sceneCount};
    return texture;
}

TexturePtr loadCached(std::string_view file, bool report) {
    const std::string key = keyOf(file);
    if (auto found = cache().find(key); found != cache().end()) {
        found->second.askedInScene = sceneCount;
        return found->second.texture;
    }
    // A baked PNG is read on a worker, its size known at once from the header; it is waited for at its first
    // draw. Anything else, and a picture named from outside, is read now.
    const std::string path = files::resolve(file);
    if (report && !path.empty() && densityOf(path) == kBakedDensity) {
        if (const auto size = pngSize(path)) {
            return remember(key, std::make_shared<sdl::SdlTexture>(size->first, size->second, kBakedDensity,
                                                                   Readers::instance().read(path), path));
        }
    }
    Image image = read(file, report);
    if (image.empty()) {
        return nullptr;
    }
    return remember(key, std::make_shared<sdl::SdlTexture>(std::move(image), path));
}

} // namespace

const Image& Texture::image() const {
    if (m_pending.valid()) {
        DecodedImage decoded = m_pending.get();
        if (!decoded.problem.empty()) {
            reportProblem(decoded.problem);
        } else if (decoded.image.width != m_width || decoded.image.height != m_height) {
            // The header promised another size than the pixels have: no pixels rather than a short read.
            reportProblem("unreadable picture: its header and pixels disagree on its size");
            decoded.image = {};
        }
        m_image = std::move(decoded.image);
    }
    if (m_released) {
        m_released = false;
        m_image = read(m_source, true);
        if (m_image.width != m_width || m_image.height != m_height) {
            m_image = {};
        }
    }
    return m_image;
}

void Texture::releasePixels() const {
    if (!m_source.empty() && !m_image.empty()) {
        m_image = {};
        m_released = true;
    }
}

Image& Texture::changePixels(int top, int bottom) {
    if (top < bottom) {
        m_changedRows =
            m_changedRows.first < m_changedRows.second
                ? std::pair{std::min(top, m_changedRows.first), std::max(bottom, m_changedRows.second)}
                : std::pair{top, bottom};
    }
    return m_image;
}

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
        cache()[keyOf(file)].readAhead = true;
        static_cast<const sdl::SdlTexture&>(*texture).handle();
    }
}

void replace(std::string_view file, const Image& image) {
    if (image.empty()) {
        remove(file);
        return;
    }
    remember(keyOf(file), std::make_shared<sdl::SdlTexture>(image));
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

void releaseUnused() {
    std::erase_if(cache(), [](const auto& entry) {
        const Cached& cached = entry.second;
        return cached.texture.use_count() == 1 && cached.texture->fromFile() &&
               cached.askedInScene != sceneCount && (!cached.readAhead || cached.texture->drawn());
    });
    ++sceneCount;
}

} // namespace textures
} // namespace engine
