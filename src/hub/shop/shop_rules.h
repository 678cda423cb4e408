// What the coin shop decides without drawing: the texts of an item's boost, of prices and of the stadium
// button, and the inventory as the backend keeps it.
#pragma once

#include <string>
#include <vector>

#include "core/tables/records.h"
#include "core/vocabulary/session_records.h"

namespace shop_rules {

inline constexpr int kMatchItems = 8;
inline constexpr int kFirstStadium = 8;
inline constexpr int kStadiums = 20;
inline constexpr int kShirts = 14;
inline constexpr int kFreeItemMatches = 3;

enum class ItemCategory { MatchItem = 0, Owned = 1 };
enum class ItemSlot { Match = 0, Stadium = 1, Shirt = 2 };

// The three lines that describe an item's first boost; all empty for an item without one.
struct BoostLines {
    std::string header;
    std::string first;
    std::string second;
    bool small = false; // the energy lines are long
};
// The table keeps every boost as a whole percent, as the match applies it.
BoostLines boostLines(const ShopStruct& row);

// "^ 150" or "} 150" by the row's currency.
std::string priceText(Currency currency, int price);
// The stadium room's button: "Apply" for an owned ground, else its price.
std::string stadiumButtonText(const std::vector<ShopStruct>& shop, int stadiumId, bool owned);
// The records inside "{" and "}", each "[category,item,sessions,slot]"; nothing for an empty inventory.
std::string inventoryText(const std::vector<InventoryItem>& inventory);

} // namespace shop_rules
