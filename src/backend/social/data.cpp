/*
 * Loads a value map from a property list when built, and writes the whole map back only when save
 * is called.
 */
#include "backend/social/data.h"

#include "engine/files.h"

namespace social::data {

Data::Data(std::string path)
    : GraphObject(engine::files::readPropertyList(path).value_or(engine::ValueMap{})),
      m_path(std::move(path)) {}

bool Data::save(const std::string& path) const {
    return engine::files::writePropertyList(path, getValue().asMap());
}

bool Data::isOnDisk() const {
    return engine::files::exists(m_path);
}

} // namespace social::data
