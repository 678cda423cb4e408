// Player records, who may write them, and the challenges that wait for them.
#include "backend/api.h"
#include "backend/secrets.h"

namespace services::backend {
namespace {

constexpr std::size_t kShortestToken = 32;
constexpr std::size_t kMostFields = 64;
// Several times what a long-played game sends.
constexpr std::size_t kLargestRecord = 32 * 1024;
constexpr std::size_t kLongestName = 128;
constexpr std::size_t kLongestChallenge = 512;
constexpr std::size_t kMostRecipients = 100;
// A challenger waits in his room for a minute or two. The game forgets at exit which challenges it has seen.
constexpr std::int64_t kChallengeSeconds = 300;

std::string tokenHash(const Call& call) {
    require(call.token.size() >= kShortestToken, "no installation token", Status::Unauthorized);
    return hashToken(call.token);
}

// Empty for a guest. Naming a social id proves nothing: it must be the one that is logged in.
std::string provenSocialId(const Call& call) {
    std::string claimed = call.field("social");
    require(claimed.empty() || claimed == ownAccount(call), "not this account's id", Status::Forbidden);
    return claimed;
}

std::string playerOfAccount(const Call& call, const std::string& socialId) {
    return call.database.first("SELECT id FROM players WHERE social_id = ?1", {socialId});
}

void grant(const Call& call, const std::string& player) {
    call.database.run("INSERT OR IGNORE INTO grants VALUES (?1, ?2)", {tokenHash(call), player});
}

void createPlayer(const Call& call, const std::string& player) {
    call.database.run("INSERT INTO players (id) VALUES (?1)", {player});
    grant(call, player);
}

// The first link of either side stays, so that no account ever loses its record.
void linkAccount(const Call& call, const std::string& player, const std::string& socialId) {
    if (!socialId.empty())
        call.database.run("UPDATE OR IGNORE players SET social_id = ?2 WHERE id = ?1 AND social_id IS NULL",
                          {player, socialId});
}

Fields readRecord(const Call& call, const std::string& player) {
    Fields record;
    for (const auto& row : call.database.run("SELECT key, value FROM fields WHERE player = ?1", {player}))
        record[row[0]] = row[1];
    return record;
}

void mergeRecord(const Call& call, const std::string& player, const Fields& pairs) {
    for (const char* shown : {"USER_NAME", "USER_IMG_PATH", "USER_FLAG_IMG_PATH"})
        require(valueOf(pairs, shown).size() <= kLongestName, "a name is too long");
    checkRankedFields(pairs);
    for (const auto& [key, value] : pairs)
        call.database.run("INSERT OR REPLACE INTO fields VALUES (?1, ?2, ?3)", {player, key, value});
    const Fields record = readRecord(call, player);
    require(record.size() <= kMostFields, "too many fields");
    std::size_t bytes = 0;
    for (const auto& [key, value] : record)
        bytes += key.size() + value.size();
    require(bytes <= kLargestRecord, "the record is too large", Status::TooLarge);
}

// Whether the caller is logged in to the social account that the record is linked to. That proves the
// record his, so an installation that lost its token finds its way back to it.
bool ownsThroughAccount(const Call& call, const std::string& player) {
    return !call.socialToken.empty() &&
           !call.database
                .first(
                    "SELECT players.id FROM players JOIN logins ON logins.account = players.social_id "
                    "WHERE players.id = ?1 AND logins.token_hash = ?2",
                    {player, hashToken(call.socialToken)})
                .empty();
}

} // namespace

std::string ownPlayer(const Call& call) {
    std::string player = call.field("player");
    const bool granted = !call.database
                              .first("SELECT player FROM grants WHERE token_hash = ?1 AND player = ?2",
                                     {tokenHash(call), player})
                              .empty();
    if (!granted) {
        require(ownsThroughAccount(call, player), "not this installation's record", Status::Forbidden);
        grant(call, player);
    }
    return player;
}

std::string savePlayer(const Call& call) {
    const Fields pairs = parsePairs(call.field("record"));
    if (!call.field("player").empty()) {
        mergeRecord(call, ownPlayer(call), pairs);
        return kDone;
    }

    const std::string socialId = provenSocialId(call);
    if (const std::string known = playerOfAccount(call, socialId); !known.empty()) {
        grant(call, known);
        return jsonObject({{"player", known}}, {{"record", jsonObject(readRecord(call, known))}});
    }

    require(pairs.contains("USER_NAME"), "a new record needs a name");
    const std::string player = newObjectId();
    createPlayer(call, player);
    linkAccount(call, player, socialId);
    mergeRecord(call, player, pairs);
    return jsonObject({{"player", player}});
}

std::string linkPlayer(const Call& call) {
    // A saved game that began on another server brings an id that nobody has here. It keeps it.
    const std::string player = call.field("player");
    require(isIdentifier(player), "malformed object id");
    if (call.database
            .run("SELECT 1 FROM players WHERE id = ?1 UNION SELECT 1 FROM accounts WHERE id = ?1", {player})
            .empty())
        createPlayer(call, player);
    linkAccount(call, ownPlayer(call), provenSocialId(call));
    return kDone;
}

std::string hasSocialRecord(const Call& call) {
    return jsonObject(
        {{"available", playerOfAccount(call, provenSocialId(call)).empty() ? "false" : "true"}});
}

std::string sendChallenges(const Call& call) {
    const std::string sender = ownPlayer(call);
    const auto recipients = split(call.field("recipients"), ',');
    const auto records = split(call.field("records"), ',');
    require(recipients.size() == records.size() && records.size() <= kMostRecipients,
            "one record for each recipient");

    // A user id is a social id or an object id.
    const auto playerOf = [&](const std::string& userId) {
        return call.database.first("SELECT id FROM players WHERE id = ?1 OR social_id = ?1", {userId});
    };
    call.database.run("DELETE FROM challenges WHERE sent <= ?1", {call.now - kChallengeSeconds});
    for (std::size_t index = 0; index < records.size(); ++index) {
        const auto parts = split(records[index], ';');
        require(parts.size() >= 5 && records[index].size() <= kLongestChallenge, "malformed challenge");
        require(playerOf(parts[1]) == sender, "a challenge must name its sender", Status::Forbidden);
        if (const std::string recipient = playerOf(recipients[index]); !recipient.empty())
            call.database.run("INSERT OR REPLACE INTO challenges VALUES (?1, ?2, ?3)",
                              {recipient, records[index], call.now});
    }
    return kDone;
}

std::string listChallenges(const Call& call) {
    std::vector<std::string> records;
    for (const auto& row :
         call.database.run("SELECT record FROM challenges WHERE player = ?1 AND sent > ?2 ORDER BY rowid",
                           {ownPlayer(call), call.now - kChallengeSeconds}))
        records.push_back(row[0]);
    return jsonObject({{"records", join(records, ",")}});
}

} // namespace services::backend
