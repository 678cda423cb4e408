// The room's extra players for hire before a match, the coins they cost, and the line-up that the player's
// squad completes around them.
#pragma once

#include <string>
#include <vector>

#include "core/constants/match_codes.h"
#include "core/tables/records.h"

namespace hiring {

inline constexpr int kNotOffered = -1;
inline constexpr int kPanelsPerRole = 5;
inline constexpr int kTeamSize = 11;

// The recolour row of a shirt id; a number outside the table counts as row 0.
int recolourRow(int shirtId);

// Bowlers on each side: one per over and one more.
int bowlersAllowed(int totalBalls);

// The row's price in the room, or kNotOffered.
int costInRoom(const TablePlayer& row, int roomId);

// Empties the session's room pools and fills them, in table order, with the rows that the room offers and
// that no squad member already is.
void fillRoomPools(int roomId);

enum class Choice { Chosen, Unchosen, CoinsShort, LimitReached };

// The players chosen while the window is open, each by its index in the room pool of its role, in the order
// of choosing. A choice is paid at once and refunded when it is taken back.
class Hire {
public:
    Hire(int roomId, int bowlerLimit) : m_roomId(roomId), m_bowlerLimit(bowlerLimit) {}

    Choice choose(PlayerRole role, int poolIndex);
    bool isChosen(PlayerRole role, int poolIndex) const;
    const std::vector<int>& chosen(PlayerRole role) const {
        return role == PlayerRole::Batsman ? m_batsmen : m_bowlers;
    }
    int bowlerLimit() const { return m_bowlerLimit; }
    // The price of the pool's entry in this room; kNotOffered outside the pool.
    int cost(PlayerRole role, int poolIndex) const;

private:
    std::vector<int>& list(PlayerRole role) { return role == PlayerRole::Batsman ? m_batsmen : m_bowlers; }

    int m_roomId;
    int m_bowlerLimit;
    std::vector<int> m_batsmen;
    std::vector<int> m_bowlers;
};

// "%d Bowler Allowed" or "%d Bowlers Allowed".
std::string bowlerLimitText(int limit);

// The player's line-up: the hired bowlers, then squad bowlers from the last member backwards up to the
// bowlers allowed; the hired batsmen, then squad batsmen from the first member on up to eleven; then the
// bowlers who also bat.
void buildMyLineUp(const std::vector<int>& hiredBowlers, const std::vector<int>& hiredBatsmen);

} // namespace hiring
