// The program that the game's start-up and memory are measured against: it links SDL alone, opens the window
// the game opens and presents frames as the game's loop does, and nothing else.
//   kovalta-bare [--frames N [--at M]]
// It prints "frame MB" once its first frame is presented, then "at MB" after M more frames paced at 60 a
// second and "frames MB" after N, the resident memory each time.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

void present(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 16, 35, 63, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    long frames = 0;
    long at = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) {
            frames = std::strtol(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--at") == 0) {
            at = std::strtol(argv[i + 1], nullptr, 10);
        }
    }
    if (argc % 2 == 0 || frames < 0) {
        std::fprintf(stderr, "usage: kovalta-bare [--frames N [--at M]]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "kovalta-bare: %s\n", SDL_GetError());
        return 1;
    }
    // The game's window and renderer, with the same flags.
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window == nullptr
                                 ? nullptr
                                 : SDL_CreateRenderer(window, -1,
                                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                          SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        std::fprintf(stderr, "kovalta-bare: %s\n", SDL_GetError());
        return 1;
    }
    present(renderer);
    std::printf("frame %.1f\n", residentMegabytes());
    std::fflush(stdout);
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    Clock::time_point next = Clock::now();
    for (long frame = 0; frame < frames; ++frame) {
        next += period;
        std::this_thread::sleep_until(next);
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
        present(renderer);
        if (frame + 1 == at) {
            std::printf("at %.1f\n", residentMegabytes());
            std::fflush(stdout);
        }
    }
    if (frames > 0) {
        std::printf("frames %.1f\n", residentMegabytes());
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
