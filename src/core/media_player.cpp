/*
 * Turns the Music and Effect numbers into files and hands them to the engine if the matching
 * switch is on. The first use of the shared instance preloads the listed files, sets the volumes
 * and turns both switches on. Each switch lives twice, in the engine's stored settings and in a
 * member: the setters write both, the getters refresh the member from the store, and the play
 * methods look only at the member.
 */
#include "core/media_player.h"

#include <array>

#include "core/util/single_instance.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/settings.h"

namespace {

// Indexed by the value of Music, so the order here must follow that enum.
constexpr std::array<const char*, 2> kMusicFiles = {"andr/ambi_loop.ogg", "andr/bgm_title.ogg"};

// Indexed by the value of Effect: BallHit is 6 and finds "andr/ball_hit.ogg". A new effect needs
// its enum value, its file at the same position and a larger size.
constexpr std::array<const char*, 20> kEffectFiles = {
    "andr/ambi_2.ogg",          "andr/ambi_4.ogg",     "andr/ambi_6.ogg",       "andr/ambi_out.ogg",
    "andr/ambi_win.ogg",        "andr/ball_catch.ogg", "andr/ball_hit.ogg",     "andr/ball_pitch.ogg",
    "andr/bowled.ogg",          "andr/button.ogg",     "andr/button_power.ogg", "andr/coin_buy.ogg",
    "andr/comment_4.ogg",       "andr/comment_6.ogg",  "andr/comment_6_2.ogg",  "andr/comment_catch.ogg",
    "andr/comment_cheerup.ogg", "andr/intro.ogg",      "andr/winMoneyAdd.ogg",  "andr/coin_toss.ogg",
};

constexpr float kFullVolume = 1.0f;
constexpr float kPlayingVolume = 0.5f;

// The file through the search paths; a missing one keeps its name, so that the engine can report it.
std::string fullPath(const char* file) {
    std::string path = engine::files::resolve(file);
    return path.empty() ? std::string(file) : path;
}

// A switch that was never stored counts as on.
bool storedSwitch(const char* key) {
    return engine::settings::get(key, true).asBool();
}

} // namespace

MediaPlayer& MediaPlayer::sharedInstance() {
    // The constructor is private, so the instance is made with new inside this member function;
    // std::make_shared could not reach it.
    static SingleInstance<MediaPlayer> instance(
        [] { return std::shared_ptr<MediaPlayer>(new MediaPlayer()); });
    return instance.get();
}

MediaPlayer::MediaPlayer() {
    for (const char* music : kMusicFiles)
        engine::audio::preloadMusic(fullPath(music));
    for (const char* effect : kEffectFiles)
        engine::audio::preloadEffect(fullPath(effect));
    engine::audio::setEffectsVolume(kFullVolume);
    engine::audio::setMusicVolume(kFullVolume);
    isSoundEnabled();
    isMusicEnabled();
    engine::audio::stopMusic(true);
    setSoundEffectVolume(kPlayingVolume);
    setMusicVolume(kPlayingVolume);
    // Every run starts with both on; restoring the save applies the player's choice afterwards.
    setSoundEnabled(true);
    setMusicEnabled(true);
}

void MediaPlayer::playSFXButton() {
    sharedInstance().playEffect(Effect::Button);
}

const char* MediaPlayer::effectFile(Effect effect) {
    // A negative number turns into a huge unsigned index, so the one comparison below rejects
    // values on both sides of the list.
    const auto index = static_cast<std::size_t>(effect);
    return index < kEffectFiles.size() ? kEffectFiles[index] : "";
}

const char* MediaPlayer::musicFile(Music music) {
    const auto index = static_cast<std::size_t>(music);
    return index < kMusicFiles.size() ? kMusicFiles[index] : "";
}

void MediaPlayer::playMusic(Music music, bool loop) {
    const char* file = musicFile(music);
    if (m_musicEnabled && *file != '\0')
        engine::audio::playMusic(fullPath(file), loop);
}

// Unlike the overload for Music, this one passes the name on as given, without resolving it to a
// full path first.
void MediaPlayer::playMusic(const std::string& file, bool loop) {
    if (m_musicEnabled)
        engine::audio::playMusic(file, loop);
}

void MediaPlayer::stopMusic() {
    engine::audio::stopMusic(false);
}

unsigned MediaPlayer::playEffect(Effect effect) {
    const char* file = effectFile(effect);
    if (!m_soundEnabled || *file == '\0')
        return 0;
    return engine::audio::playEffect(fullPath(file));
}

// More than a getter: it reads the store again, so a setting changed elsewhere takes effect on
// playback only after this call or a setter.
bool MediaPlayer::isSoundEnabled() {
    m_soundEnabled = storedSwitch(m_sSoundSettingKey);
    return m_soundEnabled;
}

bool MediaPlayer::isMusicEnabled() {
    m_musicEnabled = storedSwitch(m_sMusicSettingKey);
    return m_musicEnabled;
}

void MediaPlayer::setSoundEnabled(bool enabled) {
    m_soundEnabled = enabled;
    engine::settings::set(m_sSoundSettingKey, enabled);
    // Sounds already running do not look at the switch, so they have to be stopped here.
    if (!enabled)
        engine::audio::stopAllEffects();
}

// Turning music on starts nothing by itself; a tune has to be requested afterwards.
void MediaPlayer::setMusicEnabled(bool enabled) {
    m_musicEnabled = enabled;
    engine::settings::set(m_sMusicSettingKey, enabled);
    if (!enabled)
        engine::audio::stopMusic(false);
}

void MediaPlayer::setAudioEnabled(bool enabled) {
    // The music switch has to be set before the title tune is requested, because playMusic does
    // nothing while m_musicEnabled is false.
    setMusicEnabled(enabled);
    setSoundEnabled(enabled);
    if (enabled)
        playMusic(Music::Title, true);
}

void MediaPlayer::setSoundEffectVolume(float volume) {
    engine::audio::setEffectsVolume(volume);
}

void MediaPlayer::setMusicVolume(float volume) {
    engine::audio::setMusicVolume(volume);
}
