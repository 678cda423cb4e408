// One music track and any number of effects. Without a sound device everything here is silent.
#pragma once

#include <string>
#include <string_view>

namespace engine::audio {

void preloadMusic(std::string_view file);
void playMusic(std::string_view file, bool loop);
void stopMusic(bool releaseData = false);
void pauseMusic();
void resumeMusic();
// The name given to playMusic, or "" when it has been stopped.
const std::string& currentMusic();

void preloadEffect(std::string_view file);
// The sound's id, never 0 unless the file is missing.
unsigned playEffect(std::string_view file, bool loop = false);
void stopEffect(unsigned id);
void stopAllEffects();
void pauseAllEffects();
void resumeAllEffects();

// From 0 to 1.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);

} // namespace engine::audio
