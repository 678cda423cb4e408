/*
 * Turns the game's ParseHelper calls into backend operations and hands each reply to the matching
 * game callback. The constructor registers the methods; after that, everything runs from the
 * game's calls and from replies. Two members tie the flows together: m_player, set by a first save
 * or by a link, and m_eventsPushed, set once the event list has been delivered. pushJoinedEvents
 * needs both, so each of these flows ends by trying it. Answers that start-up waits for are
 * insisted on, while most other requests are tried once.
 */
#include "parse_helper.h"

#include "device.h"
#include "engine/files.h"
#include "engine/json.h"
#include "engine/settings.h"
#include "host/game_callbacks.h"
#include "screen.h"

namespace host {
namespace {

using engine::ValueList;
using engine::ValueMap;

// The value of createOrSaveUser's fourth argument that asks for an acknowledgement.
constexpr int kRenameSave = 1;
// The friends' methods pass the friends where the others pass a row count, so their count is fixed
// here.
constexpr int kFriendRows = 100;
constexpr int kNoRank = -1;

// Exactly one of the two callbacks is set in each entry: deliverBoard tests withRank and otherwise
// calls withRankAndScore unchecked.
struct BoardRequest {
    const char* method;
    const char* board;
    void (*withRank)(const char* rows, int rank);
    void (*withRankAndScore)(const char* rows, int rank, int score);
};

// The registered lambdas keep references to these entries, so the table must last as long as the
// program. A board name ending in "friends" also changes the method's signature and the meaning of
// its first argument, so a new name has to be chosen with that in mind.
constexpr BoardRequest kBoards[] = {
    {"fetchGlobalTopUsers", "global", Java_com_brelmomobile_parse_ParseHelper_setGlobalScoreBoardData,
     nullptr},
    {"fetchMonthlyTopUsers", "monthly", nullptr,
     Java_com_brelmomobile_parse_ParseHelper_setMonthlyScoreBoardData},
    {"fetchDailyTopUsers", "daily", nullptr, Java_com_brelmomobile_parse_ParseHelper_setDailyScoreBoardData},
    {"fetchFriendsTopUsers", "friends", Java_com_brelmomobile_parse_ParseHelper_setFriendsScoreBoardData,
     nullptr},
    {"fetchGlobalTopUsersForTournament", "tournament-global",
     Java_com_brelmomobile_parse_ParseHelper_setTournamnetGlobalScoreBoardData, nullptr},
    {"fetchTournamnetDailyTopUsers", "tournament-daily", nullptr,
     Java_com_brelmomobile_parse_ParseHelper_setTournamentDailyScoreBoardData},
    {"fetchFriendsTopUsers_tournament", "tournament-friends",
     Java_com_brelmomobile_parse_ParseHelper_setTournamnetFriendsScoreBoardData, nullptr},
    {"fetchEDailyTopUsers", "event-daily", nullptr,
     Java_com_brelmomobile_parse_ParseHelper_setEDailyScoreBoardData},
};

// A failed request gives an empty board rather than an endless spinner.
void deliverBoard(const BoardRequest& request, const Reply& reply) {
    const std::string rows = reply.text("rows");
    // The rank is read only from a good reply, so an error body cannot pass for a real position.
    const int rank = reply.ok() ? reply.body["rank"].asInt() : kNoRank;
    if (request.withRank)
        request.withRank(rows.c_str(), rank);
    else
        request.withRankAndScore(rows.c_str(), rank, reply.body["score"].asInt());
}

// Hands one member of a good reply to the game.
BackendClient::Done delivering(const char* member, void (*callback)(const char*)) {
    // Only the pointers are captured, so member has to be a literal or something else that
    // outlives the request. After a failed reply the game hears nothing.
    return [=](const Reply& reply) {
        if (reply.ok())
            callback(reply.text(member).c_str());
    };
}

// For example, listOfOne("AppVersion", v) gives {"AppVersion":[v]}.
std::string listOfOne(const char* root, const engine::Value& element) {
    return engine::toJson(ValueMap{{root, ValueList(1, element)}});
}

} // namespace

ParseHelper::ParseHelper(Screen& screen, BackendClient& backend) : m_screen(screen), m_backend(backend) {
    const JavaClass java("com/brelmomobile/parse/ParseHelper");
    // Everything registered here captures this, so the definitions must be forgotten before the
    // object is destroyed.
    defineRecord(java);
    defineBoards(java);
    defineEvents(java);

    java.procedure("checkNewVersionAvailable", "", [this](Arguments) { checkVersion(); });
    java.procedure("updateToLatestVersion", "", [this](Arguments) { openStorePage(m_screen); });
    java.procedure("GetTime", "", [this](Arguments) {
        m_backend.call("time", {},
                       delivering("milliseconds", Java_com_brelmomobile_parse_ParseHelper_setNetworkTime));
    });
    java.procedure("fetchTournamentTimeData", "", [this](Arguments) {
        // The game gets the whole body here, so delivering, which picks out one member, does not
        // fit.
        m_backend.call("tournament-times", {}, [](const Reply& reply) {
            if (reply.ok())
                Java_com_brelmomobile_parse_ParseHelper_loadTournamentTimeData(
                    engine::toJson(reply.body).c_str());
        });
    });
    java.procedure("uploadUserChallanges", "SSS", [this](Arguments arguments) {
        // The sender is the remembered m_player, whereas the download below asks for the player
        // that the call names.
        m_backend.call("challenges/send",
                       {{"player", m_player}, {"recipients", arguments.at(0)}, {"records", arguments.at(1)}});
    });
    java.procedure("downloadUserChallanges", "S", [this](Arguments arguments) {
        m_backend.call("challenges/list", {{"player", arguments.at(0)}},
                       delivering("records", Java_com_brelmomobile_parse_ParseHelper_loadChallengesData));
    });
}

void ParseHelper::defineRecord(const JavaClass& java) {
    java.procedure("createOrSaveUser", "SSSI", [this](Arguments arguments) { saveRecord(arguments); });
    java.procedure("updateInstallationData", "SS", [this](Arguments arguments) {
        // Set before the request goes out, so that other requests already name this player while
        // the link is still being tried.
        m_player = arguments.at(0).asString();
        // A refusal also ends the retries, so the joined events are asked for whether or not the
        // link was accepted.
        m_backend.insist("players/link", {{"player", m_player}, {"social", arguments.at(1)}},
                         [this](const Reply&) { pushJoinedEvents(); });
    });
    java.procedure("checkFBDataAvailability", "SS", [this](Arguments arguments) {
        // The game gets an answer even after a refusal, since anything but the exact text "true"
        // counts as "false".
        insistForStartUp("players/social-record", {{"social", arguments.at(1)}}, [](const Reply& reply) {
            Java_com_brelmomobile_parse_ParseHelper_setFBDataAvailable(
                reply.text("available") == "true" ? "true" : "false");
        });
    });
}

// Saves a known player with a single try, or creates a new one with as many tries as it takes.
// Which of the two it is depends on whether the second argument, the player's id, is empty.
void ParseHelper::saveRecord(Arguments arguments) {
    const ValueMap fields{
        {"record", arguments.at(0)}, {"player", arguments.at(1)}, {"social", arguments.at(2)}};
    if (!arguments.at(1).asString().empty()) {
        // The game empties its boards after a rename, and only an acknowledgement makes it fetch them again.
        m_backend.call("players/save", fields,
                       [renamed = arguments.at(3).asInt() == kRenameSave](const Reply&) {
                           if (renamed)
                               Java_com_brelmomobile_parse_ParseHelper_setSaveDataCallback();
                       });
        return;
    }

    // A lone pair has no record to go into yet, and the whole record that follows will carry it.
    if (arguments.at(0).asString().find(';') == std::string::npos)
        return;
    // Only a text with a ';' gets this far: "x" has been dropped above, "x;y" goes on.
    insistForStartUp("players/save", fields, [this](const Reply& reply) {
        // insist stops only at a good reply or a refusal, so this branch is the refusal. m_player
        // stays as it was and the game gets no id.
        if (!reply.ok()) {
            m_screen.toast("The server refused this player: " + reply.text("error"));
            return;
        }
        // Remembered before the game is told, because requests that it makes from inside the
        // callbacks already send m_player.
        m_player = reply.text("player");
        Java_com_brelmomobile_parse_ParseHelper_setParseObjectID(m_player.c_str());
        if (reply.body["record"].isMap())
            Java_com_brelmomobile_parse_ParseHelper_loadUserDataFromParse(
                listOfOne("UpdatedUserScore", reply.body["record"]).c_str(), m_player.c_str());
        // If the event list came first, its own attempt found no player and did nothing; this one
        // makes up for it.
        pushJoinedEvents();
    });
}

// Start-up has no time-outs and no way to say why it is waiting, so the phone says it.
void ParseHelper::insistForStartUp(const std::string& operation, const ValueMap& fields,
                                   const BackendClient::Done& done) {
    // Runs before each new try. The tries may be seconds apart, but the screen drops a toast whose
    // text is still queued, so repeats do not pile up.
    m_backend.insist(operation, fields, done, [this](const Reply& reply) {
        // Only status 429 counts as busy and shows the server's own text; every other failure, a
        // 500 included, is shown as no network.
        m_screen.toast(reply.busy() ? "The server is busy: " + reply.text("error") : kNoNetwork);
    });
}

void ParseHelper::checkVersion() {
    insistForStartUp("version", {}, [](const Reply& reply) {
        // Works on a copy, because the reply is constant and the local version has to be added. A
        // refusal comes through here too, so the game is answered in that case as well.
        ValueMap version = reply.body.asMap();
        version["APP_VERSION_LOCAL"] = engine::deployment()["client_version"].asString();
        Java_com_brelmomobile_parse_ParseHelper_loadVersionData(listOfOne("AppVersion", version).c_str());
    });
}

void ParseHelper::defineBoards(const JavaClass& java) {
    // The reference is to the static table and not to a loop copy, so the lambdas may keep it.
    for (const BoardRequest& request : kBoards) {
        // Friends' boards take a string first, the others a number, and the declared signature has
        // to say which.
        const bool ofFriends = std::string_view(request.board).ends_with("friends");
        java.procedure(request.method, ofFriends ? "SI" : "II",
                       [this, &request, ofFriends](Arguments arguments) {
                           const std::string first = arguments.at(0).asString();
                           // fetchFriendsTopUsers with "a,b" sends rows "100" and friends "a,b";
                           // fetchDailyTopUsers with 20 sends rows "20" and no friends.
                           m_backend.call("scores/board",
                                          {{"board", request.board},
                                           {"player", m_player},
                                           {"rows", ofFriends ? std::to_string(kFriendRows) : first},
                                           {"friends", ofFriends ? first : ""}},
                                          [&request](const Reply& reply) { deliverBoard(request, reply); });
                       });
    }

    // The inner lambda copies the three pointers, since defineSave and its parameters are gone by
    // the time the game calls. The acknowledgement follows any reply, a failed one too, so the
    // game is not left waiting for it.
    const auto defineSave = [&](const char* method, const char* series, void (*acknowledge)()) {
        java.procedure(method, "SI", [=, this](Arguments arguments) {
            m_backend.call(
                "scores/save",
                {{"series", series}, {"player", arguments.at(0)}, {"score", arguments.at(1).asString()}},
                [acknowledge](const Reply&) { acknowledge(); });
        });
    };
    defineSave("saveDateAndTime", "match", Java_com_brelmomobile_parse_ParseHelper_setSaveDataCallback);
    defineSave("saveDateAndTime_tournamnet", "tournament",
               Java_com_brelmomobile_parse_ParseHelper_setSaveDataCallbacktournamnet);
}

void ParseHelper::defineEvents(const JavaClass& java) {
    java.procedure("uploadUserEventData", "SSSS", [this](Arguments arguments) {
        // Asks again until the server accepts or refuses. After a refusal, delivering leaves the
        // game's joined events as they are.
        m_backend.insist(
            "events/join",
            {{"event", arguments.at(1)}, {"player", arguments.at(2)}, {"user", arguments.at(3)}},
            delivering("joined", Java_com_brelmomobile_parse_ParseHelper_setUserJoinedEventListData));
    });
    java.procedure("updateEventUserInfo", "SS", [this](Arguments arguments) {
        m_backend.call("events/entrant",
                       {{"player", m_player}, {"entry", arguments.at(0)}, {"user", arguments.at(1)}});
    });
    java.procedure("saveEventDateAndTime", "SI", [this](Arguments arguments) {
        m_backend.call(
            "events/score",
            {{"player", m_player}, {"entry", arguments.at(0)}, {"score", arguments.at(1).asString()}});
    });
    // The delay takes the request out of the constructor, which runs before the game is launched,
    // and into a later frame.
    m_screen.after(0, [this] { pushEvents(); });
}

// Once in a run, since the game appends what it is given.
void ParseHelper::pushEvents() {
    m_backend.insist("events/list", {}, [this](const Reply& reply) {
        for (const engine::Value& event : reply.body["EventList"].asList()) {
            // The id goes into both file names: "7" gives event_img7.png and event_icon7.png.
            const std::string id = event["objectId"].asString();
            storePicture(event["EVENT_IMG"].asString(), "event_img" + id + ".png");
            storePicture(event["EVENT_ICON"].asString(), "event_icon" + id + ".png");
        }
        // The downloads above have only been started, so the game may have the list before the
        // pictures are on disk.
        Java_com_brelmomobile_parse_ParseHelper_setEventListData(engine::toJson(reply.body).c_str());
        // Set after the list is handed over and before the call below, which tests it.
        m_eventsPushed = true;
        pushJoinedEvents();
    });
}

// Never before the events: the game drops joined events that it does not know.
void ParseHelper::pushJoinedEvents() {
    // A link, a first save and the event list all lead here in no fixed order; the attempts made
    // too early do nothing, and the one that completes the pair sends the request.
    if (m_eventsPushed && !m_player.empty())
        m_backend.insist(
            "events/joined", {{"player", m_player}},
            delivering("joined", Java_com_brelmomobile_parse_ParseHelper_setUserJoinedEventListData));
}

void ParseHelper::storePicture(const std::string& address, const std::string& file) {
    // The id comes from the server, and a '/' in it would lead to another folder: "../x" makes
    // "event_img../x.png", which is turned away. The length of 2 is needed because a view made
    // from the bare literal would end at the zero character and look for '/' alone.
    if (file.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        return;
    // Only a good download is written, so a failed one leaves an earlier picture in place.
    m_backend.download(address, [file](const engine::http::Response& response) {
        if (response.ok())
            engine::files::write(engine::files::writablePath() + file, response.body);
    });
}

} // namespace host
