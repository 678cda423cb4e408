// Which screen or popup is in front. Several screens share a number.
#pragma once

enum class MenuState {
    StartUp = 0, // also the forced update
    Hub = 1,
    Lobby = 2, // also the toss
    Match = 3,
    Result = 4,
    Profile = 5, // also on the way back to the settings
    Settings = 6,
    ExitConfirmation = 7,
    FreeCoins = 8,
    LeaveConfirmation = 9,
    NameEntry = 11, // also the open credits
    Practice = 12,
    Leaderboard = 13,
    TimersHeld = 14, // no countdown runs
    Login = 16,
    SocialFriends = 17,
    Challenges = 18,
    Connection = 19,
    Popup = 20, // shop, trophy room, rating, daily reward and unlock notices
    Credits = 22,
    LoginFailed = 23,
    EventRoom = 24,
    EventCode = 25,
    BackToEventList = 26,
    EventList = 27,
    LoginReward = 28,
    Choice = 29,   // flag, shirt or controls, and the shop reached from the shirts
    ToChoice = 30, // on the way to one of those
    Buddies = 31,
};

// What a popup has just done, so that the screen beneath can slide out of its way and back.
enum class SlideState { Idle = 0, EnteredFromRight = 1, EnteredFromLeft = 2, Closed = 3 };
