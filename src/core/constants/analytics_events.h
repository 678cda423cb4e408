// The event names sent through AnalyticX::logEvent.
#pragma once

namespace analytics {
// The strings are sent exactly as written, spelling and capitals included. Editing one makes it a
// different event to whatever counts them, whereas renaming the constant changes nothing that is
// sent.
inline constexpr char kSplashToModeSelection[] = "SplashTo_ModeSelection";
inline constexpr char kInGamePlay[] = "In_GamePlay";
inline constexpr char kGameEnded[] = "Game_Ended_Successfully";
inline constexpr char kRematch[] = "Rematch";
inline constexpr char kPlayFriend[] = "PLAY FB Friend";
inline constexpr char kPlayRandomPlayer[] = "Play Random Player";
inline constexpr char kPlayWithComputer[] = "Play With AI";
inline constexpr char kPlayWithRealUser[] = "Play WIth Real User";
// Success and failure are separate events, not one event with a flag, so the caller chooses
// between them.
inline constexpr char kVideoWatchSuccess[] = "Video Watch Success";
inline constexpr char kVideoWatchFailed[] = "Video Watch Failed";
inline constexpr char kTutorialFirstLaunch[] = "TuteLaunch_FirstTime";
inline constexpr char kTutorialFinished[] = "TuteFinish_Success";
inline constexpr char kTutorialBatting[] = "TuteLaunch_Batting";
inline constexpr char kTutorialBowling[] = "TuteLaunch_Bowling";
inline constexpr char kTutorialBallSkip[] = "Tute_I_Time_BallSkip";
inline constexpr char kTutorialBatSkip[] = "Tute_I_Time_BatSkip";
inline constexpr char kLeftMatch[] = "GamePlay_ExitPopup_Yes";
inline constexpr char kReconnectionExit[] = "Reconnection_Exit";
inline constexpr char kWaitOpponentExit[] = "WaitOponenet_Exit";
inline constexpr char kBestReward[] = "Best Reward";
inline constexpr char kTeamAbility[] = "Team Ability";
inline constexpr char kPlayerSearch[] = "Player Search";
inline constexpr char kStarPlayerSearch[] = "Special Player Search";
inline constexpr char kPlayerPurchase[] = "Player Purchase";
inline constexpr char kStarPlayerPurchase[] = "Player Special Purchase";

// These take a number: AnalyticX::logEvent(kRoomNSelected, room).
inline constexpr char kRoomNSelected[] = "Room_%d_Selected";
// Sent through the overload without a number, this would keep a literal "%d"; with room 2 it
// becomes "ResultScreen_RoomID_2".
inline constexpr char kResultScreenRoomN[] = "ResultScreen_RoomID_%d";
inline constexpr char kRoomNUnlockedByRuns[] = "Room_%d_Unlock_Run";
inline constexpr char kRoomNUnlockedByCoins[] = "Room_%d_Unlock_Buy";
// The number here belongs to the batsman, in the next name to the room: 7 gives "Batsman_7_Buy" or
// "Room_7_Batsman_Buy". Both are plain ints, so the compiler cannot catch a mix-up. The bowler
// pair below works the same way.
inline constexpr char kBatsmanNBought[] = "Batsman_%d_Buy";
inline constexpr char kRoomNBatsmanBought[] = "Room_%d_Batsman_Buy";
inline constexpr char kBowlerNBought[] = "Bowler_%d_Buy";
inline constexpr char kRoomNBowlerBought[] = "Room_%d_Bowler_Buy";
} // namespace analytics
