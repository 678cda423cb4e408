/*
 * Derives the pairings of a knock-out tournament from the bits of the seat numbers, so none is
 * stored. A seat's round says how far it got and a room's winnerSeat who won there; decide sets
 * both together, and the lookups read them back. It checks its seat and round, while currentRoom,
 * markLeft and walkoverWinner index with what they are given.
 */
#include "tournament/rules/bracket.h"

#include <algorithm>

#include "core/util/lists.h"

Bracket::Bracket(TournamentType type) : m_rounds(type == TournamentType::EightPlayer ? 3 : 2) {
    seats.resize(std::size_t{1} << m_rounds);
    rooms.resize(seats.size() - 1);
    for (int seat = 0; seat < players(); ++seat) {
        seats[seat].seat = seat;
    }
}

// Skips the rooms of earlier rounds, then halves the seat number once per round. Of eight players,
// seat 5 plays in room 2, then in 4 + 1 = 5, then in 6, the final.
int Bracket::roomIndex(int seat, int round) const {
    return players() - (players() >> round) + (seat >> (round + 1));
}

int Bracket::roundOfRoom(int room) const {
    int round = 0;
    while (round + 1 < m_rounds && room >= roomIndex(0, round + 1)) {
        ++round;
    }
    return round;
}

int Bracket::currentRoom(int seat) const {
    return roomIndex(seat, std::min(seats[seat].round, m_rounds - 1));
}

SeatPair Bracket::pair(int room) const {
    const int round = roundOfRoom(room);
    SeatPair sides{kNoSeat, kNoSeat};
    for (int seat = 0; seat < players(); ++seat) {
        // Seats that have gone further still count, so a finished match keeps both its sides.
        if (seats[seat].round >= round && roomIndex(seat, round) == room) {
            sides[sideOf(seat, round)] = seat;
        }
    }
    return sides;
}

int Bracket::opponentOf(int seat, int round) const {
    return round < m_rounds ? pair(roomIndex(seat, round))[1 - sideOf(seat, round)] : kNoSeat;
}

bool Bracket::isComputerMatch(int room) const {
    const SeatPair sides = pair(room);
    return std::all_of(sides.begin(), sides.end(),
                       [this](int seat) { return seat != kNoSeat && seats[seat].computer; });
}

int Bracket::seatOfUser(std::string_view userId) const {
    for (const auto& entrant : seats) {
        if (entrant.isLive() && entrant.userId == userId) {
            return entrant.seat;
        }
    }
    return kNoSeat;
}

int Bracket::roomWithId(std::string_view roomId) const {
    const auto* room = roomId.empty() ? nullptr : findBy(rooms, &TGAMEROOM::id, roomId);
    return room ? static_cast<int>(room - rooms.data()) : kNoRoom;
}

bool Bracket::decide(int seat, int round) {
    if (!isIndexOf(seats, seat) || round < 0 || round >= m_rounds || seats[seat].round < round) {
        return false;
    }
    TGAMEROOM& room = rooms[roomIndex(seat, round)];
    if (room.isDecided()) {
        return false;
    }
    room.winnerSeat = seat;
    room.winnerName = seats[seat].name;
    // A merge of player data may have raised the round already, and it must not drop back.
    seats[seat].round = std::max(seats[seat].round, round + 1);
    return true;
}

void Bracket::markLeft(int seat) {
    seats[seat].left = true;
    if (TGAMEROOM& room = rooms[currentRoom(seat)]; !room.isDecided()) {
        room.playerLeft = true;
    }
}

int Bracket::walkoverWinner(int room) const {
    const auto [first, second] = pair(room);
    // With both gone, or both still there, nobody goes through by walkover.
    if (rooms[room].isDecided() || first == kNoSeat || second == kNoSeat ||
        seats[first].left == seats[second].left) {
        return kNoSeat;
    }
    return seats[first].left ? second : first;
}

bool Bracket::isLive(int room) const {
    const SeatPair sides = pair(room);
    const int round = roundOfRoom(room);
    return !rooms[room].isDecided() && std::any_of(sides.begin(), sides.end(), [&](int seat) {
        return seat != kNoSeat && seats[seat].innings[round].batting;
    });
}

int Bracket::matchToFollow(int seat) const {
    const int own = currentRoom(seat);
    // Whoever is out, and the champion, gets the lowest-numbered live match.
    if (rooms[own].isDecided()) {
        for (int room = 0; room < roomCount(); ++room) {
            if (isLive(room)) {
                return room;
            }
        }
        return kNoRoom;
    }
    const int round = seats[seat].round;
    // An even room and the odd one after it feed the same match, so flipping the lowest bit gives
    // the sibling. For seat 0 of eight that is room 1 in rounds 0 and 1, and room 5 in round 2.
    const int neighbour = roomIndex(seat, std::max(round - 1, 0)) ^ 1;
    if (round < 2) {
        return neighbour;
    }
    if (rooms[neighbour].isDecided()) {
        return own;
    }
    // The other semi-final, or the one quarter-final that it still waits for.
    const int firstQuarter = (neighbour - roomIndex(0, 1)) * 2;
    const bool firstDone = rooms[firstQuarter].isDecided();
    const bool secondDone = rooms[firstQuarter + 1].isDecided();
    // For neighbour 5 the quarter-finals are rooms 2 and 3. With both decided the semi-final
    // itself is shown, with neither there is no single match to wait for.
    if (firstDone == secondDone) {
        return firstDone ? neighbour : kNoRoom;
    }
    return firstDone ? firstQuarter + 1 : firstQuarter;
}

int Bracket::seatInArrivalOrder(int position) const {
    // Of eight, positions 0 to 3 give seats 0, 2, 4 and 6, so the first four arrivals land in
    // different matches; positions 4 to 7 give 1, 3, 5 and 7.
    return position < players() / 2 ? position * 2 : position * 2 - players() + 1;
}
