/*
 * Gives the engine a wall clock that can be stopped and moved by hand. The readers all go through
 * nanoseconds(), which returns the frozen moment if one is set and the system's time otherwise.
 * freezeAt() stops time, advance() has an effect only while it is stopped, and thaw() goes back to
 * the system clock.
 */
#include "engine/clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

// Whole nanoseconds, so that sixty steps of a sixtieth add up to a second however large the date is.
constexpr std::int64_t kPerSecond = 1'000'000'000;
constexpr std::int64_t kRunning = -1;
std::atomic<std::int64_t> frozenTime{kRunning};

std::int64_t nanoseconds() {
    const std::int64_t frozen = frozenTime;
    if (frozen != kRunning) {
        return frozen;
    }
    return std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Whole seconds are multiplied as integers, so only the fraction passes through floating point.
// For -0.25 the floor is -1 and the fraction 0.75, giving -1000000000 + 750000000 = -250000000.
std::int64_t toNanoseconds(double seconds) {
    const double whole = std::floor(seconds);
    return static_cast<std::int64_t>(whole) * kPerSecond + std::llround((seconds - whole) * kPerSecond);
}

} // namespace

double now() {
    return static_cast<double>(nanoseconds()) / kPerSecond;
}

std::int64_t seconds() {
    return nanoseconds() / kPerSecond;
}

std::int64_t milliseconds() {
    return nanoseconds() / (kPerSecond / 1000);
}

void freezeAt(double epochSeconds) {
    frozenTime = toNanoseconds(epochSeconds);
}

void advance(double seconds) {
    if (frozenTime != kRunning) {
        frozenTime += toNanoseconds(seconds);
    }
}

void thaw() {
    frozenTime = kRunning;
}

} // namespace engine::clock
