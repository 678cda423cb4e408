/*
 * Builds the wording and picture paths for squad and recruit cards from a TeamStruct, and turns
 * energy and countdown seconds into display values; each function depends on its arguments alone.
 */
#include "hub/squad/squad_texts.h"

#include <fmt/format.h>

#include <algorithm>

std::string bowlerKindText(BowlerType type) {
    switch (type) {
        case BowlerType::Fast: return "H Fast";
        case BowlerType::Medium: return "H Medium";
        case BowlerType::LegSpin: return "H Leg Spin";
        case BowlerType::OffBreak: return "H Off Break";
    }
    return "H Bowler";
}

std::string squadTypeText(const TeamStruct& member) {
    if (!member.isBowler()) {
        return fmt::format("{} H BatsMan", member.hand);
    }
    return fmt::format("{} {}", member.hand, bowlerKindText(member.type));
}

std::string recruitTypeText(const TeamStruct& recruit) {
    if (!recruit.isBowler()) {
        return fmt::format("{} BatsMan", recruit.hand);
    }
    return fmt::format("{} {}", recruit.hand, bowlerKindText(recruit.type));
}

std::string portraitFile(const TeamStruct& member) {
    return member.isBowler() ? fmt::format("Bowlers/{}.png", member.image)
                             : fmt::format("batsman/{}.png", member.image);
}

// A member is full when energy equals ability times 100, so ability 0.8 with energy 60 gives 6000
// / 80 = 75. An ability of zero or less returns 0 before the division.
int cardEnergyPercent(const TeamStruct& member) {
    if (member.ability <= 0) {
        return 0;
    }
    return std::clamp(static_cast<int>(member.energy * 100 / (member.ability * 100)), 0, 100);
}

// Seconds are not padded and minutes do not roll over into hours: 60 gives 1m:0s and 3725 gives
// 62m:5s.
std::string normalSearchCountdownText(int seconds) {
    if (seconds >= 60) {
        return fmt::format("{}m:{}s", seconds / 60, seconds % 60);
    }
    return fmt::format("{} s", seconds);
}

std::string recruitPriceText(const TeamStruct& recruit) {
    if (recruit.costCurrency != Currency::Coins) {
        // The doubled brace is fmt's escape for a single closing brace.
        return fmt::format("}}  {}", recruit.cost);
    }
    return fmt::format("^{}", recruit.cost);
}
