// The hosted backend and the social network: player records, boards, challenges, events and accounts over
// HTTP.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "services/server.h"

namespace httplib {
class Server;
}

namespace services {

class Backend {
public:
    // Opens or creates its database and settings file in the folder. Throws std::runtime_error, with one line
    // for the user, when either cannot be used. The clock must not be empty.
    Backend(const std::filesystem::path& dataDir, Clock clock);
    ~Backend();

    // Adds the routes under /api/, /graph/ and /events/. The backend must outlive the server's threads.
    void mount(httplib::Server& server);

    // Its entries for client.json, given an address such as "http://127.0.0.1:8080".
    std::map<std::string, std::string> clientSettings(const std::string& baseUrl) const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace services
