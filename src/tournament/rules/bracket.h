// The knock-out bracket: who sits where, who meets whom and who has gone through. Rooms are numbered round by
// round, so the last is the final.
#pragma once

#include <optional>
#include <string_view>

#include "tournament/rules/entrants.h"

enum class TournamentType { FourPlayer = 0, EightPlayer = 1 };

// The two seats of a match; kNoSeat for a side that is not known yet.
using SeatPair = std::array<int, 2>;

class Bracket {
public:
    explicit Bracket(TournamentType type = TournamentType::FourPlayer);

    std::vector<TGAMEPLAYER> seats;
    std::vector<TGAMEROOM> rooms;

    int players() const { return static_cast<int>(seats.size()); }
    int roomCount() const { return players() - 1; }
    int finalRoom() const { return players() - 2; }
    // A seat whose round reaches this has won the tournament.
    int rounds() const { return m_rounds; }

    int roomIndex(int seat, int round) const;
    int roundOfRoom(int room) const;
    static int sideOf(int seat, int round) { return (seat >> round) & 1; }
    // Where the seat plays, waits or lost; for the champion, the final.
    int currentRoom(int seat) const;
    SeatPair pair(int room) const;
    int opponentOf(int seat, int round) const;
    bool isComputerMatch(int room) const;
    int champion() const { return rooms.back().winnerSeat; }

    // kNoSeat or kNoRoom when there is none.
    int seatOfUser(std::string_view userId) const;
    int roomWithId(std::string_view roomId) const;

    // Sends the seat through. False, and nothing changes, when it has not reached that round or its match is
    // already decided.
    bool decide(int seat, int round);
    void markLeft(int seat);
    // The seat that goes through because the other has left.
    int walkoverWinner(int room) const;
    // The match to show a player who is waiting: the one that decides the next opponent.
    int matchToFollow(int seat) const;
    bool isLive(int room) const;

    // Live users take the even seats and then the odd ones; computers fill up from the other end.
    int seatInArrivalOrder(int position) const;

private:
    int m_rounds;
};
