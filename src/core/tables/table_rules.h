// What the game's code relies on in the data tables. A pack that breaks a rule still plays, though worse;
// each broken table is named in one line on standard error when it loads.
#pragma once

#include <string>
#include <vector>

#include "core/tables/records.h"

class DataManager;
struct TimedCost;

// Each line starts with the table's file name and a colon.
using TableProblems = std::vector<std::string>;

TableProblems dataTableProblems(const DataManager& tables);
TableProblems roomTableProblems(const std::vector<RoomStruct>& rooms);
TableProblems rewardTableProblems(const std::vector<RewardStruct>& rewards,
                                  const std::vector<RoomStruct>& rooms);
TableProblems chatTableProblems(const std::vector<ChatStruct>& phrases);
TableProblems timeTableProblems(const std::vector<TimedCost>& rows);

// The first problem of each table, once.
void reportTableProblems(const TableProblems& problems);

// Every problem of the loaded tables, loading them if need be.
TableProblems allTableProblems();
