/*
 * Copies one table row into the object that asks for it, so later reads use that copy and not the
 * table; an index with no row leaves the object untouched.
 */
#include "core/tables/room_data.h"

#include "core/tables/data_manager.h"
#include "core/tables/table_managers.h"
#include "core/util/lists.h"

bool RoomData::LoadAllData(int roomIndex) {
    const RoomStruct* row = entryAt(CRoomDataManager::sharedDataManager().getRoomDataMgrVector(), roomIndex);
    if (!row) {
        return false;
    }
    static_cast<RoomStruct&>(*this) = *row;
    return true;
}

bool TournamentData::LoadAllData(int tournamentIndex, int round) {
    const TournamentStruct* row =
        entryAt(DataManager::sharedDataManager().getTournamentDataMgrVector(), tournamentIndex);
    if (!row || round < 0) {
        return false;
    }
    m_row = *row;
    m_round = round;
    return true;
}

// A list too short for the stored round gives 0, just like a real 0 entry.
int TournamentData::ofRound(const IntList& values) const {
    const int* value = entryAt(values, m_round);
    return value ? *value : 0;
}
