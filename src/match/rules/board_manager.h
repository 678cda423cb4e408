// The scoreboard of one match: every ball of both sides, and the detectors of what deserves a celebration.
#pragma once

#include "core/constants/match_codes.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

enum class Milestone { None = 0, Fifty = 1, Hundred = 2 };

class BoardManager {
public:
    static BoardManager& Instance();
    static void purgeBoardManager();

    // By side: the legal balls, each counted once when it ends (the ball value does it).
    int ballsFaced(Side side) const { return of(side).ballsFaced; }
    void setBallsFaced(Side side, int balls) { of(side).ballsFaced = balls; }
    void record(Side side, int runs, bool extra);
    int lastEntry(Side side, bool extra) const;
    int total(Side side) const;
    int wickets(Side side) const;
    int currentOver(Side side) const;
    // Whether a wicket has fallen and the next batsman has yet to take strike.
    bool isOut(Side side) const { return of(side).out; }
    void setOut(Side side, bool out) { of(side).out = out; }

    int getBallDeliCount() const { return ballsFaced(Side::Opponent); }
    void setBallDeliCount(int balls) { setBallsFaced(Side::Opponent, balls); }
    int getBallRecvCount() const { return ballsFaced(Side::User); }
    void setBallRecvCount(int balls) { setBallsFaced(Side::User, balls); }
    int getOverInMatch() const { return m_oversInMatch; }
    void setOverInMatch(int overs) { m_oversInMatch = overs; }
    bool getIsUserOut() const { return isOut(Side::User); }
    void setIsUserOut(bool out) { setOut(Side::User, out); }
    bool getIsOponOut() const { return isOut(Side::Opponent); }
    void setIsOponOut(bool out) { setOut(Side::Opponent, out); }
    // The wide call is the ball's own (the ball value's end step makes it); this reads it there.
    bool getIsWideBall() const;

    // Boundaries are counted in tournaments only, by the overlay.
    int getPlayerSixCount() const { return of(Side::User).sixes; }
    void setPlayerSixCount(int count) { of(Side::User).sixes = count; }
    int getPlayerFourCount() const { return of(Side::User).fours; }
    void setPlayerFourCount(int count) { of(Side::User).fours = count; }
    int getOpponentSixCount() const { return of(Side::Opponent).sixes; }
    void setOpponentSixCount(int count) { of(Side::Opponent).sixes = count; }
    int getOpponentFourCount() const { return of(Side::Opponent).fours; }
    void setOpponentFourCount(int count) { of(Side::Opponent).fours = count; }

    void setUsrScoreCurBall(int runs, bool extra) { record(Side::User, runs, extra); }
    void setOponScoreCurBall(int runs, bool extra) { record(Side::Opponent, runs, extra); }
    int getUsrScoreCurBall(bool extra) const { return lastEntry(Side::User, extra); }
    int getOponScoreCurBall(bool extra) const { return lastEntry(Side::Opponent, extra); }
    int getUserTotalScore() const { return total(Side::User); }
    int getOponTotalScore() const { return total(Side::Opponent); }
    int getUserTotalOut() const { return wickets(Side::User); }
    int getOponTotalOut() const { return wickets(Side::Opponent); }
    // The over of the ball being aimed, before it is counted: the current over still names the previous one
    // until the first ball of the next is bowled.
    int overOfNextBall(Side side) const;
    int getCurrentOverDel() const { return currentOver(Side::Opponent); }
    int getCurrentOverRec() const { return currentOver(Side::User); }

    // The detectors remember what they have reported: ask each once after a ball.
    Milestone isCelebrationScoreMilestones(Side side);
    bool isDuckOut(Side side);
    bool isHatTrickWicket(Side side);
    // Three fours or sixes (kind) running in this over, or two when pair is set.
    bool isCelebrationScore(Side side, int kind, bool pair);

private:
    struct Innings {
        int ballsFaced = 0;
        std::vector<int> balls;  // one result per legal ball
        std::vector<int> extras; // one entry per run of extras, 0 for a legal ball
        bool extrasOpen = false;
        bool out = true;
        int sixes = 0;
        int fours = 0;
        int duckMark = 0;
        bool fiftyDue = true;
        bool hundredDue = true;
    };

    Innings& of(Side side) { return m_innings[static_cast<std::size_t>(side)]; }
    const Innings& of(Side side) const { return m_innings[static_cast<std::size_t>(side)]; }
    std::span<const int> restOfOver(Side side, int from) const;

    std::array<Innings, 2> m_innings;
    int m_oversInMatch = 1;
    int m_hatTricks = 0;
    int m_sixStreakMark = 0;
    int m_fourStreakMark = 0;
};
