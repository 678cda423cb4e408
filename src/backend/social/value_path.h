// Reading and writing the members of nested value maps by a path of keys joined by "/".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/value.h"

namespace social::utils {

// A missing path reads as the null value: "", 0 or false.
namespace ValueGetter {
const engine::Value& get(const engine::Value& root, const std::string& path);
const engine::Value& get(const engine::Value& root, const std::vector<std::string>& keys);
bool getBool(const engine::Value& root, const std::string& path);
int getInt(const engine::Value& root, const std::string& path);
std::int64_t getLong(const engine::Value& root, const std::string& path);
float getFloat(const engine::Value& root, const std::string& path);
double getDouble(const engine::Value& root, const std::string& path);
std::string getString(const engine::Value& root, const std::string& path);
} // namespace ValueGetter

// Missing maps on the way are made; a member on the way that is not a map ends the walk and nothing is set.
namespace ValueSetter {
void set(engine::Value& root, const std::string& path, engine::Value value);
void set(engine::Value& root, const std::string& path, int value);
void set(engine::Value& root, const std::string& path, bool value);
void set(engine::Value& root, const std::string& path, const std::string& value);
void set(engine::Value& root, const std::string& path, const char* value);
// These three are kept as text.
void set(engine::Value& root, const std::string& path, std::int64_t value);
void set(engine::Value& root, const std::string& path, float value);
void set(engine::Value& root, const std::string& path, double value);
void clear(engine::Value& root, const std::string& path);
} // namespace ValueSetter

} // namespace social::utils
