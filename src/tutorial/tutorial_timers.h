// The names of the tutorial scene's timers, so that a skip or the exit can stop every one of them.
#pragma once

namespace tutorial_timer {
// The text is what tells one timer from another, so no two names may be equal: stopping one would
// then also hit the other. Being inline, the arrays can sit in a header that several source files
// include.
inline constexpr char kComputerBowler[] = "tute computer bowler";
inline constexpr char kComputerBatsman[] = "tute computer batsman";
inline constexpr char kComputerStroke[] = "tute computer stroke";
inline constexpr char kTimingLesson[] = "tute timing lesson";
inline constexpr char kAfterLesson[] = "tute after lesson";
inline constexpr char kEndPopup[] = "tute end popup";
inline constexpr char kNextDelivery[] = "tute next delivery";
inline constexpr char kPowerBar[] = "tute power bar";
inline constexpr char kLaunchDial[] = "tute launch dial";
inline constexpr char kMarkerDial[] = "tute marker dial";
inline constexpr char kBatBallClock[] = "tute bat-ball clock";
inline constexpr char kBallHitWatch[] = "tute ball-hit watch";
inline constexpr char kHintTrail[] = "tute hint trail";
inline constexpr char kDoubleTap[] = "tute double tap";
inline constexpr char kFielder[] = "tute fielder";
inline constexpr char kCatchEffects[] = "tute catch effects";
// A new name above has to be added here as well, or code that walks this list to stop the timers
// would miss it. The array takes its length from the initializer, so no count needs changing.
inline constexpr const char* kAll[] = {kComputerBowler, kComputerBatsman, kComputerStroke, kTimingLesson,
                                       kAfterLesson,    kEndPopup,        kNextDelivery,   kPowerBar,
                                       kLaunchDial,     kMarkerDial,      kBatBallClock,   kBallHitWatch,
                                       kHintTrail,      kDoubleTap,       kFielder,        kCatchEffects};
} // namespace tutorial_timer
