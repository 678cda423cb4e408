#include "engine/runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "audio_internal.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/label.h"
#include "frame.h"
#include "pending.h"
#include "sdl_canvas.h"
#include "view_fit.h"

namespace engine {
namespace {

// A window that would not fit is shrunk to this share of the screen's usable part.
constexpr float kScreenShare = 0.92f;
constexpr Size kPhoneWindow{640, 960};
// After a stall the loop drops the time it cannot catch up on, rather than running a burst of updates.
constexpr int kMostUpdatesPerFrame = 5;
// Driven steps tolerate this much rounding in the time they are given.
constexpr double kStepTolerance = 1e-6;
// A driven frame waits at most this long, in real time, for the requests and replies that are on their way.
constexpr double kSettleSeconds = 1.0;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif
#else
constexpr bool kLeakChecked = false;
#endif

// The offscreen driver draws with the graphics card and no display; the dummy one is the fallback. The
// graphics drivers keep allocations to the end of the process, which a leak check would count, so a
// leak-checked build draws in software from the start.
constexpr const char* kHeadlessDrivers[] = {kLeakChecked ? "dummy" : "offscreen", "dummy"};

// Pictures, their copies on the graphics card and the drawing's buffers are blocks of this size and more that
// come and go with scenes. The allocator would otherwise raise this bound as such blocks are freed, serve
// later ones from the heap, and keep the holes they leave, a hundred megabytes and more that stay resident.
// At a fixed bound every such block comes from the system and goes back to it as soon as it is freed.
constexpr int kLargeBlockBytes = 256 * 1024;

void giveLargeBlocksBack() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

volatile std::sig_atomic_t terminateSignalled = 0;

extern "C" void onTerminate(int) {
    terminateSignalled = 1;
}

std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

// The first size in points: the asked size, shrunk to fit the screen; 0 asks for the largest phone window.
Size firstWindowSize(Size asked) {
    const bool fitScreen = asked.width <= 0 || asked.height <= 0;
    Size size = fitScreen ? kPhoneWindow : asked;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const float room =
            std::min(usable.w * kScreenShare / size.width, usable.h * kScreenShare / size.height);
        if (fitScreen || room < 1) {
            size = {size.width * room, size.height * room};
        }
    }
    return {std::max(1.0f, std::round(size.width)), std::max(1.0f, std::round(size.height))};
}

} // namespace

struct Runtime::Parts {
    RuntimeOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    double pendingSeconds = 0;
    bool vsync = false;
    bool quit = false;
    bool background = false;
    long updates = 0;
    bool minimised = false;
    bool touching = false;

    void step() {
        if (options.headless) {
            // A fast clock must not outrun real sockets.
            pending::waitForSettled(kSettleSeconds);
        }
        clock::advance(kUpdateSeconds);
        if (++updates == 2) {
            // The first frame is on its way: what it did not need may start. The sound device opens on its
            // own thread, but not before: opening the mixer's library holds the dynamic linker's lock, which
            // every thread that the launch starts waits for.
            audio::beginOpening();
            if (Application* app = frame::application()) {
                app->applicationDidShowFirstFrame();
            }
        }
        frame::update(kUpdateSeconds);
    }

    void updateView() {
        int width = 0;
        int height = 0;
        if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
            SDL_GetWindowSize(window, &width, &height);
        }
        view::setWindowPixels({width, height});
    }

    // Window points, as mouse events give them, to design units.
    Vec2 toDesign(int x, int y) const {
        int pointsWide = 0;
        int pointsHigh = 0;
        SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
        const Size pixels = view::windowPixels();
        const float across = pointsWide > 0 ? pixels.width / static_cast<float>(pointsWide) : 1;
        const float up = pointsHigh > 0 ? pixels.height / static_cast<float>(pointsHigh) : 1;
        return view::current().toDesign({x * across, y * up});
    }

    Runtime::DrawCounts draw() {
        Runtime::DrawCounts counts;
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const view::Fit& fit = view::current();
        if (fit.letterboxed) {
            // Nothing is drawn on the bars.
            const SDL_Rect shown{static_cast<int>(std::lround(fit.left)),
                                 static_cast<int>(std::lround(fit.top)),
                                 static_cast<int>(std::lround(fit.frame.width)),
                                 static_cast<int>(std::lround(fit.frame.height))};
            SDL_RenderSetClipRect(renderer, &shown);
        }
        {
            sdl::SdlCanvas canvas(renderer, fit);
            frame::draw(canvas);
            canvas.flush();
            counts = {canvas.batchesSent(), canvas.verticesSent()};
        }
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
        return counts;
    }

    void enterBackground() {
        if (background) {
            return;
        }
        background = true;
        if (Application* app = frame::application()) {
            app->applicationDidEnterBackground();
        }
    }

    void enterForeground() {
        if (!background) {
            return;
        }
        background = false;
        if (Application* app = frame::application()) {
            app->applicationWillEnterForeground();
        }
    }

    // Closing saves as going to the background does, so that nothing of the player's is lost.
    void close() {
        if (quit) {
            return;
        }
        enterBackground();
        quit = true;
    }

    void touch(TouchPhase phase, Vec2 point) {
        if (phase == TouchPhase::Began) {
            if (touching) {
                frame::touch(TouchPhase::Cancelled, point);
            }
            touching = true;
        } else if (!touching) {
            return;
        } else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            touching = false;
        }
        frame::touch(phase, point);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: close(); break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: updateView(); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised = true;
                        enterBackground();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (minimised) {
                            minimised = false;
                            enterForeground();
                        }
                        break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    touch(TouchPhase::Began, toDesign(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (touching) {
                    touch(TouchPhase::Moved, toDesign(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    touch(TouchPhase::Ended, toDesign(event.button.x, event.button.y));
                }
                break;
            case SDL_KEYDOWN: key(event.key); break;
            case SDL_TEXTINPUT:
                if (TextField* field = TextField::opened()) {
                    field->insert(event.text.text);
                }
                break;
            default: break;
        }
    }

    void key(const SDL_KeyboardEvent& event) {
        switch (event.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_AC_BACK:
                if (event.repeat == 0) {
                    frame::backKey();
                }
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                if (TextField* field = TextField::opened(); field != nullptr && event.repeat == 0) {
                    field->close();
                }
                break;
            case SDLK_BACKSPACE:
                if (TextField* field = TextField::opened()) {
                    field->deleteBackward();
                }
                break;
            default: break;
        }
    }

    void processEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            handle(event);
        }
        // The game's own quit closes as the window does.
        if (terminateSignalled != 0 || frame::quitRequested()) {
            close();
        }
    }
};

Runtime::Runtime(RuntimeOptions options) : m_parts(std::make_unique<Parts>()) {
    Parts& parts = *m_parts;
    parts.options = std::move(options);
    if (!parts.options.assetRoot.empty()) {
        files::setAssetRoot(parts.options.assetRoot);
    }
    if (!parts.options.writableFolder.empty()) {
        files::setWritablePath(parts.options.writableFolder);
    }
    const bool headless = parts.options.headless;
    giveLargeBlocksBack();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kHeadlessDrivers[0]);
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, kHeadlessDrivers[1]);
            if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
                throw std::runtime_error(sdlError("cannot start the video driver"));
            }
        }
    } else if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(sdlError("cannot open a window"));
    }

    const Size size = headless ? parts.options.windowSize : firstWindowSize(parts.options.windowSize);
    const int width =
        std::max(1, static_cast<int>(headless && size.width <= 0 ? kPhoneWindow.width : size.width));
    const int height =
        std::max(1, static_cast<int>(headless && size.height <= 0 ? kPhoneWindow.height : size.height));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (headless) {
        flags |= SDL_WINDOW_HIDDEN;
    } else if (parts.options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    parts.window = SDL_CreateWindow(parts.options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (parts.window == nullptr) {
        const std::string error = sdlError("cannot open a window");
        SDL_Quit();
        throw std::runtime_error(error);
    }
    const Uint32 vsync = headless ? 0 : SDL_RENDERER_PRESENTVSYNC;
    parts.renderer =
        SDL_CreateRenderer(parts.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (parts.renderer == nullptr) {
        parts.renderer =
            SDL_CreateRenderer(parts.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (parts.renderer == nullptr) {
        const std::string error = sdlError("cannot draw in the window");
        SDL_DestroyWindow(parts.window);
        SDL_Quit();
        throw std::runtime_error(error);
    }
    SDL_RendererInfo info;
    parts.vsync =
        SDL_GetRendererInfo(parts.renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    sdl::setRenderer(parts.renderer);
    parts.updateView();
    // The sound device opens beside the launch and the first frame; with none the game runs silent.
    audio::startOpening(!headless);
    terminateSignalled = 0;
    std::signal(SIGTERM, onTerminate);
}

Runtime::~Runtime() {
    Parts& parts = *m_parts;
    frame::shutDown();
    frame::setApplication(nullptr);
    std::signal(SIGTERM, SIG_DFL);
    audio::shutDown();
    sdl::setRenderer(nullptr);
    SDL_DestroyRenderer(parts.renderer);
    SDL_DestroyWindow(parts.window);
    SDL_Quit();
}

bool Runtime::launch(Application& application) {
    frame::setApplication(&application);
    return application.applicationDidFinishLaunching();
}

int Runtime::run() {
    Parts& parts = *m_parts;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double behind = 0;
    while (!parts.quit) {
        parts.processEvents();
        if (parts.quit) {
            break;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        behind += static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        behind = std::min(behind, kMostUpdatesPerFrame * static_cast<double>(kUpdateSeconds));
        while (behind >= kUpdateSeconds - kStepTolerance && !parts.quit) {
            parts.step();
            behind -= kUpdateSeconds;
            parts.processEvents();
        }
        if (parts.minimised) {
            SDL_Delay(static_cast<Uint32>(1000 * kUpdateSeconds));
            continue;
        }
        parts.draw();
        if (!parts.vsync) {
            // Without the display's pace, sleep until the next update is due.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / ticksPerSecond;
            const double left = kUpdateSeconds - behind - spent;
            if (left > 0.001) {
                SDL_Delay(static_cast<Uint32>(left * 1000));
            }
        }
    }
    return 0;
}

void Runtime::advance(float seconds) {
    Parts& parts = *m_parts;
    parts.pendingSeconds += std::max(0.0f, seconds);
    parts.processEvents();
    while (parts.pendingSeconds >= kUpdateSeconds - kStepTolerance && !parts.quit) {
        parts.step();
        parts.pendingSeconds -= kUpdateSeconds;
        parts.processEvents();
    }
    parts.pendingSeconds = std::max(0.0, parts.pendingSeconds);
}

bool Runtime::settle() {
    return pending::waitForSettled(kSettleSeconds);
}

bool Runtime::quitRequested() const {
    if (terminateSignalled != 0 || frame::quitRequested()) {
        m_parts->close();
    }
    return m_parts->quit;
}

void Runtime::requestQuit() {
    m_parts->close();
}

void Runtime::touchBegan(Vec2 point) {
    m_parts->touch(TouchPhase::Began, point);
}

void Runtime::touchMoved(Vec2 point) {
    m_parts->touch(TouchPhase::Moved, point);
}

void Runtime::touchEnded(Vec2 point) {
    m_parts->touch(TouchPhase::Ended, point);
}

void Runtime::backKey() {
    frame::backKey();
}

void Runtime::typeText(const std::string& text) {
    if (TextField* field = TextField::opened()) {
        field->insert(text);
    }
}

void Runtime::enterKey() {
    if (TextField* field = TextField::opened()) {
        field->close();
    }
}

void Runtime::deleteKey() {
    if (TextField* field = TextField::opened()) {
        field->deleteBackward();
    }
}

void Runtime::enterBackground() {
    m_parts->enterBackground();
}

void Runtime::enterForeground() {
    m_parts->enterForeground();
}

Runtime::DrawCounts Runtime::drawFrame() {
    return m_parts->draw();
}

bool Runtime::saveFrame(const std::string& path) {
    return sdl::drawToFile(
        m_parts->renderer, director::windowSize(), director::visibleRect(),
        [](Canvas& canvas) { frame::draw(canvas); }, path);
}

} // namespace engine
