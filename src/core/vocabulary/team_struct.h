// One member of the player's squad, or a recruit on offer.
#pragma once

#include <string>
#include <vector>

#include "core/tables/records.h"

// The batsmen come first, then the bowlers.
inline constexpr int kSquadSize = 11;
inline constexpr int kSquadBatsmen = 7;

constexpr PlayerRole roleAtPosition(int position) {
    return position < kSquadBatsmen ? PlayerRole::Batsman : PlayerRole::Bowler;
}

struct TeamStruct {
    int costume = 1; // number of the shirt picture
    PlayerRole role = PlayerRole::Batsman;
    std::string name;
    std::string tableName; // of the row in the table of names that he was made from
    float ability = 0;     // stars
    std::string hand;      // "R" or "L"
    int image = 0;         // number of the portrait
    float energy = 0;
    int recordTableId = 0; // a star recruit's table id, else 0
    int runs = 0;
    int wickets = 0;
    int tableId = 0; // his row in the batsman or bowler table (the "data id")
    int matches = 0;
    int bestScore = 0; // for a bowler, the most runs conceded
    BowlerType type = BowlerType::Medium;
    int playerNameId = 0; // his row in the table of names (the "player id")
    float earlyFactor = 0;
    float lateFactor = 0;
    int fifties = 0;
    int hundreds = 0;
    float speed = 0;
    float loopHeight = 0;
    float spin = 0;
    int accuracy = 0;
    int idleMatches = 0;
    int bestBowlingRuns = 0;
    int bestBowlingWickets = 0;
    int threeWicketMatches = 0;
    int fiveWicketMatches = 0;
    int cost = 0;
    Currency costCurrency = Currency::Coins;
    bool star = false;

    bool isBowler() const { return role == PlayerRole::Bowler; }
    float maxEnergy() const { return ability * 100; }
    float energyPercent() const { return ability > 0 ? energy * 100 / maxEnergy() : 0; }

    // Takes over how the row of his table id plays: a batsman's timing, a bowler's ball. Null when there is
    // no such row, and nothing changes.
    const TablePlayer* takeTechniqueFromTable();
    // Takes over how that row plays.
    void takeTechnique(const BowlerStruct__& row);
    void takeTechnique(const BatsManStruct__& row);
};

using TeamList = std::vector<TeamStruct>;

// A member's figures in one match: the runs are those scored by a batsman or conceded by a bowler.
struct MatchFigures {
    int runs = 0;
    int wickets = 0;
};
