/*
 * Turns table rows, prices and inventory records into the texts that the shop shows or sends. Each
 * function works from its arguments alone and changes nothing, so the order of calls does not
 * matter. The currency signs are plain characters, "^" for coins and "}" for the other.
 */
#include "hub/shop/shop_rules.h"

#include <fmt/format.h>

namespace shop_rules {

// The first boost of at least 1 wins, in the order accuracy, power, speed, spin, energy. The casts
// cut off fractions, so 0.9 counts as none; accuracy 0 with power 20 gives "+20 % Power".
BoostLines boostLines(const ShopStruct& row) {
    const int accuracy = static_cast<int>(row.accuracyBar);
    const int power = static_cast<int>(row.battingAbilityIncrease);
    const int speed = static_cast<int>(row.bowlingSpeedIncrease);
    const int spin = static_cast<int>(row.spinIncrease);
    const int energy = static_cast<int>(row.energyConsumption);
    if (accuracy >= 1) {
        return {fmt::format("+{} % Accuracy", accuracy), "Improves ability", "to control Speed"};
    }
    if (power >= 1) {
        return {fmt::format("+{} % Power", power), "Increases Power of",
                fmt::format("Batsman by {}%", power)};
    }
    if (speed >= 1) {
        return {fmt::format("+{}  % Speed", speed), "Increases Speed",
                fmt::format("of Bowler by {} %", speed)};
    }
    if (spin >= 1) {
        return {fmt::format("+{} % spin", spin), "Increases ability to",
                fmt::format("spin the ball by {} %", spin)};
    }
    if (energy >= 1) {
        return {fmt::format("-{} % Energy", energy), "Reduces Energy consumption ", "per match by half",
                true};
    }
    return {};
}

std::string priceText(Currency currency, int price) {
    return fmt::format("{} {}", currency == Currency::Coins ? "^" : "}", price);
}

std::string stadiumButtonText(const std::vector<ShopStruct>& shop, int stadiumId, bool owned) {
    if (owned) {
        return "Apply";
    }
    // An id outside the table has no row to read, so it gets a fixed text.
    if (stadiumId < 0 || static_cast<std::size_t>(stadiumId) >= shop.size()) {
        return "^ 3000";
    }
    const ShopStruct& row = shop[static_cast<std::size_t>(stadiumId)];
    if (row.currency == Currency::Coins) {
        return fmt::format("Buy ^ {}", row.price);
    }
    // The doubled brace is how fmt writes a single one: a price of 5 reads "Buy }  5".
    return fmt::format("Buy }}  {}", row.price);
}

std::string inventoryText(const std::vector<InventoryItem>& inventory) {
    if (inventory.empty()) {
        return {};
    }
    std::string text = "{";
    for (std::size_t i = 0; i < inventory.size(); ++i) {
        const InventoryItem& item = inventory[i];
        // Only the first record goes without a comma, so two records read like
        // "{[0,3,5,0],[1,9,0,1]}".
        text += fmt::format("{}[{},{},{},{}]", i == 0 ? "" : ",", item.category, item.itemId, item.sessions,
                            item.slot);
    }
    return text + "}";
}

} // namespace shop_rules
