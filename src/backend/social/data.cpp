#include "backend/social/data.h"

#include "engine/files.h"

namespace social::data {

Data::Data(std::string path)
    : GraphObject(engine::files::readPropertyList(path).value_or(engine::ValueMap{})),
      m_path(std::move(path)) {}

void Data::save(const std::string& path) const {
    engine::files::writePropertyList(path, getValue().asMap());
}

} // namespace social::data
