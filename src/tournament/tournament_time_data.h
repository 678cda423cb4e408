// When tournaments may be entered: the daily windows and the cool-downs that the backend publishes.
#pragma once

#include <vector>

#include "core/util/single_instance.h"

class TournamentTimeData {
public:
    static TournamentTimeData& sharedInstance() {
        static SingleInstance<TournamentTimeData> instance;
        return instance.get();
    }

    // 0: no daily windows.
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    // The cool-downs, in minutes.
    int getTimeDiff4P() const { return m_coolDown4P; }
    void setTimeDiff4P(int minutes) { m_coolDown4P = minutes; }
    int getTimeDiff8P() const { return m_coolDown8P; }
    void setTimeDiff8P(int minutes) { m_coolDown8P = minutes; }
    bool getUpdateForServerTime() const { return m_updateForServerTime; }
    void setUpdateForServerTime(bool update) { m_updateForServerTime = update; }

    // Seconds since midnight. A list of starts and its list of ends may differ in length.
    std::vector<int>& getTimeStartSec4P() { return m_starts4P; }
    std::vector<int>& getTimeEndSec4P() { return m_ends4P; }
    std::vector<int>& getTimeStartSec8P() { return m_starts8P; }
    std::vector<int>& getTimeEndSec8P() { return m_ends8P; }

private:
    int m_type = 0;
    int m_coolDown4P = 0;
    int m_coolDown8P = 0;
    bool m_updateForServerTime = false;
    std::vector<int> m_starts4P;
    std::vector<int> m_ends4P;
    std::vector<int> m_starts8P;
    std::vector<int> m_ends8P;
};
