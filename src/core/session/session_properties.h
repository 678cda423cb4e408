// The values that the game session only keeps for the screens, with no rule of its own on them.
#pragma once

#include <string>

#include "core/constants/match_codes.h"
#include "core/vocabulary/session_codes.h"

class SessionProperties {
public:
    // The social ids sent with the requests for the friends' leaderboards.
    const std::string& getMyFriendList() const { return m_friendList; }
    void setMyFriendList(const std::string& value) { m_friendList = value; }
    const std::string& getMytournamnetFriendList() const { return m_tournamentFriendList; }
    void setMytournamnetFriendList(const std::string& value) { m_tournamentFriendList = value; }

    // Logged in with the social network.
    bool getFBUser() const { return m_socialUser; }
    void setFBUser(bool value) { m_socialUser = value; }

    // The game points of the last match.
    int getCurrentSessionGP() const { return m_lastGamePoints; }
    void setCurrentSessionGP(int value) { m_lastGamePoints = value; }

    // The name entry was opened from the settings or the profile.
    bool getFromSetting() const { return m_fromSetting; }
    void setFromSetting(bool value) { m_fromSetting = value; }

    // The search has been given up for a computer opponent.
    bool getisConnectedTOAI() const { return m_connectedToComputer; }
    void setisConnectedTOAI(bool value) { m_connectedToComputer = value; }
    bool getisplayingOffline() const { return m_playingOffline; }
    void setisplayingOffline(bool value) { m_playingOffline = value; }

    // What has happened to the connection since the lobby opened.
    bool getexternalOppLeftValue() const { return m_opponentLeft; }
    void setexternalOppLeftValue(bool value) { m_opponentLeft = value; }
    bool getexternalUserPausedValue() const { return m_opponentPaused; }
    void setexternalUserPausedValue(bool value) { m_opponentPaused = value; }
    bool getexternalUserReconnectingValue() const { return m_reconnecting; }
    void setexternalUserReconnectingValue(bool value) { m_reconnecting = value; }
    bool getremoveExternalOppLeftValue() const { return m_removeOpponentLeft; }
    void setremoveExternalOppLeftValue(bool value) { m_removeOpponentLeft = value; }
    bool getremoveExternalUserPausedValue() const { return m_removeOpponentPaused; }
    void setremoveExternalUserPausedValue(bool value) { m_removeOpponentPaused = value; }
    bool getremoveExternalUserReconnectingValue() const { return m_removeReconnecting; }
    void setremoveExternalUserReconnectingValue(bool value) { m_removeReconnecting = value; }

    // The player left through the connection overlay's exit button.
    bool getisConpopupForceExit() const { return m_forcedExit; }
    void setisConpopupForceExit(bool value) { m_forcedExit = value; }
    bool getisLeavingRoom() const { return m_leavingRoom; }
    void setisLeavingRoom(bool value) { m_leavingRoom = value; }
    BattingControl getPlayerControl() const { return m_control; }
    void setPlayerControl(BattingControl value) { m_control = value; }
    ChatLanguage getchatlangStatus() const { return m_chatLanguage; }
    void setchatlangStatus(ChatLanguage value) { m_chatLanguage = value; }

    // The ready-made phrase that the computer answers.
    int getLastSendChatId() const { return m_lastChatId; }
    void setLastSendChatId(int value) { m_lastChatId = value; }
    bool getIsAIRematchActive() const { return m_computerWantsRematch; }
    void setIsAIRematchActive(bool value) { m_computerWantsRematch = value; }
    const std::string& getInvitedRoomVersion() const { return m_invitedRoomVersion; }
    void setInvitedRoomVersion(const std::string& value) { m_invitedRoomVersion = value; }

    // The highest room and tournament that are open; -1 for no tournament.
    int getUnLockedRoomID() const { return m_unlockedRoom; }
    void setUnLockedRoomID(int value) { m_unlockedRoom = value; }
    int getUnLockedTournamentID() const { return m_unlockedTournament; }
    void setUnLockedTournamentID(int value) { m_unlockedTournament = value; }
    bool getIsUnlokedTournament_4P() const { return m_unlocked4P; }
    void setIsUnlokedTournament_4P(bool value) { m_unlocked4P = value; }
    bool getIsUnlokedTournament_8P() const { return m_unlocked8P; }
    void setIsUnlokedTournament_8P(bool value) { m_unlocked8P = value; }
    int getUnlockedFeatureID() const { return m_unlockedFeature; }
    void setUnlockedFeatureID(int value) { m_unlockedFeature = value; }

    // The network time, in seconds, from which a tournament's cool-down counts.
    const std::string& getStrTournamentStartTime_4P() const { return m_startTime4P; }
    void setStrTournamentStartTime_4P(const std::string& value) { m_startTime4P = value; }
    const std::string& getStrTournamentStartTime_8P() const { return m_startTime8P; }
    void setStrTournamentStartTime_8P(const std::string& value) { m_startTime8P = value; }
    DrawWinner getTournamnetDrawWinner() const { return m_drawWinner; }
    void setTournamnetDrawWinner(DrawWinner value) { m_drawWinner = value; }
    bool getIsTPlayerWin() const { return m_wonTournamentMatch; }
    void setIsTPlayerWin(bool value) { m_wonTournamentMatch = value; }
    Role getTossRole() const { return m_tossRole; }
    void setTossRole(Role value) { m_tossRole = value; }
    bool getIsPlayerWinToss() const { return m_wonToss; }
    void setIsPlayerWinToss(bool value) { m_wonToss = value; }

    // The toss has handed over to the team selection.
    bool getEnabledGameFromToss() const { return m_enabledFromToss; }
    void setEnabledGameFromToss(bool value) { m_enabledFromToss = value; }

    // Despite its name, the tournaments that the opponent has won.
    int getOppTrophyPoints() const { return m_opponentTournamentsWon; }
    void setOppTrophyPoints(int value) { m_opponentTournamentsWon = value; }
    float getAvgAbilityoFOpponentTeam() const { return m_opponentAbility; }
    void setAvgAbilityoFOpponentTeam(float value) { m_opponentAbility = value; }

    // The interface theme and the ground number of the coming match.
    int getCurrentUID() const { return m_theme; }
    void setCurrentUID(int value) { m_theme = value; }
    int getcurrentStadium() const { return m_ground; }
    void setcurrentStadium(int value) { m_ground = value; }
    StadiumSetting getstadiumSetting() const { return m_stadiumSetting; }
    void setstadiumSetting(StadiumSetting value) { m_stadiumSetting = value; }

    // The score lines of the result screen.
    const std::string& getOPPScoreString() const { return m_opponentScore; }
    void setOPPScoreString(const std::string& value) { m_opponentScore = value; }
    const std::string& getplayerScoreString() const { return m_playerScore; }
    void setplayerScoreString(const std::string& value) { m_playerScore = value; }

private:
    std::string m_friendList;
    std::string m_tournamentFriendList;
    bool m_socialUser = false;
    int m_lastGamePoints = 0;
    bool m_fromSetting = false;
    bool m_connectedToComputer = false;
    bool m_playingOffline = false;
    bool m_opponentLeft = false;
    bool m_opponentPaused = false;
    bool m_reconnecting = false;
    bool m_removeOpponentLeft = false;
    bool m_removeOpponentPaused = false;
    bool m_removeReconnecting = false;
    bool m_forcedExit = false;
    bool m_leavingRoom = false;
    BattingControl m_control = BattingControl::Swipe;
    ChatLanguage m_chatLanguage = ChatLanguage::English;
    int m_lastChatId = 0;
    bool m_computerWantsRematch = false;
    std::string m_invitedRoomVersion;
    int m_unlockedRoom = 0;
    int m_unlockedTournament = -1;
    bool m_unlocked4P = false;
    bool m_unlocked8P = false;
    int m_unlockedFeature = 0;
    std::string m_startTime4P = "0";
    std::string m_startTime8P = "0";
    DrawWinner m_drawWinner = DrawWinner::Undecided;
    bool m_wonTournamentMatch = false;
    Role m_tossRole = Role::Batting;
    bool m_wonToss = false;
    bool m_enabledFromToss = false;
    int m_opponentTournamentsWon = 0;
    float m_opponentAbility = 0;
    int m_theme = 0;
    int m_ground = 0;
    StadiumSetting m_stadiumSetting = StadiumSetting::Random;
    std::string m_opponentScore;
    std::string m_playerScore;
};
