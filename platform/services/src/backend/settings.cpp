/*
 * Loads backend.json into a Settings value, after writing a default file if there is none. The
 * JSON is checked piece by piece on the way: each helper throws std::runtime_error at the first
 * problem, and load puts the path of the file in front of the message. Pictures are read or drawn
 * at the same time, so each event holds its PNG bytes once loading is done.
 */
#include "backend/settings.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "backend/pictures.h"

namespace services::backend {
namespace {

// The text is read back through readSettings right after it is written, so it must pass the same
// checks as a file edited by hand.
constexpr char kDefaults[] = R"({
  "version": {"APP_VERSION": "1.0.0", "MULTIPLIER_VALUE": "2", "APP_PROMOTION_URL": "", "APP_PROMOTION_PACKAGE": ""},
  "tournaments": {
    "TYPE": "0", "UPDATE_FOR_SERVER_TIME": "0", "TIME_DIFF_4P": "0", "TIME_DIFF_8P": "0",
    "TIME_START_4P": "[00:00]", "TIME_END_4P": "[24:00]", "TIME_START_8P": "[00:00]", "TIME_END_8P": "[24:00]"
  },
  "events": [
    {"objectId": "floodlight", "EVENT_NAME": "Floodlight Cup", "EVENT_CODE": "HOWZAT", "EVENT_STATUS": "6",
     "EVENT_ROOM_ID": "0", "EVENT_IMG": "", "EVENT_ICON": ""}
  ],
  "invitable_friends": ["Anika Rowan", "Devan Hale", "Mira Castell", "Tobin Ashby"]
}
)";

void expect(bool holds, const std::string& problem) {
    if (!holds)
        throw std::runtime_error(problem);
}

// The check for a regular file is needed because opening a directory as a stream can succeed on
// some systems.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    expect(file && std::filesystem::is_regular_file(path), "cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

// The text goes to a draft that is renamed once it is complete, so an interrupted write leaves no
// half-written backend.json, which later starts would take for the real one. The stream is a
// temporary, closed before the rename.
void writeDefaults(const std::filesystem::path& path) {
    const std::filesystem::path draft = path.string() + ".new";
    expect(static_cast<bool>(std::ofstream(draft) << kDefaults << std::flush), "it cannot be written");
    std::filesystem::rename(draft, path);
}

// The result points into the document and is valid only as long as that lives.
const rapidjson::Value& member(const rapidjson::Value& object, const std::string& name,
                               rapidjson::Type type) {
    const auto found = object.FindMember(name.c_str());
    expect(found != object.MemberEnd() && found->value.GetType() == type,
           '"' + name + "\" is missing or of the wrong kind");
    return found->value;
}

// The game reads every member as text, so whole numbers are turned into text here.
Fields readFields(const rapidjson::Value& object) {
    expect(object.IsObject(), "an event must be an object");
    Fields fields;
    for (const auto& entry : object.GetObject()) {
        const std::string name = entry.name.GetString();
        // IsInt means a whole number that fits 32 bits: 6 becomes "6", while 1.5, true and
        // 3000000000 are refused.
        expect(entry.value.IsString() || entry.value.IsInt(),
               '"' + name + "\" must be a string or a whole number");
        fields[name] = entry.value.IsInt() ? std::to_string(entry.value.GetInt()) : entry.value.GetString();
    }
    return fields;
}

Event readEvent(const rapidjson::Value& object, const std::filesystem::path& dataDir) {
    Event event;
    event.fields = readFields(object);
    event.id = valueOf(event.fields, "objectId");
    expect(isIdentifier(event.id), "an event's \"objectId\" must be letters, digits, \"_\" or \"-\"");
    const std::string image = valueOf(event.fields, "EVENT_IMG");
    const std::string icon = valueOf(event.fields, "EVENT_ICON");
    // A missing EVENT_IMG and an empty one mean the same: the picture is drawn from the id.
    // Otherwise the name is taken relative to the data folder, and a file that cannot be read
    // stops the loading.
    event.image = image.empty() ? drawEventImage(event.id) : readFile(dataDir / image);
    event.icon = icon.empty() ? drawEventIcon(event.id) : readFile(dataDir / icon);
    return event;
}

Settings readSettings(const std::string& json, const std::filesystem::path& dataDir) {
    rapidjson::Document document;
    // The iterative parser keeps its own stack, so deeply nested JSON does not use up the call
    // stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    expect(!document.HasParseError(), rapidjson::GetParseError_En(document.GetParseError()));
    expect(document.IsObject(), "it must hold an object");

    Settings settings;
    settings.version = readFields(member(document, "version", rapidjson::kObjectType));
    settings.tournamentTime = readFields(member(document, "tournaments", rapidjson::kObjectType));
    for (const auto& entry : member(document, "events", rapidjson::kArrayType).GetArray()) {
        Event event = readEvent(entry, dataDir);
        // Looks among the events added so far, so this must come before the push_back.
        expect(!settings.event(event.id), "two events have the id " + event.id);
        settings.events.push_back(std::move(event));
    }
    for (const auto& name : member(document, "invitable_friends", rapidjson::kArrayType).GetArray()) {
        expect(name.IsString(), "an invitable friend must be a name");
        settings.invitableFriends.emplace_back(name.GetString());
    }
    return settings;
}

} // namespace

Settings Settings::load(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / "backend.json";
    try {
        std::filesystem::create_directories(dataDir);
        if (!std::filesystem::exists(path))
            writeDefaults(path);
        return readSettings(readFile(path), dataDir);
    } catch (const std::runtime_error& problem) {
        // Errors of std::filesystem derive from std::runtime_error too, so they also get the path.
        throw std::runtime_error(path.string() + ": " + problem.what());
    }
}

// The pointer leads into the events vector, and is valid until that is changed or destroyed.
const Event* Settings::event(const std::string& id) const {
    for (const Event& candidate : events) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

} // namespace services::backend
