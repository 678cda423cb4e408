// What the squad screen writes on its cards and the recruit panel, apart from the widgets that show it.
#pragma once

#include <string>

#include "core/vocabulary/team_struct.h"

inline constexpr float kRowStepSeconds = 0.0125f;
inline constexpr float kRowHeight = 176;

inline constexpr char kNotEnoughCurrency[] = "Not Enough Currency";

// "H Fast", "H Medium", "H Leg Spin" or "H Off Break", as the match bowls them; "H Bowler" for another kind.
std::string bowlerKindText(BowlerType type);
// A card's type line: "%s H BatsMan", or "%s %s" with the hand and the bowler's kind.
std::string squadTypeText(const TeamStruct& member);
// A recruit card's: "%s BatsMan", or the same as a member's for a bowler.
std::string recruitTypeText(const TeamStruct& recruit);
// "Bowlers/%d.png" or "batsman/%d.png".
std::string portraitFile(const TeamStruct& member);
// Energy of full, as a whole percent, never above 100.
int cardEnergyPercent(const TeamStruct& member);
// A normal search's countdown (a star search's reads as the energy countdown): "%dm:%ds" (minutes may pass
// 59), or "%d s".
std::string normalSearchCountdownText(int seconds);
// A recruit's price: "}  %d" for trophy points, "^%d" for coins.
std::string recruitPriceText(const TeamStruct& recruit);
