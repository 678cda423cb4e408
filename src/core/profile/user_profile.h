// The local player's lasting record.
#pragma once

#include <string>

#include "core/vocabulary/user.h"

enum class LoginType { None = 0, Guest = 1 };

class UserProfile {
public:
    static UserProfile& sharedInstance();

    User user;
    int matchesWon = 0;
    int matchesPlayed = 0; // counted when a match begins
    int successPercent = 0;
    int winStreak = 0;
    int totalRuns = 0;
    int gamePoints = 0;
    int wickets = 0;
    int tournamentsPlayed = 0;
    int tournamentsWon4P = 0;
    int tournamentsWon8P = 0;

    LoginType getLoginType() const { return m_loginType; }
    void setLoginType(LoginType type) { m_loginType = type; }
    int getNumberOFTournamentsWon() const;
    float getAvgTeamAbility() const;

    // Clears the counters, except the tournament wins.
    void resetData();
    bool dataIsDataReset() const;
    void updateSuccessPercent();
    // Books the match that has just ended and opens the rooms and tournaments that its runs have earned.
    void updateProfileScore();
    // Restores the saved game into the live objects at start-up.
    void loadDatafromPlist();

    static std::string genUserNameRandom();

private:
    UserProfile();
    void unlockRoomsByRuns() const;
    void unlockTournamentsByRuns() const;

    LoginType m_loginType = LoginType::None;
};
