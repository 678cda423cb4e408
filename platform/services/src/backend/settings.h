// What the keeper of a server decides, read once from backend.json in the data folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "backend/texts.h"

namespace services::backend {

struct Event {
    Fields fields; // as the game reads them
    std::string id;
    std::string image; // PNG bytes
    std::string icon;
};

struct Settings {
    Fields version;
    Fields tournamentTime;
    std::vector<Event> events;
    std::vector<std::string> invitableFriends;

    // Writes the default file when there is none. Throws std::runtime_error, naming the file, when it is
    // wrong.
    static Settings load(const std::filesystem::path& dataDir);

    // Null when there is no such event.
    const Event* event(const std::string& id) const;
};

} // namespace services::backend
