#include "engine/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "audio_internal.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "mixer_library.h"

namespace engine::audio {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkBytes = 1024;
constexpr int kMixingChannels = 32;

// Sounds exist only while the device is open, and so does the mixer.
struct MusicDeleter {
    void operator()(Mix_Music* music) const { mixer()->freeMusic(music); }
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { mixer()->freeChunk(chunk); }
};

struct State {
    bool open = false;
    // Set while open.
    const Mixer* mix = nullptr;
    std::map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>, std::less<>> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>, std::less<>> effects;
    std::string currentMusic;
    unsigned lastId = 0;
    // The id of the effect last started on each mixing channel; a finished one is simply overwritten later.
    std::vector<unsigned> channelIds = std::vector<unsigned>(kMixingChannels, 0);
    float musicVolume = 1;
    float effectsVolume = 1;
};

State& stateItself() {
    static State instance;
    return instance;
}

// The device's opening, on a thread of its own that waits for the word to begin; only the main thread
// speaks to it.
class Opening {
public:
    bool underWay() const { return m_done.valid(); }
    void start(std::function<void()> open) {
        m_begun = false;
        m_skipped = false;
        m_done = std::async(std::launch::async, [this, open = std::move(open)] {
            std::unique_lock guard(m_lock);
            m_word.wait(guard, [this] { return m_begun; });
            if (!m_skipped) {
                guard.unlock();
                open();
                // What SDL keeps for this thread (its last error) goes with it: SDL did not start it.
                SDL_TLSCleanup();
            }
        });
    }
    void begin(bool skip = false) {
        {
            const std::lock_guard guard(m_lock);
            m_skipped = m_skipped || (skip && !m_begun);
            m_begun = true;
        }
        m_word.notify_one();
    }
    void finish(bool skip = false) {
        begin(skip);
        m_done.get();
    }

private:
    std::future<void> m_done;
    std::mutex m_lock;
    std::condition_variable m_word;
    bool m_begun = false;
    bool m_skipped = false;
};

Opening& opening() {
    static Opening pending;
    return pending;
}

// Every sound call waits for the device being opened, and has it begin if it has not, so that none is lost
// or comes out of order.
State& state() {
    if (Opening& pending = opening(); pending.underWay()) {
        pending.finish();
    }
    return stateItself();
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
    Mix_Music* music = sound.mix->loadMusic(path.c_str());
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
    Mix_Chunk* chunk = source ? sound.mix->loadChunk(source, 0) : nullptr;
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

// On the opening's thread, while the main thread waits before any other sound call.
void openDevice(State& sound) {
    const Mixer* mix = mixer();
    if (mix == nullptr || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    mix->init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (mix->openAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkBytes) != 0) {
        mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix->allocateChannels(kMixingChannels);
    sound.mix = mix;
    sound.open = true;
    mix->volumeMusic(mixerVolume(sound.musicVolume));
    mix->volume(-1, mixerVolume(sound.effectsVolume));
}

} // namespace

void startOpening(bool enabled) {
    State& sound = state();
    if (sound.open || !enabled) {
        return;
    }
    // SDL works out the processor's features on first use, without a lock (see the picture readers).
    SDL_HasSSE2();
    opening().start([&sound] { openDevice(sound); });
}

void beginOpening() {
    if (Opening& pending = opening(); pending.underWay()) {
        pending.begin();
    }
}

bool initialise(bool enabled) {
    startOpening(enabled);
    return state().open;
}

void shutDown() {
    // A device not yet begun on is not opened only to be closed.
    if (Opening& pending = opening(); pending.underWay()) {
        pending.finish(true);
    }
    State& sound = state();
    sound.currentMusic.clear();
    std::fill(sound.channelIds.begin(), sound.channelIds.end(), 0);
    if (!sound.open) {
        return;
    }
    sound.mix->haltChannel(-1);
    sound.mix->haltMusic();
    sound.effects.clear();
    sound.music.clear();
    sound.mix->closeAudio();
    sound.mix->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sound.open = false;
    sound.mix = nullptr;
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
    sound.mix->haltMusic();
    if (sound.mix->playMusic(music, loop ? -1 : 0) == 0) {
        sound.currentMusic = file;
    }
}

void stopMusic(bool releaseData) {
    State& sound = state();
    if (sound.open) {
        sound.mix->haltMusic();
        if (releaseData) {
            if (const auto found = sound.music.find(sound.currentMusic); found != sound.music.end()) {
                sound.music.erase(found);
            }
        }
    }
    sound.currentMusic.clear();
}

void pauseMusic() {
    if (const State& sound = state(); sound.open) {
        sound.mix->pauseMusic();
    }
}

void resumeMusic() {
    if (const State& sound = state(); sound.open) {
        sound.mix->resumeMusic();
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
    const int channel = sound.mix->playChannel(-1, chunk, loop ? -1 : 0);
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
            sound.mix->haltChannel(channel);
            sound.channelIds[static_cast<std::size_t>(channel)] = 0;
        }
    }
}

void stopAllEffects() {
    State& sound = state();
    if (sound.open) {
        sound.mix->haltChannel(-1);
    }
    std::fill(sound.channelIds.begin(), sound.channelIds.end(), 0);
}

void pauseAllEffects() {
    if (const State& sound = state(); sound.open) {
        sound.mix->pause(-1);
    }
}

void resumeAllEffects() {
    if (const State& sound = state(); sound.open) {
        sound.mix->resume(-1);
    }
}

void setMusicVolume(float volume) {
    State& sound = state();
    sound.musicVolume = clampVolume(volume);
    if (sound.open) {
        sound.mix->volumeMusic(mixerVolume(volume));
    }
}

void setEffectsVolume(float volume) {
    State& sound = state();
    sound.effectsVolume = clampVolume(volume);
    if (sound.open) {
        sound.mix->volume(-1, mixerVolume(volume));
    }
}

} // namespace engine::audio
