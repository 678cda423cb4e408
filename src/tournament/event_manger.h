// The timed events that the backend lists, and those of them that the player has joined.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TimedEvent {
    std::string id;
    std::string name;
    std::string code;
    std::string status;
    std::string leaderboardUrl;
    std::string roomId;
    std::string imagePath;
    std::string iconPath;
};

struct JoinedEvent {
    std::string eventId;
    std::string entryId; // the backend's id of the player's entry; empty until it has answered
};

class EventManger {
public:
    static EventManger& sharedInstance();

    bool eventMatch = false; // the match being prepared or played belongs to the current event
    std::string currentEventId;
    std::vector<TimedEvent> events;
    std::vector<JoinedEvent> joined;

    // The entry id; empty for an event that is not joined.
    std::string getLParseID(std::string_view eventId) const;
    bool isUserAlreadyJoinedEvent(std::string_view eventId) const;
    // "event;entry," for each joined event.
    std::string getUserJoinedEventDataString() const;
    void setUserJoinedEventDataString(std::string_view text);
    // Drops the joined events that are no longer listed and puts the rest in the order of the list.
    void filterDataAccToServer();

    // -1 and null for an event that is not listed.
    int getEventDataIndex(std::string_view eventId) const;
    const TimedEvent* geteventdata(std::string_view eventId) const;
    bool isEnteredCodeValid(std::string_view code, std::string_view eventId) const;
    std::vector<std::string> getUseNotJoinedEventList() const;
};
