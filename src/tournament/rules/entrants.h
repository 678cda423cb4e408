// The seats and the rooms of a tournament.
#pragma once

#include <array>
#include <string>
#include <vector>

inline constexpr int kNoSeat = -1;
inline constexpr int kNoRoom = -1;
inline constexpr int kMaxRounds = 3;
// Every tournament innings is one over.
inline constexpr int kInningsBalls = 6;
inline constexpr int kInningsWickets = 10;
inline constexpr char kComputerUserId[] = "AI";

template <class T>
using PerRound = std::array<T, kMaxRounds>;

// One ball of the live feed. The runs of an extra include its penalty run.
struct LiveRunsStruct {
    int runs = 0;
    bool noBall = false;
    bool wide = false;
    bool wicket = false;

    bool isExtra() const { return noBall || wide; }
    bool operator==(const LiveRunsStruct&) const = default;
};

struct InningsScore {
    int runs = 0;
    int balls = 0;
    int wickets = 0; // lost
    int sixes = 0;
    int fours = 0;

    bool operator==(const InningsScore&) const = default;
};

// A seat's innings in one round.
struct SeatInnings : InningsScore {
    bool batting = false;
    bool batsFirst = false;
    bool started = false; // a computer has walked out to the crease
    std::vector<LiveRunsStruct> ballList;

    void setScore(const InningsScore& score) { static_cast<InningsScore&>(*this) = score; }
};

// The overs of the runs table that a computer entrant bats, round by round.
struct ComputerPlan {
    PerRound<int> rows{};
    PerRound<int> overs{};

    bool operator==(const ComputerPlan&) const = default;
};

struct TGAMEPLAYER {
    std::string userId; // empty for a free seat
    std::string name;
    std::string photo;
    std::string flag;
    int shirtId = 0;
    int seat = 0;
    int round = 0; // the round reached: each win adds one
    bool computer = false;
    bool left = false;
    bool leftLobby = false;
    ComputerPlan plan;
    PerRound<SeatInnings> innings;

    bool isLive() const { return !computer && !userId.empty(); }
    // That of the round reached; for a champion, that of the final.
    SeatInnings& currentInnings() { return innings[round < kMaxRounds ? round : kMaxRounds - 1]; }
};

// A match room on the multiplayer service, or the lobby.
struct TGAMEROOM {
    std::string id; // empty until the room is known to exist
    std::string name;
    bool subscribed = false;
    bool open = true; // the lobby until it is locked, a match room until its clock runs out
    float clock = -1;
    int winnerSeat = kNoSeat;
    std::string winnerName;
    bool playerLeft = false;

    // What the tournament screen has already shown of this match.
    bool winnerShown = false;
    std::array<bool, 2> advanceShown{};
    bool drawShown = false;

    bool isDecided() const { return winnerSeat != kNoSeat; }
};
