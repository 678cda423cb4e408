/*
 * Checks that the sound and music switches live in the stored settings, that a switched-off player
 * stays silent, and that the files named for sounds and music exist in the baked pack. The tests
 * share one MediaPlayer, and its switches follow the settings at the time of the call, so each
 * test sets the switches it relies on.
 */
#include "core/media_player.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "launch/application.h"

namespace {

namespace fs = std::filesystem;

// The baked pack beside the test program's folder, when the build has made it.
fs::path bakedPack() {
    // A program at build/tests/program gives build/pack. If the link cannot be resolved, the path
    // is empty.
    std::error_code error;
    const fs::path program = fs::canonical("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path().parent_path() / "pack";
}

class MediaPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test programs that run at the same time out of each
        // other's settings.
        m_folder = fs::temp_directory_path() / ("media-player-" + std::to_string(::getpid()));
        engine::files::setWritablePath(m_folder.string() + "/");
        if (const fs::path pack = bakedPack(); fs::is_directory(pack / "640_960"))
            engine::files::setAssetRoot(pack.string());
        installSearchPaths();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // A key that was never stored reads as true, so a false answer proves that the switch was
    // written.
    static bool stored(const char* key) { return engine::settings::get(key, true).asBool(); }

    fs::path m_folder;
};

} // namespace

TEST_F(MediaPlayerTest, EveryRunStartsWithBothSwitchesOn) {
    // Both stored values are off before the player is fetched, so the true values read below come
    // from the player's start and not from an earlier setting.
    engine::settings::set(m_sSoundSettingKey, false);
    engine::settings::set(m_sMusicSettingKey, false);
    MediaPlayer& player = MediaPlayer::sharedInstance();
    EXPECT_TRUE(player.isSoundEnabled());
    EXPECT_TRUE(player.isMusicEnabled());
    EXPECT_TRUE(stored(m_sSoundSettingKey));
    EXPECT_TRUE(stored(m_sMusicSettingKey));
}

TEST_F(MediaPlayerTest, SwitchesAreKeptInTheStoredSettings) {
    MediaPlayer& player = MediaPlayer::sharedInstance();
    player.setSoundEnabled(false);
    EXPECT_FALSE(stored(m_sSoundSettingKey));
    EXPECT_TRUE(stored(m_sMusicSettingKey));
    // With sound off, the effect is not played and the answer is 0.
    EXPECT_EQ(player.playEffect(Effect::Button), 0u);

    player.setMusicEnabled(false);
    EXPECT_FALSE(stored(m_sMusicSettingKey));

    // What another run stored is what the switches read.
    engine::settings::set(m_sSoundSettingKey, true);
    EXPECT_TRUE(player.isSoundEnabled());
    engine::settings::set(m_sMusicSettingKey, false);
    EXPECT_FALSE(player.isMusicEnabled());
}

TEST_F(MediaPlayerTest, MusicSwitchStopsButDoesNotRestart) {
    MediaPlayer& player = MediaPlayer::sharedInstance();
    player.setMusicEnabled(true);
    player.playMusic(music_file::kLobby, true);
    EXPECT_EQ(engine::audio::currentMusic(), music_file::kLobby);

    player.setMusicEnabled(false);
    EXPECT_EQ(engine::audio::currentMusic(), "");
    // With music off, a request to play is dropped and not kept for later: switching music on
    // again below still leaves nothing playing until setAudioEnabled(true).
    player.playMusic(Music::Title, true);
    player.playMusic(music_file::kTournament, true);
    EXPECT_EQ(engine::audio::currentMusic(), "");

    player.setMusicEnabled(true);
    EXPECT_EQ(engine::audio::currentMusic(), "");
    player.setAudioEnabled(true);
    EXPECT_NE(engine::audio::currentMusic(), "");
}

TEST_F(MediaPlayerTest, EverySoundIsInThePack) {
    // Without the pack every file check below would fail, whatever names the player gives.
    if (!fs::is_directory(bakedPack() / "640_960"))
        GTEST_SKIP() << "the pack has not been baked";
    // Effects run from 0 to 19; the last check shows that 20, one past the end, gives an empty
    // name and not a null pointer.
    for (int effect = 0; effect < 20; ++effect) {
        const char* file = MediaPlayer::effectFile(static_cast<Effect>(effect));
        EXPECT_TRUE(engine::files::exists(file)) << file;
    }
    for (const Music music : {Music::Ambience, Music::Title})
        EXPECT_TRUE(engine::files::exists(MediaPlayer::musicFile(music))) << MediaPlayer::musicFile(music);
    EXPECT_TRUE(engine::files::exists(music_file::kLobby));
    EXPECT_TRUE(engine::files::exists(music_file::kTournament));
    EXPECT_STREQ(MediaPlayer::effectFile(static_cast<Effect>(20)), "");
}
