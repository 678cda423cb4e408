// Timed events and the players' entries in them.
#include "backend/api.h"
#include "backend/secrets.h"

namespace services::backend {
namespace {

// In bytes of the raw text, checked before it is parsed.
constexpr std::size_t kLongestEntrant = 512;

// The event of the entry in the field "entry", which must be the caller's.
std::string eventOfOwnEntry(const Call& call) {
    // Matching id and player together gives an unknown entry and another player's entry the same
    // answer.
    std::string event = call.database.first("SELECT event FROM entries WHERE id = ?1 AND player = ?2",
                                            {call.field("entry"), ownPlayer(call)});
    require(!event.empty(), "not this player's entry", Status::Forbidden);
    return event;
}

void describeEntrant(const Call& call, const std::string& event) {
    require(call.field("user").size() <= kLongestEntrant, "the entrant's text is too long");
    const Fields user = parsePairs(call.field("user"));
    call.database.run("UPDATE entries SET name = ?3, picture = ?4 WHERE player = ?1 AND event = ?2",
                      {ownPlayer(call), event, valueOf(user, "EUSER_NAME"), valueOf(user, "EUSER_IMG_PATH")});
}

} // namespace

std::string listEvents(const Call& call) {
    std::vector<std::string> events;
    for (const Event& event : call.settings.events) {
        // A copy, so that the links added below do not end up in the shared settings. They are
        // built from the origin of each call.
        Fields fields = event.fields;
        const std::string site = call.origin + "/events/";
        fields["EVENT_IMG"] = site + event.id + "/image.png";
        fields["EVENT_ICON"] = site + event.id + "/icon.png";
        fields["EVENT_LEADERBOARD_URL"] = site + "eventRuntimeList.html?eventId=" + event.id;
        events.push_back(jsonObject(fields));
    }
    return jsonObject({}, {{"EventList", jsonArray(events)}});
}

std::string listJoinedEvents(const Call& call) {
    std::string joined;
    // Each entry becomes "event;entry," with the comma also after the last one; two entries read
    // "a;1,b;2,". Row order is the order of joining.
    for (const auto& row : call.database.run("SELECT event, id FROM entries WHERE player = ?1 ORDER BY rowid",
                                             {ownPlayer(call)}))
        joined += row[0] + ';' + row[1] + ',';
    return jsonObject({{"joined", joined}});
}

std::string joinEvent(const Call& call) {
    const std::string event = call.field("event");
    require(call.settings.event(event) != nullptr, "no such event", Status::NotFound);
    // A player has one entry per event. Joining again inserts nothing, so the entry keeps its id
    // and its time, while the name and picture are still refreshed below.
    call.database.run("INSERT OR IGNORE INTO entries (id, event, player, played) VALUES (?1, ?2, ?3, ?4)",
                      {newObjectId(), event, ownPlayer(call), call.now});
    describeEntrant(call, event);
    return listJoinedEvents(call);
}

std::string updateEntry(const Call& call) {
    describeEntrant(call, eventOfOwnEntry(call));
    return kDone;
}

std::string saveEventScore(const Call& call) {
    // Ownership is checked before any score is added. A score that addScore refuses throws, so the
    // entry's time stays as it was.
    addScore(call, eventSeries(eventOfOwnEntry(call)), ownPlayer(call));
    // The latest time decides which event the "event-daily" board shows this player.
    call.database.run("UPDATE entries SET played = ?2 WHERE id = ?1", {call.field("entry"), call.now});
    return kDone;
}

} // namespace services::backend
