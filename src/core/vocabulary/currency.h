// The kinds of money, numbered as in the data tables.
#pragma once

enum class Currency { Coins = 0, TrophyPoints = 2, BonusPool = 3, Spare = 4 };
