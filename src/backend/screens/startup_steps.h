// Where the log-in and name popups send the start-up screen.
#pragma once

inline constexpr int kSocialLoginStep = 2;
inline constexpr int kLoadDataStep = 8;
