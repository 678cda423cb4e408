/*
 * Keeps the player's owned items, settles match rewards and picks the stadium for a match. An
 * inventory entry is identified by item, slot and category together, and adding, looking up,
 * changing and removing all go through that same three-part key. Match items are read as shop rows
 * first and then counted down or dropped. Rewards live in a separate list keyed by item alone.
 * Stadium choice reads the inventory as well, and ends by setting the current UI id and stadium.
 */
#include <algorithm>

#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/data_manager.h"
#include "core/util/lists.h"
#include "tournament/tournament.h"

namespace {

bool sameKey(const InventoryItem& entry, int item, int slot, int category) {
    return entry.itemId == item && entry.slot == slot && entry.category == category;
}

bool isMatchItem(const InventoryItem& entry) {
    return entry.slot == kMatchItemSlot && entry.category == kMatchItemCategory;
}

// Adds to the count of the item, or lists it with the amount.
void addToReward(std::vector<RewardItem>& list, int item, int amount) {
    // The list holds one entry per item as long as it is filled through here: adding 2 and then 3
    // of item 4 leaves a single entry with count 5.
    if (RewardItem* entry = findBy(list, &RewardItem::item, item)) {
        entry->count += amount;
    } else {
        list.push_back({item, amount});
    }
}

} // namespace

void GameSession::addItemToInventory(int category, int item, int sessions, int slot) {
    if (isItemAlreadyExistInInventory(item, slot, category)) {
        // The sessions replace the old number and are not added to it: an entry with 2 sessions
        // that is added again with 5 ends at 5.
        updateItemInventory(item, sessions, category, slot);
    } else {
        inventory.push_back({category, item, sessions, slot});
    }
}

bool GameSession::isItemAlreadyExistInInventory(int item, int slot, int category) const {
    return std::any_of(inventory.begin(), inventory.end(),
                       [&](const InventoryItem& entry) { return sameKey(entry, item, slot, category); });
}

int GameSession::getItemActiveSession(int item, int slot, int category) const {
    for (const InventoryItem& entry : inventory) {
        if (sameKey(entry, item, slot, category)) {
            return entry.sessions;
        }
    }
    // Zero is also what a listed item with no sessions left returns, so the result cannot tell a
    // used-up item from one that was never owned.
    return 0;
}

void GameSession::removeItemFromInventory(int item, int category, int slot) {
    const auto found = std::find_if(inventory.begin(), inventory.end(), [&](const InventoryItem& entry) {
        return sameKey(entry, item, slot, category);
    });
    if (found != inventory.end()) {
        inventory.erase(found);
    }
}

void GameSession::updateItemInventory(int item, int sessions, int category, int slot) {
    // A negative count is the signal to remove the entry, while zero keeps it listed with nothing
    // left. A key that is not listed changes nothing in either case.
    if (sessions < 0) {
        removeItemFromInventory(item, category, slot);
        return;
    }
    for (InventoryItem& entry : inventory) {
        if (sameKey(entry, item, slot, category)) {
            entry.sessions = sessions;
        }
    }
}

std::vector<ShopStruct> GameSession::getGamePlayInventoryData() const {
    const auto& shop = DataManager::sharedDataManager().getShopDataMgrVector();
    std::vector<ShopStruct> rows;
    for (const InventoryItem& entry : inventory) {
        // A saved or sent id that the shop does not know buys nothing.
        if (entry.slot == kMatchItemSlot && isIndexOf(shop, entry.itemId)) {
            // The item id doubles as the position in the shop table.
            rows.push_back(shop[static_cast<std::size_t>(entry.itemId)]);
        }
    }
    return rows;
}

std::vector<ShopStruct> GameSession::updateGamePlayInventoryData(ItemUse use) {
    // The rows are collected before any counting down or dropping, so the caller still receives an
    // item whose last session this very call spends. Such an entry goes from 1 to 0 here and stays
    // listed until a call with DropUsedUp erases it.
    std::vector<ShopStruct> rows = getGamePlayInventoryData();
    if (use == ItemUse::SpendSession) {
        for (InventoryItem& entry : inventory) {
            if (isMatchItem(entry) && entry.sessions > 0) {
                --entry.sessions;
            }
        }
    } else if (use == ItemUse::DropUsedUp) {
        std::erase_if(inventory,
                      [](const InventoryItem& entry) { return isMatchItem(entry) && entry.sessions <= 0; });
    }
    return rows;
}

bool GameSession::isItemAlreadyPresentInRewardInv(const std::vector<RewardItem>& list, int item) {
    return findBy(list, &RewardItem::item, item) != nullptr;
}

// Changes an item that is already listed; an unknown item is not added, even when adding. Taking
// away at least as much as there is removes the entry: 5 less 3 leaves 2, while 5 less 5 or 3 less
// 5 erases it.
void GameSession::upDateRewardInventoryData(int item, int count, bool add) {
    std::optional<std::size_t> marked;
    for (std::size_t i = 0; i < rewardInventory.size(); ++i) {
        RewardItem& entry = rewardInventory[i];
        if (entry.item != item) {
            continue;
        }
        if (add) {
            entry.count += count;
            continue;
        }
        if (entry.count - count < 0) {
            marked = i;
            continue;
        }
        entry.count -= count;
        if (entry.count < 1) {
            marked = i;
        }
    }
    // Erasing waits until the loop is over, because doing it inside would shift the entries that
    // the index still has to visit.
    if (marked) {
        rewardInventory.erase(rewardInventory.begin() + static_cast<std::ptrdiff_t>(*marked));
    }
}

std::vector<RewardItem> GameSession::calculateBestScoreReward() {
    const auto& table = DataManager::sharedDataManager().getBestScoreRewardDataManger();
    for (const TeamStruct& member : bestList) {
        const int figure = member.isBowler() ? member.wickets : member.bestScore;
        // The first row whose limit is not below the figure wins, so table order matters: with
        // limits 10, 20 and 30, a figure of 15 takes the row of 20. A figure above all limits
        // earns nothing.
        const auto row =
            std::find_if(table.begin(), table.end(), [&](const BestScoreRewardStruct& candidate) {
                return (member.isBowler() ? candidate.bowlerBest : candidate.batsmanBest) >= figure;
            });
        if (row == table.end()) {
            continue;
        }
        // The position in itemsReward is the item id and the value its amount, with -1 for no
        // reward: {-1, 2} gives two of item 1.
        for (std::size_t k = 0; k < row->itemsReward.size(); ++k) {
            const int v = row->itemsReward[k];
            if (v == -1) {
                continue;
            }
            addToReward(rewardInventory, static_cast<int>(k), v);
            addToReward(lastClaimRewards, static_cast<int>(k), v);
        }
    }
    // The whole reward inventory is returned, including what it held before this call.
    return rewardInventory;
}

int GameSession::getRandomStadiumID() {
    IntList owned;
    for (const InventoryItem& entry : inventory) {
        if (entry.slot == kStadiumSlot) {
            owned.push_back(entry.itemId);
        }
    }
    if (owned.empty()) {
        return kDefaultStadiumId;
    }
    // Owned stadiums are taken in turn: with three owned, an index of 0 moves to 1, then 2, then
    // back to 0. The range check also covers an index left over from a longer list.
    ++stadiumRotationIndex;
    if (stadiumRotationIndex < 0 || stadiumRotationIndex >= std::ssize(owned)) {
        stadiumRotationIndex = 0;
    }
    return owned[static_cast<std::size_t>(stadiumRotationIndex)];
}

void GameSession::MangeStdiumUI() {
    // In Random mode this moves the rotation on even when a tournament replaces the result just
    // below.
    int stadium = getstadiumSetting() != StadiumSetting::Random
                      ? UserProfile::sharedInstance().user.getstadiumID()
                      : getRandomStadiumID();
    if (gameMode == GameMode::Tournament) {
        // Tournament ids count from zero, whereas shop ids for stadiums start at
        // kDefaultStadiumId, hence the shift; the last line of the method takes it off again.
        stadium = Tournament::sharedInstance().getStadiumId() + kDefaultStadiumId;
    }
    const DataManager& tables = DataManager::sharedDataManager();
    const ShopStruct* row = stadium >= kDefaultStadiumId ? tables.getShopData(stadium) : nullptr;
    if (!row) {
        // The id is reset together with the row, so that the stadium set at the end matches the UI
        // id taken from the row.
        stadium = kDefaultStadiumId;
        row = tables.getShopData(stadium);
    }
    if (row) {
        setCurrentUID(row->uiId);
    }
    setcurrentStadium(stadium - kDefaultStadiumId);
}
