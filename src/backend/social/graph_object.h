// Typed views of what the social graph answers. They are values: copy them freely.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/social/value_path.h"
#include "engine/value.h"

namespace social::facebook {

// Every path is a list of keys joined by "/".
class GraphObject {
public:
    // Starts as an empty map, not as null.
    GraphObject() : m_value(engine::ValueMap{}) {}
    // Takes any value, null included, and does not check that it is a map. Readers must be ready
    // for missing members.
    explicit GraphObject(engine::Value value) : m_value(std::move(value)) {}

    const engine::Value& getValue() const { return m_value; }
    // Returns a reference that may point into this object, so copy the value before the object is
    // changed or destroyed.
    const engine::Value& get(const std::string& path) const { return utils::ValueGetter::get(m_value, path); }
    bool hasProperty(const std::string& path) const;
    bool getBool(const std::string& path) const { return utils::ValueGetter::getBool(m_value, path); }
    int getInt(const std::string& path) const { return utils::ValueGetter::getInt(m_value, path); }
    std::int64_t getLong(const std::string& path) const { return utils::ValueGetter::getLong(m_value, path); }
    float getFloat(const std::string& path) const { return utils::ValueGetter::getFloat(m_value, path); }
    double getDouble(const std::string& path) const { return utils::ValueGetter::getDouble(m_value, path); }
    std::string getString(const std::string& path) const {
        return utils::ValueGetter::getString(m_value, path);
    }

    // A path may lead into nested maps: "__profiles__/7/score" sets one member of one profile. The
    // value is taken by copy and moved on, so the caller's own is untouched.
    template <class T>
    void set(const std::string& path, T value) {
        utils::ValueSetter::set(m_value, path, std::move(value));
    }
    void clear(const std::string& path) { utils::ValueSetter::clear(m_value, path); }

    // Gives nothing when the path is missing or null. Otherwise T wraps a copy, so changes to the
    // result do not reach this object until they are set back.
    template <class T>
    std::optional<T> getProperty(const std::string& path) const {
        return hasProperty(path) ? std::optional<T>(T(get(path))) : std::nullopt;
    }

    // Wraps a copy of each element in the order of the list. No element is skipped, not even a
    // null one, so callers check the members they need.
    template <class T>
    std::vector<T> getPropertyAsList(const std::string& path) const {
        std::vector<T> list;
        for (const engine::Value& element : get(path).asList())
            list.emplace_back(element);
        return list;
    }

private:
    // The only state. The structs below add no fields of their own, so each can be rebuilt from
    // another's getValue().
    engine::Value m_value;
};

struct GraphPictureData : GraphObject {
    using GraphObject::GraphObject;
    std::string getUrl() const { return getString("url"); }
};

// The address lies two levels down, as in {"picture": {"data": {"url": "..."}}}.
struct GraphPicture : GraphObject {
    using GraphObject::GraphObject;
    std::optional<GraphPictureData> getPictureData() const { return getProperty<GraphPictureData>("data"); }
};

// Serves both the network's answers and the cached profiles. The Facebook class writes SCORE and
// INSTALLED into the profiles itself, so a cached user can hold members that the answer lacked.
struct GraphUser : GraphObject {
    static constexpr char ID[] = "id";
    static constexpr char NAME[] = "name";
    static constexpr char FIRST_NAME[] = "first_name";
    static constexpr char LAST_NAME[] = "last_name";
    static constexpr char SCORE[] = "score";
    static constexpr char INSTALLED[] = "installed";

    using GraphObject::GraphObject;
    std::string getId() const { return getString(ID); }
    std::string getName() const { return getString(NAME); }
    std::string getFirstName() const { return getString(FIRST_NAME); }
    std::string getLastName() const { return getString(LAST_NAME); }
    std::optional<GraphPicture> getPicture() const { return getProperty<GraphPicture>("picture"); }
    // Empty when the user has no picture.
    std::string getPictureUrl() const;
};

// One entry of a score list, with the user nested beside the score. The user may be absent, so
// check it before use.
struct GraphScore : GraphObject {
    using GraphObject::GraphObject;
    std::optional<GraphUser> getUser() const { return getProperty<GraphUser>("user"); }
    std::int64_t getScore() const { return getLong("score"); }
};

struct GraphRequest : GraphObject {
    using GraphObject::GraphObject;
    std::string getId() const { return getString("id"); }
};

} // namespace social::facebook
