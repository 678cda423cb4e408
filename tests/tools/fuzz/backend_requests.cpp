// What any caller may post to the backend: one request a line, its first byte the operation (from 'a') and
// the rest its body, each in a transaction of its own as the server runs it, against a database that starts
// empty.
#include <filesystem>
#include <iterator>
#include <string_view>

#include "backend/api.h"
#include "engine/files.h"
#include "fuzz_input.h"

namespace {

using namespace services::backend;

using Operation = std::string (*)(const Call&);

// The server's operations and pages, in no particular order.
constexpr Operation kOperations[] = {
    savePlayer, linkPlayer, hasSocialRecord,  sendChallenges, listChallenges, saveScore,
    readBoard,  listEvents, listJoinedEvents, joinEvent,      updateEntry,    saveEventScore,
    logOut,     readGraph,  addPost,          eventsPage,     eventBoardPage, storePage,
};
constexpr std::size_t kLogIn = std::size(kOperations);
constexpr std::size_t kPhoto = kLogIn + 1;
constexpr std::size_t kPairs = kLogIn + 2;
constexpr std::size_t kChoices = kLogIn + 3;

// Every caller of a run has the same installation; the passphrase's slow hash is left out.
constexpr char kToken[] = "fuzz-installation-token-0123456789abcdef";
constexpr char kHash[] = "fuzz-hash";

const Settings& settings() {
    static const Settings loaded = [] {
        fuzz::useGameFolders();
        return Settings::load(std::filesystem::path(engine::files::writablePath()) / "backend");
    }();
    return loaded;
}

// One request as the server would answer it: a refusal rolls its transaction back.
void serve(Database& database, std::string& socialToken, std::uint8_t choice, std::string_view body,
           std::int64_t now) {
    Call call{database, settings(), now, "http://127.0.0.1:1", kToken, socialToken, {}};
    try {
        if (choice % kChoices == kPairs) {
            parsePairs(body);
            return;
        }
        if (choice % kChoices != kPhoto) {
            call.fields = parseFields(std::string(body));
        }
        Database::Transaction transaction(database);
        if (choice % kChoices == kPhoto) {
            savePhoto(call, std::string(body));
        } else if (choice % kChoices == kLogIn) {
            const std::string salt = saltForLogin(call);
            const std::string answer = logIn(call, salt, kHash);
            // The token is the answer's only member.
            socialToken = parseFields(answer).at("token");
        } else {
            kOperations[choice % kChoices](call);
        }
        transaction.commit();
    } catch (const Refusal&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Input input = fuzz::split(data, size);
    Database database(":memory:");
    std::string socialToken;
    std::int64_t now = 1'798'000'000;
    std::string_view rest = input.text;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!line.empty()) {
            serve(database, socialToken, static_cast<std::uint8_t>(line[0] - 'a'), line.substr(1), now);
        }
        now += input.selector;
    }
    return 0;
}
