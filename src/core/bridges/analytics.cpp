/*
 * Sends event names to one Java method, writing a number into the name first where one is given.
 */
#include "core/bridges/analytics.h"

#include "engine/java.h"

namespace AnalyticX {

void logEvent(const std::string& name) {
    engine::java::call("com/brelmomobile/Analytic/AnalyticBridge", "ApsalarEvent", "(Ljava/lang/String;)V",
                       {engine::Value(name)});
}

void logEvent(const std::string& name, int number) {
    std::string filled = name;
    // Only the first "%d" is replaced; a name without one goes out unchanged.
    if (const std::size_t at = filled.find("%d"); at != std::string::npos)
        filled.replace(at, 2, std::to_string(number));
    logEvent(filled);
}

} // namespace AnalyticX
