// An invitation to a friend match, as it travels in private chat and through the backend.
#pragma once

#include <optional>
#include <string>

struct Challenge {
    std::string challengerId;
    std::string challengerName;
    int roomNumber = 0; // a row of the room table
    std::string roomId; // the challenger's room on the service
    std::string version;

    // Nothing when the record is too short or names a room that the table lacks.
    static std::optional<Challenge> parse(const std::string& record);
    std::string format() const;
};
