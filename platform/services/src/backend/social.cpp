// The social network. An account is a name and a passphrase, made at its first log-in; every other account on
// the server is its friend.
#include <algorithm>

#include "backend/api.h"
#include "backend/secrets.h"

namespace services::backend {
namespace {

// Signed, to match the count that std::count_if returns.
constexpr std::ptrdiff_t kShortestName = 3, kLongestName = 13;
constexpr std::size_t kShortestPassphrase = 6;
constexpr std::size_t kLongestPost = 4096;

// The name becomes a display name, which travels in the game's delimited texts.
bool isAccountName(const std::string& name) {
    // Counts UTF-8 characters, not bytes, by leaving out the continuation bytes (10xxxxxx): "é" is
    // the two bytes c3 a9 and counts once.
    const auto characters =
        std::count_if(name.begin(), name.end(), [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
    // The order matters: at least three characters means that the name is not empty, which front()
    // and back() need. The limit of 4 * 13 = 52 bytes is needed besides, since continuation bytes
    // are not counted.
    return characters >= kShortestName && characters <= kLongestName && name.size() <= 4 * kLongestName &&
           name.front() != ' ' && name.back() != ' ' && name.find_first_of(",;:|^/\\") == std::string::npos &&
           std::none_of(name.begin(), name.end(), [](unsigned char byte) { return byte < ' '; });
}

// Splits the name at its first blank: "Ann Lee Roy" gives "Ann" and "Lee Roy", and a name without
// a blank is all first name. The picture is nested as {"data": {"url": ...}}, so it is passed as
// raw JSON.
std::string describeUser(const Call& call, const std::string& id, const std::string& name, bool installed) {
    const std::size_t blank = name.find(' ');
    const std::string picture = jsonObject({{"url", call.origin + "/graph/" + id + "/picture"}});
    return jsonObject({{"id", id},
                       {"name", name},
                       {"first_name", name.substr(0, blank)},
                       {"last_name", blank == std::string::npos ? "" : name.substr(blank + 1)},
                       {"installed", installed ? "true" : "false"}},
                      {{"picture", jsonObject({}, {{"data", picture}})}});
}

} // namespace

// Finds the account by the hash of the social token, and refuses the request when there is no such
// log-in. The handlers that act for an account get its id from here, not from a field of the
// request.
std::string ownAccount(const Call& call) {
    std::string account = call.database.first("SELECT account FROM logins WHERE token_hash = ?1",
                                              {hashToken(call.socialToken)});
    require(!account.empty(), "not logged in", Status::Unauthorized);
    return account;
}

// The reasons given here and in logIn are shown to the player.
std::string saltForLogin(const Call& call) {
    require(isAccountName(call.field("name")), "A name is 3 to 13 letters or digits.");
    require(call.field("passphrase").size() >= kShortestPassphrase, "A passphrase is at least 6 characters.");
    const std::string salt =
        call.database.first("SELECT salt FROM accounts WHERE name = ?1", {call.field("name")});
    // A new name gets a fresh salt that is not stored yet. logIn must be given this same salt,
    // with the hash made from it, and stores both.
    return salt.empty() ? newToken() : salt;
}

// Serves the first log-in and later ones alike. The insert creates the account for a new name and
// is ignored for a known one; the stored hash is then read back and compared, so a new account
// passes against its own hash.
std::string logIn(const Call& call, const std::string& salt, const std::string& passphraseHash) {
    call.database.run(
        "INSERT OR IGNORE INTO accounts (id, name, salt, passphrase_hash) VALUES (?1, ?2, ?3, ?4)",
        {newSocialId(), call.field("name"), salt, passphraseHash});
    const auto account =
        call.database.run("SELECT id, passphrase_hash FROM accounts WHERE name = ?1", {call.field("name")})
            .at(0);
    require(sameHash(account[1], passphraseHash), "Wrong passphrase for that name.", Status::Unauthorized);
    const std::string token = newToken();
    // Only the hash is stored, so the token cannot be read back later. Each log-in adds a row, and
    // logOut deletes just the one of its own token.
    call.database.run("INSERT INTO logins VALUES (?1, ?2)", {hashToken(token), account[0]});
    return jsonObject({{"token", token}});
}

std::string logOut(const Call& call) {
    call.database.run("DELETE FROM logins WHERE token_hash = ?1", {hashToken(call.socialToken)});
    return kDone;
}

std::string readGraph(const Call& call) {
    const std::string account = ownAccount(call);
    const std::string path = call.field("path");
    // This path answers with the bare user; the two lists below are wrapped in "data".
    if (path == "me")
        return describeUser(call, account,
                            call.database.first("SELECT name FROM accounts WHERE id = ?1", {account}), true);

    std::vector<std::string> users;
    if (path == "me/friends") {
        for (const auto& row : call.database.run(
                 "SELECT id, name FROM accounts WHERE id <> ?1 ORDER BY rowid LIMIT 500", {account}))
            users.push_back(describeUser(call, row[0], row[1], true));
    } else {
        require(path == "me/invitable_friends", "no such graph path", Status::NotFound);
        // These friends have no account, so their id is made from the name: "invite-" and 12 hex
        // digits of its hash. The same name keeps its id from call to call.
        for (const std::string& name : call.settings.invitableFriends)
            users.push_back(describeUser(call, "invite-" + hashToken(name).substr(0, 12), name, false));
    }
    return jsonObject({}, {{"data", jsonArray(users)}});
}

std::string addPost(const Call& call) {
    const std::string kind = call.field("kind");
    require(kind == "apprequests" || kind == "feed", "no such kind of post");
    // The limit is on both texts together, in bytes.
    require(call.field("to").size() + call.field("message").size() <= kLongestPost, "the post is too long");
    return jsonObject(
        {{"id",
          call.database.first(
              "INSERT INTO posts (account, kind, recipients, message) VALUES (?1, ?2, ?3, ?4) RETURNING id",
              {ownAccount(call), kind, call.field("to"), call.field("message")})}});
}

// An account keeps its latest picture only.
std::string savePhoto(const Call& call, const std::string& jpeg) {
    // ff d8 is the marker that starts a JPEG. The rest of the picture is not looked at.
    require(jpeg.starts_with("\xff\xd8"), "not a JPEG picture");
    // The blob holds a pointer to jpeg, which outlives the statement.
    call.database.run("UPDATE accounts SET photo = ?2 WHERE id = ?1",
                      {ownAccount(call), Database::Blob{&jpeg}});
    return kDone;
}

} // namespace services::backend
