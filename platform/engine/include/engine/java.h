// Static Java methods, looked up by class, name and signature. The host defines them and the game calls them.
#pragma once

#include <functional>

#include "engine/value.h"

namespace engine::java {

// A string array travels as a list and a bundle as a map.
using Method = std::function<Value(const ValueList& arguments)>;

// The null value, which reads as false, 0 or "", when there is no such method.
Value call(std::string_view className, std::string_view name, std::string_view signature,
           const ValueList& arguments = {});

void define(std::string_view className, std::string_view name, std::string_view signature, Method method);
void forgetAll();

} // namespace engine::java
