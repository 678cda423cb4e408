// Small data tables for the session's tests, written once per test program into a folder of their own.
#pragma once

#include <string>

namespace session_test {

// Ids of the fixture's rows. Table ids equal row positions, as in the shipped tables.
inline constexpr int kStarBatsmanA = 5;
inline constexpr int kStarBatsmanB = 6;
inline constexpr int kStarBowlerA = 5;
inline constexpr int kStarBowlerB = 6;
inline constexpr int kFirstIndiaId = 55;
inline constexpr int kLastIndiaId = 70; // sixteen names
inline constexpr int kFirstFewId = 71;  // a country of three names
inline constexpr int kEnergyPeriod = 100;
inline constexpr int kStadiumCount = 4; // shop rows 8 to 11

// Points the engine's files at the fixture's tables and an empty writable folder: once at the start of a
// test.
void useFixtureTables();

} // namespace session_test
