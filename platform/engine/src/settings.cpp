#include "engine/settings.h"

#include "engine/diagnostics.h"
#include "engine/files.h"

namespace engine {
namespace {

// The stored settings, a property list beside the player's other files.
constexpr const char* kSettingsFile = "settings.plist";

struct Store {
    std::string path; // the file the values were read from; "" before the first use
    ValueMap values;
};

Store& store() {
    static Store instance;
    return instance;
}

// The values of the current writable folder, read again when the folder has changed.
Store& current() {
    Store& state = store();
    const std::string path = files::writablePath().empty() ? "" : files::writablePath() + kSettingsFile;
    if (path != state.path) {
        state.path = path;
        state.values = path.empty() ? ValueMap{} : files::readPropertyList(path).value_or(ValueMap{});
    }
    return state;
}

Value& deploymentValue() {
    static Value configuration;
    return configuration;
}

} // namespace

namespace settings {

Value get(std::string_view key, const Value& fallback) {
    const ValueMap& values = current().values;
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void set(std::string_view key, const Value& value) {
    Store& state = current();
    const auto found = state.values.find(key);
    if (value.isNull()) {
        if (found == state.values.end()) {
            return;
        }
        state.values.erase(found);
    } else if (found != state.values.end() && found->second == value) {
        return;
    } else {
        state.values.insert_or_assign(std::string(key), value);
    }
    // Without a folder the settings last as long as the run.
    if (!state.path.empty() && !files::writePropertyList(state.path, state.values)) {
        reportProblem("Cannot store the settings in " + state.path);
    }
}

} // namespace settings

const Value& deployment() {
    return deploymentValue();
}

void setDeployment(Value configuration) {
    deploymentValue() = std::move(configuration);
}

} // namespace engine
