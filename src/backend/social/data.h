// A value map kept in memory and saved, when asked, as a property list. Read back from its file a member may
// have become text, so stores are read with getString and getLong.
#pragma once

#include <string>

#include "backend/social/graph_object.h"

namespace social::data {

class Data : public facebook::GraphObject {
public:
    // Starts with what the file holds, or empty when it is missing or unreadable.
    explicit Data(std::string path);

    // False when the file could not be written whole.
    bool save() const { return save(m_path); }
    bool save(const std::string& path) const;
    bool isOnDisk() const;

private:
    std::string m_path;
};

} // namespace social::data
