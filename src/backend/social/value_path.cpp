#include "backend/social/value_path.h"

#include "backend/social/string_utils.h"

namespace social::utils {

using engine::Value;

namespace {

std::vector<std::string> keysOf(const std::string& path) {
    return StringUtils::split(path, "/");
}

} // namespace

const Value& ValueGetter::get(const Value& root, const std::vector<std::string>& keys) {
    const Value* reached = &root;
    for (const std::string& key : keys)
        reached = &(*reached)[key];
    return *reached;
}

const Value& ValueGetter::get(const Value& root, const std::string& path) {
    return get(root, keysOf(path));
}

bool ValueGetter::getBool(const Value& root, const std::string& path) {
    return get(root, path).asBool();
}

int ValueGetter::getInt(const Value& root, const std::string& path) {
    return get(root, path).asInt();
}

std::int64_t ValueGetter::getLong(const Value& root, const std::string& path) {
    return UtilHelper::toInt64(getString(root, path));
}

float ValueGetter::getFloat(const Value& root, const std::string& path) {
    return get(root, path).asFloat();
}

double ValueGetter::getDouble(const Value& root, const std::string& path) {
    return get(root, path).asDouble();
}

std::string ValueGetter::getString(const Value& root, const std::string& path) {
    return get(root, path).asString();
}

void ValueSetter::set(Value& root, const std::string& path, Value value) {
    Value* reached = &root;
    for (const std::string& key : keysOf(path)) {
        if (!reached->isMap())
            return;
        reached = &reached->map().try_emplace(key, engine::ValueMap{}).first->second;
    }
    *reached = std::move(value);
}

void ValueSetter::set(Value& root, const std::string& path, int value) {
    set(root, path, Value(value));
}

void ValueSetter::set(Value& root, const std::string& path, bool value) {
    set(root, path, Value(value));
}

void ValueSetter::set(Value& root, const std::string& path, const std::string& value) {
    set(root, path, Value(value));
}

void ValueSetter::set(Value& root, const std::string& path, const char* value) {
    set(root, path, Value(value));
}

void ValueSetter::set(Value& root, const std::string& path, std::int64_t value) {
    set(root, path, StringUtils::toString(value));
}

void ValueSetter::set(Value& root, const std::string& path, float value) {
    set(root, path, StringUtils::toString(value));
}

void ValueSetter::set(Value& root, const std::string& path, double value) {
    set(root, path, StringUtils::toString(value));
}

void ValueSetter::clear(Value& root, const std::string& path) {
    std::vector<std::string> keys = keysOf(path);
    const std::string last = keys.back();
    keys.pop_back();
    if (!ValueGetter::get(root, keys).isMap())
        return;
    Value* holder = &root;
    for (const std::string& key : keys)
        holder = &holder->map()[key];
    holder->map().erase(last);
}

} // namespace social::utils
