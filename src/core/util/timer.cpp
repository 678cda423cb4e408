/*
 * Splits the engine clock's seconds into the local hour, minute and second, through one shared
 * object.
 */
#include "core/util/timer.h"

#include <ctime>

#include "engine/clock.h"

Timer& Timer::SharedInstance() {
    static Timer instance;
    return instance;
}

TimeOfDay Timer::now() const {
    const std::time_t seconds = engine::clock::seconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}
