// The table rows of the room and of the tournament stage in which the current match is played.
#pragma once

#include "core/tables/records.h"

struct RoomData : RoomStruct {
    // False, and nothing changes, when the table has no such row.
    bool LoadAllData(int roomIndex);

    const std::string& getBowlerType() const { return bowlerType; }
    int getBowlerID() const { return bowlerId; }
    int getBatsManID() const { return batsmanId; }
    int getAiRematchProb() const { return aiRematch; }
    int getAIBatting() const { return aiBatting; }
    int getplayerEnergyConsume() const { return playerEnergyConsume; }
    int getbowlerOFFSpinType() const { return offSpinType; }
    int getbowlerLegSpinType() const { return legSpinType; }
};

class TournamentData {
public:
    // Tournament 0 has four players and 1 has eight; rounds count from 0. False, and nothing changes, when
    // the table has no such stage.
    bool LoadAllData(int tournamentIndex, int round);

    int getID() const { return m_row.id; }
    int getFees() const { return m_row.fees; }
    int getUnlockRuns() const { return m_row.score; }
    Currency getCurrencyType() const { return m_row.currency; }
    int getUnlockCurrency() const { return m_row.unlockCoins; }
    int getUnLockRunsN() const { return m_row.unlockRuns; }
    int getWinReward() const { return ofRound(m_row.rewardWin); }
    int getLostReward() const { return ofRound(m_row.rewardLose); }
    int getWinTP() const { return ofRound(m_row.trophyPointsWin); }
    int getLostTP() const { return ofRound(m_row.trophyPointsLose); }
    int getOvers() const { return ofRound(m_row.overs); }
    int getRoomID() const { return ofRound(m_row.rooms); }

private:
    int ofRound(const IntList& values) const;

    TournamentStruct m_row;
    int m_round = 0;
};
