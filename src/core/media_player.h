// Plays the game's music and sound effects, subject to the player's two switches.
#pragma once

#include <string>

enum class Music { Ambience = 0, Title = 1 };

enum class Effect {
    CrowdTwo = 0,
    CrowdFour = 1,
    CrowdSix = 2,
    CrowdOut = 3,
    CrowdWin = 4,
    BallCatch = 5,
    BallHit = 6,
    BallPitch = 7,
    Bowled = 8,
    Button = 9,
    ButtonPower = 10,
    CoinBuy = 11,
    CommentFour = 12,
    CommentSix = 13,
    CommentSixAgain = 14,
    CommentCatch = 15,
    CommentCheerUp = 16,
    Intro = 17,
    WinMoneyAdd = 18,
    CoinToss = 19,
};

// The stored settings that hold the two switches.
inline constexpr char m_sSoundSettingKey[] = "sound";
inline constexpr char m_sMusicSettingKey[] = "music";

namespace music_file {
inline constexpr char kLobby[] = "andr/bgm_pvp_enter.mp3";
inline constexpr char kTournament[] = "andr/bgm_game_splash.mp3";
} // namespace music_file

class MediaPlayer {
public:
    static MediaPlayer& sharedInstance();
    static void playSFXButton();

    void playMusic(Music music, bool loop);
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    // The engine's id of the sound; 0 while sound is off.
    unsigned playEffect(Effect effect);

    bool isSoundEnabled();
    bool isMusicEnabled();
    void setSoundEnabled(bool enabled);
    void setMusicEnabled(bool enabled);
    // The player's one switch for both. Turning it on starts the title tune.
    void setAudioEnabled(bool enabled);

    void setSoundEffectVolume(float volume);
    void setMusicVolume(float volume);

    // The files, as found through the search paths; "" for a number outside the lists.
    static const char* effectFile(Effect effect);
    static const char* musicFile(Music music);

private:
    MediaPlayer();

    bool m_soundEnabled = true;
    bool m_musicEnabled = true;
};
