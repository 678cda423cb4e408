#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "audio_internal.h"
#include "engine/diagnostics.h"
#include "engine/files.h"

namespace engine::audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkBytes = 1024;
constexpr int kMixingChannels = 32;

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct State {
    bool open = false;
    std::map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>, std::less<>> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> effects;
    std::string currentMusic;
    unsigned lastId = 0;
    // The id of the effect last started on each mixing channel; a finished one is simply overwritten later.
    std::vector<unsigned> channelIds = std::vector<unsigned>(kMixingChannels, 0);
    float musicVolume = 1;
    float effectsVolume = 1;
};

State& state() {
    static State instance;
    return instance;
}

int mixerVolume(float volume) {
    if (!(volume > 0)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

float clampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

std::string locate(std::string_view file, const char* kind) {
    std::string path = files::resolve(file);
    if (path.empty()) {
        reportProblem(std::string("Missing ") + kind + " " + std::string(file));
    }
    return path;
}

Mix_Music* loadMusic(std::string_view file) {
    State& sound = state();
    if (const auto found = sound.music.find(file); found != sound.music.end()) {
        return found->second.get();
    }
    const std::string path = locate(file, "music");
    if (path.empty()) {
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        reportProblem("Cannot play the music " + path + ": " + Mix_GetError());
        return nullptr;
    }
    sound.music.emplace(std::string(file), music);
    return music;
}

Mix_Chunk* loadEffect(std::string_view file) {
    State& sound = state();
    if (const auto found = sound.effects.find(file); found != sound.effects.end()) {
        return found->second.get();
    }
    const std::string path = locate(file, "sound");
    if (path.empty()) {
        return nullptr;
    }
    // The file is closed here: the mixer leaks it when the contents are not a sound.
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (source) {
        SDL_RWclose(source);
    }
    if (!chunk) {
        reportProblem("Cannot play the sound " + path + ": " + Mix_GetError());
        return nullptr;
    }
    sound.effects.emplace(std::string(file), chunk);
    return chunk;
}

unsigned nextId() {
    State& sound = state();
    if (++sound.lastId == 0) {
        sound.lastId = 1;
    }
    return sound.lastId;
}

} // namespace

bool initialise(bool enabled) {
    State& sound = state();
    if (sound.open || !enabled) {
        return sound.open;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkBytes) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixingChannels);
    sound.open = true;
    Mix_VolumeMusic(mixerVolume(sound.musicVolume));
    Mix_Volume(-1, mixerVolume(sound.effectsVolume));
    return true;
}

void shutDown() {
    State& sound = state();
    sound.currentMusic.clear();
    std::fill(sound.channelIds.begin(), sound.channelIds.end(), 0);
    if (!sound.open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    sound.effects.clear();
    sound.music.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sound.open = false;
}

void preloadMusic(std::string_view file) {
    if (state().open) {
        loadMusic(file);
    } else {
        locate(file, "music");
    }
}

void playMusic(std::string_view file, bool loop) {
    State& sound = state();
    if (!sound.open) {
        if (!locate(file, "music").empty()) {
            sound.currentMusic = file;
        }
        return;
    }
    Mix_Music* music = loadMusic(file);
    if (!music) {
        return;
    }
    Mix_HaltMusic();
    if (Mix_PlayMusic(music, loop ? -1 : 0) == 0) {
        sound.currentMusic = file;
    }
}

void stopMusic(bool releaseData) {
    State& sound = state();
    if (sound.open) {
        Mix_HaltMusic();
        if (releaseData) {
            if (const auto found = sound.music.find(sound.currentMusic); found != sound.music.end()) {
                sound.music.erase(found);
            }
        }
    }
    sound.currentMusic.clear();
}

void pauseMusic() {
    if (state().open) {
        Mix_PauseMusic();
    }
}

void resumeMusic() {
    if (state().open) {
        Mix_ResumeMusic();
    }
}

const std::string& currentMusic() {
    return state().currentMusic;
}

void preloadEffect(std::string_view file) {
    if (state().open) {
        loadEffect(file);
    } else {
        locate(file, "sound");
    }
}

unsigned playEffect(std::string_view file, bool loop) {
    State& sound = state();
    if (!sound.open) {
        return locate(file, "sound").empty() ? 0 : nextId();
    }
    Mix_Chunk* chunk = loadEffect(file);
    if (!chunk) {
        return 0;
    }
    const unsigned id = nextId();
    // With every channel busy the sound is dropped, as a phone would.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0 && channel < kMixingChannels) {
        sound.channelIds[static_cast<std::size_t>(channel)] = id;
    }
    return id;
}

void stopEffect(unsigned id) {
    State& sound = state();
    if (!sound.open || id == 0) {
        return;
    }
    for (int channel = 0; channel < kMixingChannels; ++channel) {
        if (sound.channelIds[static_cast<std::size_t>(channel)] == id) {
            Mix_HaltChannel(channel);
            sound.channelIds[static_cast<std::size_t>(channel)] = 0;
        }
    }
}

void stopAllEffects() {
    if (state().open) {
        Mix_HaltChannel(-1);
    }
    std::fill(state().channelIds.begin(), state().channelIds.end(), 0);
}

void pauseAllEffects() {
    if (state().open) {
        Mix_Pause(-1);
    }
}

void resumeAllEffects() {
    if (state().open) {
        Mix_Resume(-1);
    }
}

void setMusicVolume(float volume) {
    state().musicVolume = clampVolume(volume);
    if (state().open) {
        Mix_VolumeMusic(mixerVolume(volume));
    }
}

void setEffectsVolume(float volume) {
    state().effectsVolume = clampVolume(volume);
    if (state().open) {
        Mix_Volume(-1, mixerVolume(volume));
    }
}

} // namespace engine::audio
