// Sends analytics events to the Java side.
#pragma once

#include <string>

#include "core/constants/analytics_events.h"

namespace AnalyticX {

void logEvent(const std::string& name);
// The number takes the place of the name's "%d".
void logEvent(const std::string& name, int number);

} // namespace AnalyticX
