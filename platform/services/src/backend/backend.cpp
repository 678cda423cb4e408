/*
 * Serves the game's calls, its web pages and its pictures over HTTP. A posted call is read up to a
 * limit, parsed into fields, joined with the caller's headers and the time into a Call, and run by
 * perform as its Reach demands. Operations that may write take turns on one connection, while
 * board reads borrow connections of their own. respond turns what comes back, or what is thrown,
 * into the HTTP answer. The handlers hold a plain pointer to Parts, so the Backend must outlive
 * the server's use of them.
 */
#include "backend/backend.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <mutex>

#include "backend/allowance.h"
#include "backend/api.h"
#include "backend/pictures.h"
#include "backend/secrets.h"

namespace services {

using namespace backend;

namespace {

// The version of the game that was built with this server. backend.json may ask for a newer one.
constexpr char kClientVersion[] = "1.0.0";
constexpr std::size_t kLargestCall = 64 << 10;
constexpr std::size_t kLargestPhoto = 1 << 20;
constexpr int kUsualPictureSize = 50, kLargestPictureSize = 320;
constexpr char kJson[] = "application/json", kHtml[] = "text/html; charset=utf-8", kPng[] = "image/png";

using Operation = std::string (*)(const Call&);

// What an operation touches: a board read takes a connection of its own and holds no lock, so that nothing
// else waits for it, and what reads only the settings touches no database at all.
enum class Reach { Settings, Reads, Writes };

struct Route {
    const char* path;
    Operation operation;
    // A route that names no reach gets the writing connection and its lock. The pages below run
    // this way, so they wait for the operations that write.
    Reach reach = Reach::Writes;
};

std::string readVersion(const Call& call) {
    return jsonObject(call.settings.version);
}

// The single time is wrapped in a list, so the answer has the shape {"TournamentTime":[{...}]}.
std::string readTournamentTime(const Call& call) {
    return jsonObject({}, {{"TournamentTime", jsonArray({jsonObject(call.settings.tournamentTime)})}});
}

constexpr Route kOperations[] = {
    {"/api/version", readVersion, Reach::Settings},
    {"/api/tournament-times", readTournamentTime, Reach::Settings},
    {"/api/players/save", savePlayer},
    {"/api/players/link", linkPlayer},
    {"/api/players/social-record", hasSocialRecord},
    {"/api/challenges/send", sendChallenges},
    {"/api/challenges/list", listChallenges},
    {"/api/scores/save", saveScore},
    {"/api/scores/board", readBoard, Reach::Reads},
    {"/api/events/list", listEvents},
    {"/api/events/joined", listJoinedEvents},
    {"/api/events/join", joinEvent},
    {"/api/events/entrant", updateEntry},
    {"/api/events/score", saveEventScore},
    {"/api/social/logout", logOut},
    {"/api/social/graph", readGraph},
    {"/api/social/post", addPost},
};

// These paths are matched as regular expressions, hence the escaped dot, which would otherwise
// stand for any character.
constexpr Route kPages[] = {
    {"/events/", eventsPage},
    {"/events/eventRuntimeList\\.html", eventBoardPage},
    {"/store/apps/details", storePage},
};

// A Refusal is meant for the caller: its status and text go out as JSON, even where the route
// serves HTML or a picture. Any other exception is printed on standard error, and the caller sees
// a bare 500.
void respond(httplib::Response& response, const char* type, const std::function<std::string()>& answer) {
    try {
        response.set_content(answer(), type);
    } catch (const Refusal& refusal) {
        response.status = static_cast<int>(refusal.status);
        response.set_content(jsonObject({{"error", refusal.what()}}), kJson);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "backend: {}\n", failure.what());
        response.status = 500;
    }
}

httplib::Server::Handler answering(const char* type,
                                   std::function<std::string(const httplib::Request&)> answer) {
    return [type, answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        respond(response, type, [&] { return answer(request); });
    };
}

using Posted = std::function<std::string(const httplib::Request&, const std::string& body)>;

// The body is taken as it arrives and refused at its first byte over the limit: one sent in chunks has no
// length to be judged by beforehand, and read whole it would take the server's memory.
httplib::Server::HandlerWithContentReader posting(std::size_t most, Posted answer) {
    return [most, answer = std::move(answer)](const httplib::Request& request, httplib::Response& response,
                                              const httplib::ContentReader& reader) {
        std::string body;
        // A declared length over the limit is refused without reading the body. A missing header
        // reads as 0 and passes, which leaves a chunked body to the count below.
        bool fits = std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10) <= most;
        const bool whole = fits && reader([&](const char* bytes, std::size_t length) {
                               // With 65,000 bytes held and a limit of 65,536, a piece of 1,000 is
                               // not appended, and returning false stops the reader.
                               fits = body.size() + length <= most;
                               if (fits)
                                   body.append(bytes, length);
                               return fits;
                           });
        respond(response, kJson, [&] {
            // Size is judged first: a body that is too large leaves whole false as well and would
            // otherwise be reported as cut short.
            require(fits, "the body is too large", Status::TooLarge);
            require(whole, "the body was cut short");
            return answer(request, body);
        });
    };
}

// A width that is missing, zero, negative or no number gives 50, and 1000 gives 320. The limit is
// applied to the long, before the cast to int could change a huge value.
std::string profilePicture(const httplib::Request& request) {
    const long width = std::strtol(request.get_param_value("width").c_str(), nullptr, 10);
    return drawProfilePicture(
        request.matches[1],
        width > 0 ? static_cast<int>(std::min<long>(width, kLargestPictureSize)) : kUsualPictureSize);
}

} // namespace

// What the requests share. mutex guards the writing database and readersMutex the list of idle
// readers; settings is const and is read without a lock.
struct Backend::Parts {
    Parts(const std::filesystem::path& dataDir, Clock time)
        : settings(Settings::load(dataDir)),
          file(dataDir / "backend.sqlite"),
          database(file),
          clock(std::move(time)) {}

    // The Call refers to the connection and the settings without owning them, so it must not
    // outlive either. Fractions of a second are dropped: 12.9 becomes 12.
    Call callOf(const httplib::Request& request, Fields fields, Database& connection) {
        return {connection,
                settings,
                static_cast<std::int64_t>(clock()),
                "http://" + request.get_header_value("Host"),
                request.get_header_value("X-Installation-Token"),
                request.get_header_value("X-Social-Token"),
                std::move(fields)};
    }
    Call callOf(const httplib::Request& request, Fields fields) {
        return callOf(request, std::move(fields), database);
    }

    // The answer leaves only after the commit.
    std::string transact(const std::function<std::string()>& work) {
        // The lock is taken before the transaction and, as locals end in reverse order, released
        // after it. If work throws, the commit is skipped and the exception goes on to respond.
        // work must not call transact or perform itself, because the mutex cannot be locked twice
        // by one thread.
        const std::lock_guard lock(mutex);
        Database::Transaction transaction(database);
        std::string answer = work();
        transaction.commit();
        return answer;
    }

    std::string perform(Operation operation, const Call& call) {
        return transact([&] { return operation(call); });
    }

    std::string perform(const Route& route, const httplib::Request& request, Fields fields) {
        if (route.reach == Reach::Writes)
            return perform(route.operation, callOf(request, std::move(fields)));
        // This Call still carries the writing database, but no lock is held, so an operation with
        // this reach must keep to the settings.
        if (route.reach == Reach::Settings)
            return route.operation(callOf(request, std::move(fields)));
        // Declared before the transaction so that it is destroyed after it. The other way round,
        // the connection would be back in the list, open to another thread, with its transaction
        // still unfinished.
        const Borrowed reader(*this);
        // One transaction, so that the answer comes from one state of the database.
        Database::Transaction snapshot(*reader.database);
        std::string answer = route.operation(callOf(request, std::move(fields), *reader.database));
        snapshot.commit();
        return answer;
    }

    // A reader, given back when the request is done with it, answered or refused.
    struct Borrowed {
        explicit Borrowed(Parts& owner) : parts(owner), database(owner.takeReader()) {}
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;
        ~Borrowed() {
            const std::lock_guard lock(parts.readersMutex);
            parts.idleReaders.push_back(std::move(database));
        }
        Parts& parts;
        std::unique_ptr<Database> database;
    };

    // As many readers are kept as have been needed at once, which the server's workers bound.
    std::unique_ptr<Database> takeReader() {
        {
            // The lock covers the list only. When no reader is idle, it is released before a new
            // connection is opened, so that other requests can take or return theirs meanwhile.
            const std::lock_guard lock(readersMutex);
            if (!idleReaders.empty()) {
                std::unique_ptr<Database> reader = std::move(idleReaders.back());
                idleReaders.pop_back();
                return reader;
            }
        }
        return std::make_unique<Database>(file, Database::Access::Reader);
    }

    const Settings settings;
    // Must stay above database, which is opened from it: members are built in the order they are
    // declared, whatever the constructor's list says.
    const std::filesystem::path file;
    Database database; // the one that writes, under the mutex
    Clock clock;
    std::mutex mutex;
    std::mutex readersMutex;
    std::vector<std::unique_ptr<Database>> idleReaders;
    Allowance newRecords;
};

Backend::Backend(const std::filesystem::path& dataDir, Clock clock)
    : m_parts(std::make_unique<Parts>(dataDir, std::move(clock))) {}

Backend::~Backend() = default;

void Backend::mount(httplib::Server& server) {
    using httplib::Request;
    Parts* parts = m_parts.get();
    // The server-wide limit has to admit the largest body, a photo; posting holds the other calls
    // to their smaller one.
    server.set_payload_max_length(kLargestPhoto);

    for (const Route& route : kOperations) {
        server.Post(
            route.path, posting(kLargestCall, [parts, route](const Request& request, const auto& body) {
                Fields fields = parseFields(body);
                // A save that names no record makes one.
                if (route.operation == savePlayer && valueOf(fields, "player").empty())
                    require(parts->newRecords.take(request.remote_addr, parts->clock()),
                            "too many new players from this address; try again later", Status::TooMany);
                return parts->perform(route, request, std::move(fields));
            }));
    }
    server.Post("/api/time", posting(kLargestCall, [parts](const Request&, const auto&) {
                    // Multiplied before the cast, so that the fraction survives: 12.5 seconds give
                    // 12500.
                    return jsonObject(
                        {{"milliseconds", std::to_string(static_cast<std::int64_t>(parts->clock() * 1000))}});
                }));
    server.Post("/api/social/login", posting(kLargestCall, [parts](const Request& request, const auto& body) {
                    const Call call = parts->callOf(request, parseFields(body));
                    // Two separate transactions share one Call, and so one time and one set of
                    // fields. Another request may commit between them, which is why logIn is
                    // handed the very salt that the hash was made with.
                    const std::string salt = parts->perform(saltForLogin, call);
                    const std::string hash = hashPassphrase(call.field("passphrase"), salt);
                    return parts->transact([&] { return logIn(call, salt, hash); });
                }));
    server.Post("/api/social/photo",
                posting(kLargestPhoto, [parts](const Request& request, const auto& body) {
                    // The body is the picture itself and is not parsed, so the Call has no fields.
                    return parts->transact([&] { return savePhoto(parts->callOf(request, {}), body); });
                }));

    for (const Route& route : kPages) {
        // The query parameters take the place of posted fields, which lets pages run through the
        // same perform as the calls.
        server.Get(route.path, answering(kHtml, [parts, route](const Request& request) {
                       return parts->perform(route, request, {request.params.begin(), request.params.end()});
                   }));
    }
    server.Get(R"(/graph/([\w-]{1,64})/picture)", answering(kPng, profilePicture));
    // The pattern limits the id to 64 letters, digits, underscores and hyphens, and the second
    // group picks the picture. Only the settings are read, so no lock is needed.
    server.Get(R"(/events/([\w-]{1,64})/(image|icon)\.png)", answering(kPng, [parts](const Request& request) {
                   const Event* event = parts->settings.event(request.matches[1]);
                   require(event != nullptr, "no such event", Status::NotFound);
                   return request.matches[2] == "icon" ? event->icon : event->image;
               }));
}

std::map<std::string, std::string> Backend::clientSettings(const std::string& baseUrl) const {
    return {{"backend_url", baseUrl},
            {"graph_url", baseUrl + "/graph/"},
            {"events_url", baseUrl + "/events/"},
            {"store_url", baseUrl},
            {"client_version", kClientVersion}};
}

} // namespace services
