/*
 * Keeps the listed events and the player's joined ones in two vectors and answers questions about
 * them by event id. The joined list is turned into one string for saving and uploading, and read
 * back from it. Reading it back also filters it against the listed events, so those have to be
 * loaded first.
 */
#include "tournament/event_manger.h"

#include "core/util/lists.h"
#include "core/util/single_instance.h"
#include "core/util/text.h"

EventManger& EventManger::sharedInstance() {
    static SingleInstance<EventManger> instance;
    return instance.get();
}

std::string EventManger::getLParseID(std::string_view eventId) const {
    // An empty result can also mean a joined event whose entry id has not come yet;
    // isUserAlreadyJoinedEvent tells the two apart.
    const auto* entry = findBy(joined, &JoinedEvent::eventId, eventId);
    return entry ? entry->entryId : "";
}

bool EventManger::isUserAlreadyJoinedEvent(std::string_view eventId) const {
    return findBy(joined, &JoinedEvent::eventId, eventId) != nullptr;
}

std::string EventManger::getUserJoinedEventDataString() const {
    std::string text;
    for (const auto& entry : joined) {
        text += entry.eventId + ";" + entry.entryId + ",";
    }
    return text;
}

void EventManger::setUserJoinedEventDataString(std::string_view text) {
    joined.clear();
    for (const auto& item : UtilHelper::tokenizeStr(text, ",")) {
        auto parts = UtilHelper::splitAll(item, ";");
        // An item without an entry id still gets two parts, the second one empty, so that reading
        // parts[1] stays within range.
        parts.resize(2);
        joined.push_back({parts[0], parts[1]});
    }
    filterDataAccToServer();
}

// Walks the listed events and not the joined ones, which gives the new order. An empty event list
// therefore empties the joined list too.
void EventManger::filterDataAccToServer() {
    std::vector<JoinedEvent> listed;
    for (const auto& event : events) {
        std::copy_if(joined.begin(), joined.end(), std::back_inserter(listed),
                     [&](const JoinedEvent& entry) { return entry.eventId == event.id; });
    }
    joined = std::move(listed);
}

int EventManger::getEventDataIndex(std::string_view eventId) const {
    const auto* event = geteventdata(eventId);
    // The pointer leads into the events vector, so its distance from the start is the index. Such
    // a pointer does not outlast a change to the vector.
    return event ? static_cast<int>(event - events.data()) : -1;
}

const TimedEvent* EventManger::geteventdata(std::string_view eventId) const {
    return findBy(events, &TimedEvent::id, eventId);
}

bool EventManger::isEnteredCodeValid(std::string_view code, std::string_view eventId) const {
    const auto* event = geteventdata(eventId);
    return event && event->code == code;
}

std::vector<std::string> EventManger::getUseNotJoinedEventList() const {
    std::vector<std::string> ids;
    for (const auto& event : events) {
        if (!isUserAlreadyJoinedEvent(event.id)) {
            ids.push_back(event.id);
        }
    }
    return ids;
}
