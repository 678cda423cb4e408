// The backend's operations. Each runs inside one transaction and answers with a JSON object, or throws a
// Refusal.
#pragma once

#include <cstdint>
#include <string>

#include "backend/database.h"
#include "backend/refusal.h"
#include "backend/settings.h"

namespace services::backend {

struct Call {
    Database& database;
    const Settings& settings;
    std::int64_t now = 0;
    std::string origin; // the server's address as the caller knows it
    std::string
        token; // the installation's: it authorises the player records that were made or restored with it
    std::string socialToken; // empty for a guest
    Fields fields;

    std::string field(const std::string& name) const { return valueOf(fields, name); }
};

inline constexpr char kDone[] = "{}";

// players.cpp
// The object id in the field "player", once the caller is known to own that record: it was granted to his
// installation token, or he is logged in to the social account that it is linked to, which grants it anew.
std::string ownPlayer(const Call& call);
std::string savePlayer(const Call& call);
std::string linkPlayer(const Call& call);
std::string hasSocialRecord(const Call& call);
std::string sendChallenges(const Call& call);
std::string listChallenges(const Call& call);

// boards.cpp
// A series is "match", "tournament" or an event's.
void addScore(const Call& call, const std::string& series, const std::string& player);
std::string eventSeries(const std::string& eventId);
// Refuses a ranked figure of a player record that is no whole number the game can hold.
void checkRankedFields(const Fields& pairs);
std::string saveScore(const Call& call);
std::string readBoard(const Call& call);

// events.cpp
std::string listEvents(const Call& call);
std::string listJoinedEvents(const Call& call);
std::string joinEvent(const Call& call);
std::string updateEntry(const Call& call);
std::string saveEventScore(const Call& call);

// pages.cpp: HTML for a browser
std::string eventsPage(const Call& call);
std::string eventBoardPage(const Call& call);
std::string storePage(const Call& call);

// social.cpp
// The id of the account that the social token is logged in to.
std::string ownAccount(const Call& call);
// A log-in takes two steps, so that the slow hash between them holds no lock.
std::string saltForLogin(const Call& call);
std::string logIn(const Call& call, const std::string& salt, const std::string& passphraseHash);
std::string logOut(const Call& call);
std::string readGraph(const Call& call);
std::string addPost(const Call& call);
std::string savePhoto(const Call& call, const std::string& jpeg);

} // namespace services::backend
