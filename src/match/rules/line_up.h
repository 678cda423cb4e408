// The batsmen and bowlers of the two line-ups. The session makes them; the match keeps their figures.
#pragma once

#include "core/constants/match_codes.h"

#include <memory>
#include <string>
#include <vector>

struct BatsmanStruct {
    std::string name;
    int id = 0;
    float skill = 0;       // stars
    float earlyFactor = 0; // the table's LOOP_HEIGHT: widens the in-time window towards early strokes
    float lateFactor = 0;  // the table's GOOD_TIME: widens it towards late strokes
    int image = 0;         // number of the portrait
    int costume = 0;       // number of the shirt picture
    int squadTableId = 0;
    int runs = 0;     // in this match
    std::string hand; // "L" or "R"
    int playerNameId = 0;
    bool hasBatted = false;
    bool fiftyShown = false;
    bool hundredShown = false;
};

struct BowlerStruct {
    std::string name;
    int id = 0;
    BowlerType type = BowlerType::Fast;
    float skill = 0; // stars
    float speed = 0; // divides the flight time to the pitch point
    float loopHeight = 0;
    float spin = 0;
    int image = 0;    // number of the portrait
    int costume = 0;  // number of the shirt picture
    int accuracy = 0; // divides the step of the power bar
    int squadTableId = 0;
    int wickets = 0;  // in this match
    int runs = 0;     // conceded in this match
    std::string hand; // "L" or "R"
    int playerNameId = 0;
    bool hasBowled = false;
};

// Shared, so that the figures which the match writes are those which the session reads afterwards.
using BatsmanList = std::vector<std::shared_ptr<BatsmanStruct>>;
using BowlerList = std::vector<std::shared_ptr<BowlerStruct>>;

inline Hand handOf(const std::string& letter) {
    return letter == "L" ? Hand::Left : Hand::Right;
}
