// Calls of the Java class that talks to the backend. Without that class they do nothing.
#pragma once

#include <string>
#include <type_traits>

#include "engine/java.h"

// Every method returns nothing and takes texts and ints, so the arguments spell its signature.
template <class... Arguments>
void callParseHelper(const char* method, const Arguments&... arguments) {
    std::string signature = "(";
    ((signature += std::is_same_v<Arguments, int> ? "I" : "Ljava/lang/String;"), ...);
    engine::java::call("com/brelmomobile/parse/ParseHelper", method, signature + ")V",
                       {engine::Value(arguments)...});
}
