// The keys and the lengths of the tournament engine's timers.
#pragma once

namespace tournament_timer {

// Each key names one timer for scheduling, asking and unscheduling, so no two may be alike.
inline constexpr char kTournamentClock[] = "tournamentClock";
inline constexpr char kLock[] = "lock";
inline constexpr char kLockAnimation[] = "lockAnimation";
inline constexpr char kCloseLobby[] = "closeLobby";
inline constexpr char kJoinRoom[] = "joinRoom";
inline constexpr char kMatchClock[] = "matchClock";
inline constexpr char kMatchStart[] = "matchStart";
inline constexpr char kMatchFeed[] = "matchFeed";
inline constexpr char kResume[] = "resume";

// Counted down in ticks of one second: 360 make six minutes, added to what the last round left.
inline constexpr int kMatchSeconds = 360;
inline constexpr int kMatchStartSeconds = 10;
inline constexpr float kJoinDelay = 5;

} // namespace tournament_timer
