/*
 * Fills a table of function pointers by looking up each name in a shared library at run time, and
 * hands out that one table to every caller. The lookup runs on the first call and its outcome is
 * kept in a static, so a failed attempt is reported once and not repeated. Callers must test for
 * null before using the table.
 */
#include "mixer_library.h"

#include <fmt/core.h>

#include <optional>

#include "shared_library.h"

namespace engine::audio {
namespace {

constexpr char kLibrary[] = "libSDL2_mixer-2.0.so.0";

std::optional<Mixer> open() {
    SharedLibrary library(kLibrary);
    Mixer mix;
    // The chain stops at the first name not found, so one missing function refuses the whole table
    // and no caller meets a half-filled one.
    const bool found =
        library.find(mix.init, "Mix_Init") && library.find(mix.quit, "Mix_Quit") &&
        library.find(mix.openAudio, "Mix_OpenAudio") && library.find(mix.closeAudio, "Mix_CloseAudio") &&
        library.find(mix.allocateChannels, "Mix_AllocateChannels") &&
        library.find(mix.loadMusic, "Mix_LoadMUS") && library.find(mix.freeMusic, "Mix_FreeMusic") &&
        library.find(mix.loadChunk, "Mix_LoadWAV_RW") && library.find(mix.freeChunk, "Mix_FreeChunk") &&
        library.find(mix.playMusic, "Mix_PlayMusic") && library.find(mix.haltMusic, "Mix_HaltMusic") &&
        library.find(mix.pauseMusic, "Mix_PauseMusic") && library.find(mix.resumeMusic, "Mix_ResumeMusic") &&
        library.find(mix.volumeMusic, "Mix_VolumeMusic") &&
        library.find(mix.playChannel, "Mix_PlayChannel") &&
        library.find(mix.haltChannel, "Mix_HaltChannel") && library.find(mix.pause, "Mix_Pause") &&
        library.find(mix.resume, "Mix_Resume") && library.find(mix.volume, "Mix_Volume");
    if (!found) {
        fmt::print(stderr, "{}, and the game runs silent\n", library.problem());
        return std::nullopt;
    }
    return mix;
}

} // namespace

const Mixer* mixer() {
    static const std::optional<Mixer> opened = open();
    return opened ? &*opened : nullptr;
}

} // namespace engine::audio
