// The text records by which the entrants of a tournament keep each other informed.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "tournament/rules/bracket.h"

namespace chat_record {

struct LobbyLocked {};
struct Finished {};
struct UpdateRequest {};

struct SeatInRound {
    int seat = 0;
    int round = 0;
};
struct WinnerDeclared : SeatInRound {};
struct UserLeft : SeatInRound {};
struct Bye : SeatInRound {};

// A side's score after a ball.
struct LiveFeed : SeatInRound {
    InningsScore score;
    bool batting = false;
    int ballRuns = 0; // negative for a wicket
    bool noBall = false;
    bool wide = false;
    bool batsFirst = false;

    LiveRunsStruct ball() const;
};

struct LobbyChat {
    std::string text;
    int seat = 0;
};

// The two halves of the answer to an update request.
struct PlayerData {
    struct Seat {
        int round = 0;
        bool left = false;
        PerRound<InningsScore> scores;
    };
    std::vector<Seat> seats;
};
struct RoomData {
    struct Room {
        std::string winnerName;
        bool playerLeft = false;
        int winnerSeat = kNoSeat;
    };
    std::vector<Room> rooms;
};

using Record = std::variant<LobbyLocked, Finished, UpdateRequest, WinnerDeclared, UserLeft, Bye, LiveFeed,
                            LobbyChat, PlayerData, RoomData>;

std::string format(const Record& record);
// Nothing for an unknown or short record, or one whose seats, rounds or figures do not fit the bracket.
std::optional<Record> parse(std::string_view text, const Bracket& bracket);

// The envelope in which a record travels as a private chat.
std::string wrap(std::string_view lobbyId, std::string_view record);
// Nothing unless the envelope is this lobby's.
std::optional<std::string_view> unwrap(std::string_view lobbyId, std::string_view text);

PlayerData describeSeats(const Bracket& bracket);
RoomData describeRooms(const Bracket& bracket);

// What parsed records do to the bracket. A merge never takes a result or a departure back.
void apply(const LiveFeed& feed, Bracket& bracket);
void merge(const PlayerData& data, Bracket& bracket);
void merge(const RoomData& data, Bracket& bracket);

} // namespace chat_record
