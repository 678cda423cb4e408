// Texts shown to the player by more than one screen. In the game's fonts "^" is a coin and "}" a trophy.
#pragma once

#include <array>
#include <string>

namespace texts {
inline constexpr char kLeavingRoom[] = "Leaving Room...";
inline constexpr char kReconnecting[] = "Reconnecting...";
inline constexpr char kWaitingForOpponent[] = "Waiting for Opponent...";
inline constexpr char kNoNetwork[] = "No Network Available";
inline constexpr char kDisconnecting[] = "Disconnecting...";
inline constexpr char kOpponentLeft[] = "Opponent Left the Game";
inline constexpr char kConnectionTimeOut[] = "Connection TimeOut";
// The width of the gap is part of the layout: changing the number of blanks, or the words before
// them, shifts the text against the picture.
inline constexpr char kPressForRematch[] =
    "Press         for Rematch"; // the gap holds a picture of the button
inline constexpr char kCannotPlayNow[] = "Sorry,cannot play now";
inline constexpr char kFindingPlayers[] = "Finding Players...";
inline constexpr char kConfirmExit[] = "Do you want to Exit ?";
inline constexpr char kConfirmLeave[] = "Do you want to Leave ?";
inline constexpr char kNoVideo[] = "No video available";
inline constexpr char kWaitingForFriend[] = "Waiting for Friend";
inline constexpr char kTopMonthlyPlayers[] = "Top Monthly Players";
inline constexpr char kYourRank[] = "Your Rank";
inline constexpr char kGlobalLeaderboard[] = "Global LeaderBoard";
inline constexpr char kFriendsLeaderboard[] = "Friends LeaderBoard";
inline constexpr char kPlayAgain[] = "I want to play Again";
inline constexpr char kInvitationExpired[] = "Invitation Expired";
inline constexpr char kNotEnoughCurrency[] = "Not Enough Currency";

inline constexpr char kHired[] = "HIRED";
// This is compared as data as well as read as text, so it has to stay equal to the name in the
// table.
inline constexpr char kDefaultPlayer[] = "Default"; // the table name of a player who is not a star

// The amount is written without separators, and the "^" before it is drawn as a coin: 500 gives
// "Watch Video for ^500 Coins".
inline std::string watchVideoFor(int coins) {
    return "Watch Video for ^" + std::to_string(coins) + " Coins";
}

// Hints are picked by position, so a new one inserted in the middle moves those behind it. The
// last two entries have equal words but are separate positions, 9 and 10; dropping one without
// lowering the size would leave a null pointer at the end.
inline constexpr std::array<const char*, 11> kTutorialHints = {
    "Tap on Screen to hit shot",
    "Let's try again",
    "Let's try another Ball",
    "Set ball marker",
    "Set Speed of ball",
    "Tap on Launch, to Bowl at desired Power",
    "Nice Shot",
    "Early Shot",
    "Shot Timing Accuracy",
    "Best of luck! Continue Practicing",
    "Best of luck! Continue Practicing",
};

// What the menu state's panels show.
inline constexpr std::array<const char*, 2> kPanelScreenNames = {"login screen", "game room"};
// The commas matter here: without one, two neighbouring literals join into a single label, the
// later labels move up by one, and the fifth entry becomes null while the code still compiles.
inline constexpr std::array<const char*, 5> kStatisticsLabels = {
    "Number Of Matches Played", "Number Of Runs", "Number of Matches Win", "Success Player",
    " Winning Streak", // the blank belongs to it
};

// A tip is split by hand into two lines, so neither half is wrapped here and a new tip has to be
// divided where it reads well.
struct TeamTip {
    const char* firstLine;
    const char* secondLine;
};
// The outer braces belong to std::array and the inner ones to the plain array within it. The valid
// tip indices are 0 to 7.
inline constexpr std::array<TeamTip, 8> kTeamTips = {{
    {"Player ability increases", "with every match played."},
    {"Need variation in Bowling?", "Hire Spin Bowlers."},
    {"Players will be tired after every match.", "Make sure they get enough rest."},
    {"Batsman with better ability", "TIMES the ball better."},
    {"Bowlers with better ability bowls", "with greater Speed and more Spin."},
    {"Hire a New Player and replace", "the existing Player to perform better."},
    {"Team Energy should be atleast", "20% to Play a Match."},
    {"If the Team Energy is less than 20%,", "Play a Match by Instant Healing."},
}};
} // namespace texts
