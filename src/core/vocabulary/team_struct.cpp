/*
 * Looks a member up by `tableId` in the bowler or the batsman table, as his role tells, and copies
 * the technique through the matching overload.
 */
#include "core/vocabulary/team_struct.h"

#include "core/tables/data_manager.h"

const TablePlayer* TeamStruct::takeTechniqueFromTable() {
    const DataManager& tables = DataManager::sharedDataManager();
    if (isBowler()) {
        const BowlerStruct__* row = tables.getBowlerDataStruct(tableId);
        if (row) {
            takeTechnique(*row);
        }
        return row;
    }
    const BatsManStruct__* row = tables.getBatsManDataStruct(tableId);
    if (row) {
        takeTechnique(*row);
    }
    return row;
}

void TeamStruct::takeTechnique(const BowlerStruct__& row) {
    speed = row.speed;
    loopHeight = row.loopHeight;
    spin = row.spin;
    accuracy = row.accuracy;
}

void TeamStruct::takeTechnique(const BatsManStruct__& row) {
    // The batsman's early factor comes from the column called `loopHeight`, which for a bowler
    // fills the field of that name.
    earlyFactor = row.loopHeight;
    lateFactor = row.goodTime;
}
