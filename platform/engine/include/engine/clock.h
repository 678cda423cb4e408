// The one wall clock. Everything that reads the time or seeds from it asks here, so that a test can own it.
#pragma once

#include <cstdint>

namespace engine::clock {

// Seconds since the epoch. Safe on any thread.
double now();
std::int64_t seconds();
std::int64_t milliseconds();

// Stops the clock at the given time; from then on it moves only by advance().
void freezeAt(double epochSeconds);
void advance(double seconds);
// Lets the clock follow the wall clock again.
void thaw();

} // namespace engine::clock
