// The names of the match scene's timers and actions, so that each is stopped where it was started.
#pragma once

namespace match_timer {
// The text is the key by which a timer is started and stopped, so no two may be equal: stopping
// one would stop the other as well.
inline constexpr char kNetworkCheck[] = "network check";
inline constexpr char kConnectionPopups[] = "connection popups";
inline constexpr char kRemoveConnectionPopup[] = "remove connection popup";
inline constexpr char kPowerBar[] = "power bar";
inline constexpr char kTimerBar[] = "timer bar";
// Started when a bowling touch ends and stopped when the next one begins, so the marker rests
// during a drag.
inline constexpr char kMarkerTimer[] = "marker timer";
inline constexpr char kTapHandler[] = "tap handler";
// Stopped by endBollingSession only when the match was still open, whereas the ball-hit watch,
// body collision and computer batsman timers are stopped there in any case.
inline constexpr char kBatBallClock[] = "bat-ball clock";
inline constexpr char kBallHitWatch[] = "ball-hit watch";
inline constexpr char kComputerBowler[] = "computer bowler";
inline constexpr char kComputerBatsmanWait[] = "computer batsman wait";
inline constexpr char kComputerBatsman[] = "computer batsman";
inline constexpr char kDelayedPopup[] = "delayed popup";
inline constexpr char kBallTrail[] = "ball trail";
inline constexpr char kBallTrailEnd[] = "ball trail end";
inline constexpr char kFireTrail[] = "fire trail";
inline constexpr char kFireTrailEnd[] = "fire trail end";
inline constexpr char kCatchEffects[] = "catch effects";
inline constexpr char kInningsChange[] = "innings change";
inline constexpr char kGameOver[] = "game over";
inline constexpr char kResultScreen[] = "result screen";
inline constexpr char kCameraFlash[] = "camera flash";
inline constexpr char kScoreBoards[] = "score boards";
inline constexpr char kBodyCollision[] = "body collision";
inline constexpr char kStrokeReplay[] = "stroke replay";
inline constexpr char kSwipeReplay[] = "swipe replay";
inline constexpr char kComputerChat[] = "computer chat";
} // namespace match_timer

// Action tags.
namespace match_action {
// Tags let one action be stopped by itself: resetBallMarks ends the ball's path without touching
// its other actions. They must stay distinct for that.
inline constexpr int kBallPath = 101;
inline constexpr int kShadowPath = 102;
inline constexpr int kBlink = 103;
inline constexpr int kShotFlight = 104;
} // namespace match_action
