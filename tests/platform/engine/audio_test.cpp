/*
 * Checks the engine's sound calls first with no device, where only ids, names and reported
 * problems show, and then on SDL's dummy driver, where the mixer's own counters tell what plays.
 * The fixture writes two tones into a folder and makes it the asset root. Problems gather in a
 * shared list that takeProblems() empties, so each check covers what came since the last take.
 */
#include "engine/audio.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <chrono>
#include <thread>

#include "audio_internal.h"
#include "engine/diagnostics.h"
#include "engine/files.h"
#include "temporary_folder.h"

// The mixer's own view of what plays, to check the engine's calls against.
extern "C" int Mix_Playing(int channel);
// Given -1, this and Mix_Playing() return a count over the channels instead of the state of one.
extern "C" int Mix_Paused(int channel);
extern "C" int Mix_PlayingMusic(void);

namespace {

namespace audio = engine::audio;
using engine_test::TemporaryFolder;
using testing::ElementsAre;
using testing::HasSubstr;

// A second of a quiet tone, as a mono 16-bit WAV file.
std::string toneWav() {
    // A square wave of 100 samples a period, so 441 Hz. 44100 samples of 2 bytes make 88200 data
    // bytes, and the RIFF size becomes 88236, where 36 is the header after its first 8 bytes.
    // Numbers go out in the machine's byte order, which must be little-endian for a valid WAV.
    constexpr std::uint32_t kRate = 44100;
    std::string samples;
    for (std::uint32_t i = 0; i < kRate; ++i) {
        const auto sample = static_cast<std::int16_t>((i % 100 < 50) ? 1000 : -1000);
        samples.append(reinterpret_cast<const char*>(&sample), 2);
    }
    const auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + u32(36 + samples.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(kRate) +
           u32(kRate * 2) + u16(2) + u16(16) + "data" + u32(samples.size()) + samples;
}

class Audio : public testing::Test {
protected:
    Audio() {
        folder.put("sound/bat.wav", toneWav());
        folder.put("sound/tune.wav", toneWav());
        engine::files::setAssetRoot(folder.path());
        engine::files::setSearchPaths({"sound"});
        // Drops problems left by earlier tests, which would upset the exact matches below.
        engine::takeProblems();
    }
    ~Audio() override {
        // The folder is a member and is destroyed after this body, so its files still exist while
        // the sound shuts down.
        audio::shutDown();
        unsetenv("SDL_AUDIODRIVER");
        engine::files::setSearchPaths({});
        engine::files::setAssetRoot("");
    }

    TemporaryFolder folder;
};

TEST_F(Audio, SilentWithoutADeviceYetKeepsNamesAndIds) {
    const unsigned first = audio::playEffect("bat.wav");
    const unsigned second = audio::playEffect("bat.wav", true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    audio::stopEffect(first);
    audio::pauseAllEffects();
    audio::resumeAllEffects();
    audio::setEffectsVolume(0.5f);

    audio::playMusic("tune.wav", true);
    EXPECT_EQ(audio::currentMusic(), "tune.wav");
    audio::pauseMusic();
    audio::resumeMusic();
    audio::stopMusic();
    EXPECT_EQ(audio::currentMusic(), "");
    EXPECT_TRUE(engine::takeProblems().empty());

    // Id 0 means that nothing was started, and each failed call adds one problem, in call order.
    EXPECT_EQ(audio::playEffect("missing.wav"), 0u);
    audio::playMusic("missing.ogg", false);
    EXPECT_EQ(audio::currentMusic(), "");
    EXPECT_THAT(engine::takeProblems(), ElementsAre(HasSubstr("missing.wav"), HasSubstr("missing.ogg")));
}

TEST_F(Audio, PlaysPausesAndStopsOnADevice) {
    // SDL reads this variable when it opens the sound, so it must be set before initialise().
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!audio::initialise(true)) {
        GTEST_SKIP() << "no dummy sound device here";
    }
    const unsigned looped = audio::playEffect("bat.wav", true);
    const unsigned once = audio::playEffect("bat.wav");
    EXPECT_NE(looped, 0u);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio::stopEffect(looped);
    // The effect that does not loop lasts a second, so it still counts here.
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio::stopEffect(looped); // already stopped: the other keeps playing
    EXPECT_EQ(Mix_Playing(-1), 1);
    // The mixer stamps a pause with the milliseconds since start, and a stamp of 0 reads as not paused.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    audio::pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio::resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
    audio::stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_NE(once, looped);

    audio::playMusic("tune.wav", true);
    EXPECT_EQ(audio::currentMusic(), "tune.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio::stopMusic(true);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(audio::currentMusic(), "");

    folder.put("sound/broken.wav", "not a sound");
    EXPECT_EQ(audio::playEffect("broken.wav"), 0u);
    EXPECT_THAT(engine::takeProblems(), ElementsAre(HasSubstr("broken.wav")));
}

// The device opens on a thread of its own; a sound asked for before it is open plays once it is.
TEST_F(Audio, ASoundAskedForWhileTheDeviceOpensIsHeard) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::startOpening(true);
    const unsigned looped = audio::playEffect("bat.wav", true);
    audio::playMusic("tune.wav", true);
    // The counts are read straight after this call with no wait, so both sounds held back must
    // have started by the time it returns true.
    if (!audio::initialise(true)) {
        GTEST_SKIP() << "no dummy sound device here";
    }
    EXPECT_NE(looped, 0u);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

} // namespace
