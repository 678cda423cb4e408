// The keys of the save files. Saved games depend on them, so they never change.
#pragma once

namespace save_key {
// The small save, and the older saves that are migrated
inline constexpr char kName[] = "###4";
inline constexpr char kObjectId[] = "###5";
// Holds a number as text. A value of 0 is accepted from the small save but passed over in the
// older ones.
inline constexpr char kCoins[] = "###13";
inline constexpr char kTrophyPoints[] = "###81";

// The main save
inline constexpr char kTotalRuns[] = "###14";
inline constexpr char kMatchesWon[] = "###15";
inline constexpr char kSuccessPercent[] = "###16";
inline constexpr char kWinStreak[] = "###17";
inline constexpr char kMatchesPlayed[] = "###19";
inline constexpr char kSavedTime[] = "###20";
inline constexpr char kBonusCountdown[] = "###21";
// One number for both music and sound effects; 0 turns both off.
inline constexpr char kSound[] = "###22";
inline constexpr char kRelaySession[] = "###58";
inline constexpr char kLoginType[] = "###59";
inline constexpr char kGamePoints[] = "###60";
inline constexpr char kWickets[] = "###61";
inline constexpr char kRated[] = "###63";
inline constexpr char kComputerMatches[] = "###64";
// Has an effect on loading only while the live reward state is still due.
inline constexpr char kSocialReward[] = "###65";
inline constexpr char kFirstLaunch[] = "###67";
inline constexpr char kSwipeTutorial[] = "###72";
inline constexpr char kButtonTutorial[] = "###73";
// The number of a BattingControl value, so renumbering that enum would change the meaning of
// existing saves.
inline constexpr char kBattingControl[] = "###74";
inline constexpr char kFlag[] = "###76";
inline constexpr char kShirt[] = "###77";
inline constexpr char kUnlockedRoom[] = "###79";
inline constexpr char kUnlockedTournament[] = "###80";
// Handed to the session as text, without being parsed during the restore.
inline constexpr char kSquadIds[] = "###85";
inline constexpr char kTournamentsWon[] = "###86";
inline constexpr char kTournamentsPlayed[] = "###87";
inline constexpr char kEnergyCountdown[] = "###89";
// Rows of floats, each GameSession::kSquadRowSize long.
inline constexpr char kSquadRows[] = "###90";
inline constexpr char kSquadNames[] = "###91";
// Rows of four integers, one for each inventory item.
inline constexpr char kItems[] = "###100";
inline constexpr char kStarSearchCountdown[] = "###101";
inline constexpr char kNormalSearchCountdown[] = "###102";
inline constexpr char kStadiumRotation[] = "###103";
// The number of a StadiumSetting value; the same care applies as for the batting control.
inline constexpr char kStadiumSetting[] = "###104";
inline constexpr char kPromotionalUrl[] = "###105";
inline constexpr char kPromotionalPackage[] = "###106";
// A 64-bit number, unlike the day count beside it.
inline constexpr char kDailyStamp[] = "###107";
inline constexpr char kDayCount[] = "###108";
// Rows of two integers, one for each reward.
inline constexpr char kRewards[] = "###111";
inline constexpr char kAnnouncedNotices[] = "###112";
inline constexpr char kTriedFeatures[] = "###113";
// Any number other than 0 means unlocked.
inline constexpr char kUnlocked4P[] = "###114";
inline constexpr char kUnlocked8P[] = "###115";
// Kept as text all the way into the session, as is the start time for 8P.
inline constexpr char kStartTime4P[] = "###116";
inline constexpr char kStartTime8P[] = "###117";
inline constexpr char kTournamentsWon4P[] = "###118";
inline constexpr char kTournamentsWon8P[] = "###119";
// Rows of two integers, as for 8P.
inline constexpr char kTrophies4P[] = "###120";
inline constexpr char kTrophies8P[] = "###121";
inline constexpr char kTeamInfoSeen[] = "###122";
// Rows of four integers, of which a restore keeps at most the last 15.
inline constexpr char kGraph[] = "###123";

// The version file
inline constexpr char kLaunchCount[] = "###68";
inline constexpr char kStakeMultiplier[] = "###69";
inline constexpr char kLoginTutorial[] = "###70";

// The event file
inline constexpr char kJoinedEvents[] = "###63";

// The file of the computer's personas and the player's contacts
inline constexpr char kPersonaRotation[] = "###71";
inline constexpr char kPersonas[] = "###78";
inline constexpr char kCustomChat[] = "###82";
inline constexpr char kBuddies[] = "###88";
inline constexpr char kBatsmanCandidates[] = "###109";
inline constexpr char kBowlerCandidates[] = "###110";
} // namespace save_key
