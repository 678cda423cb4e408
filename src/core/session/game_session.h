// The one object that describes the match being set up, played or ended, and keeps what the player owns:
// squad, items, trophies, buddies and challenges. Every screen reads and writes it, on the main thread only.
// Each section below is implemented in the file that it names.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants/protocol.h"
#include "core/session/session_properties.h"
#include "core/tables/room_data.h"
#include "core/vocabulary/session_codes.h"
#include "core/vocabulary/session_records.h"
#include "core/vocabulary/team_struct.h"
#include "core/vocabulary/user.h"

namespace engine {
class Node;
}

class GameSession : public SessionProperties {
public:
    static GameSession& sharedInstance();

    // ---- The match and the link to the service: game_session.cpp

    static inline bool ALLOW_NETWORK_CHECK = false; // set once the hub has been built

    GameMode gameMode = GameMode::None;
    SceneState sceneState = SceneState::StartUp;
    StartKind startKind = StartKind::None;
    OpponentKind opponentKind = OpponentKind::None;
    RematchState rematchState = RematchState::Unknown;
    User opponent;
    RoomData room;
    TournamentData tournamentData;

    int bet = 0;                // one player's stake
    int reward = 0;             // paid to the winner
    bool ready = false;         // the lobby may show the opponent and the bet
    bool opponentShown = false; // it has, and the stakes no longer change

    MatchResult result = MatchResult::None;
    MatchResult shareResult = MatchResult::None;
    int runsThisMatch = 0;

    std::string roomPrivacy = room_property::kPrivateRoom;
    std::string roomStatus = room_property::kAvailable;
    std::string invitedRoomId; // the room of an accepted challenge
    RoomQuery liveRoomQuery = RoomQuery::None;
    UserQuery liveUserQuery = UserQuery::None;
    int lastPrivateChatKind = 0;
    bool keptSession = true; // until the first fresh connection after a long absence
    DisconnectState disconnectState = DisconnectState::None;
    bool loginInProgress = false; // a menu screen has started a social log-in or log-out

    // Screens waiting for the hub to show them, oldest first.
    std::vector<std::shared_ptr<engine::Node>> pendingPopups;

    // Prepares the coming match according to the start kind.
    void resetSessionStartData();
    // Every occurrence of from, scanning on after each replacement.
    static void ReplaceStringInPlace(std::string& text, std::string_view from, std::string_view to);
    // The squad's name for that table id in that role if it has one, else the tables' name, else "".
    std::string getPlayerName(int id, PlayerRole role) const;
    void setConnectionStartTime();
    void setCurrentConnectionStatus(ConnectionStatus status);
    ConnectionStatus getCurrentCnnectionStatus() const { return m_connectionStatus; }
    // The pot: both players' stakes.
    void setSessionCoins();
    int getsessionCoins() const { return m_pot; }
    // Recovers the service session, or connects afresh after a minute away.
    void manangeRelayConnection();
    // Whether the player goes on offline, so that a connection overlay of this type is not to be shown.
    bool playoffline(int overlayType) const;

    LeaderboardCache& leaderboard(Board board) { return m_leaderboards[static_cast<std::size_t>(board)]; }
    // Forget the global, daily, monthly and friends boards, and the event's.
    void resetLeaderboard();
    void resetELeaderboard();

    // ---- The exchange with a live opponent: handshake.cpp

    HandshakeState handshakeState = HandshakeState::NotStarted;
    int myToss = kNoToss;
    int opponentToss = kNoToss;
    TextList opponentProfile; // as sent: matches, runs, success, flag, shirt, tournaments, stadium, ability
    std::vector<ShopStruct> opponentItems;

    // One step of the handshake.
    void TrasferData();
    // Reads a peer update without its last field, which names the sender.
    void setRecivedMessage(std::string_view text, std::string_view sender = {});
    void sendTossData();
    // The opponent's match items, and the names of its line-up from player-name ids, in line-up order.
    void setOpponentShopData(const IntList& itemIds);
    void setBatsManNameData(const IntList& nameIds);
    void setBowlerNameData(const IntList& nameIds);
    bool processTossData() const;
    void setSessionDefaultRole() const;
    void resendUserProfileData();
    std::string constructBufferMessageToSend() const;
    std::map<std::string, std::string> getAndroidRoomproperties() const;

    // The fields of the "BAT" and the "BOW" text, in the order in which they are sent.
    std::string sendBatsManTeamIDData() const;
    std::string sendBatsManTeamNameData() const;
    std::string getBatsManImgString() const;
    std::string sendBowlerTeamIDData() const;
    std::string sendBowlerTeamNameData() const;
    std::string sendShopData() const;
    std::string getBowlerImgString() const;

    // ---- The computer as the opponent: computer_opponent.cpp

    static inline int NO_PURCHASED_BATSMAN = 0;
    static inline int NO_PURCHASED_BOWLER = 0;
    static inline int MAX_BOWLER_ALLOWED = 3;
    static inline int DEFAULT_BATSMAN_ID = 0;
    static inline int DEFAULT_BOWLER_ID = 0;

    ComputerStep computerStep = ComputerStep::Waiting;
    bool connectToComputerArmed = false;
    int computerMatches = 0;

    // One step of the wait for a live opponent, after which the computer takes the seat.
    void updateAITimer();
    // Seats the computer at once, if armed.
    void ConnectToAI();
    void setAIRole() const;
    void setAIImage(const std::string& path);
    void setAIName(const std::string& name);
    void generateSelectedPlayerListForAI();
    void AIRematch();
    void IncreaseAIMatchCount();
    void checkConnectToAI_OnUserReconnecting();
    void checkConnectToAI_OnUserPaused();
    void checkConnectToAI_OnUserLeft(const std::string& userId, const std::string& roomId);
    void generateRandomAIRandomChatMessage();

    // ---- The squad: squad.cpp

    TeamList squad;
    bool squadLoaded = false;
    TeamList bestList;             // members who set a best in the last match
    IntList abilityUpIds;          // player-name ids of those who reached a new star, for the squad screen
    IntList abilityUpIdsThisMatch; // the same, for the result screen

    void fillMyPlayersData();
    void resetTeamData();
    // Starts over with a new squad when a member has no proper name.
    void flushMyTeamData();
    // Gives the default table id to members whose own the tables do not know.
    void chipkiTeam();
    IntList getSelectedPLayersID();
    void setSelectedPLayersList(const std::string& text);
    void resetSelectedPlayersList();
    // Eleven different player-name ids of the flag's country.
    static IntList syncPlayerSelectAccToCountry(const std::string& flag);

    // What is saved of the squad, and its way back.
    std::string getSelectedPlayerListINString() const;
    std::string getTeamNameString() const;
    FloatLists teamDataInString() const;
    void setTeamPlayerNames(std::string_view text);
    void setTeamData(const FloatLists& rows);
    static constexpr int kSquadRowSize = 18;

    // After a match: the member's figures, or none when he neither batted nor bowled.
    void upDateTeamData(PlayerRole role, int playerNameId, std::optional<MatchFigures> figures);
    // Hires the recruit in place of the member at the position.
    void upDateTeamData(int position, const TeamStruct& recruit);

    float getAvgAbilityOFTeam() const;
    bool isBatsManPresentInTeam(int tableId) const;
    bool isBowlerPresentInTeam(int tableId) const;
    static bool isPresentInTeamVector(const TeamList& list, const TeamStruct& member);
    static bool isAbilityInCreased(float before, float after);

    // ---- Its energy: energy.cpp

    float getFilledEnergyPercent() const;
    // Loads the room's row and tells whether the squad is fit to play.
    bool consumeEnergyCheck(int roomIndex);
    // False when a member had less than the room takes.
    bool consumeEnergyNew(int roomIndex);
    void calculateEnergyTime() const;
    // One second's refill, or with fromCountdown the level that the energy countdown stands for.
    void updateEnergyBars(bool fromCountdown);
    TeamList getTeamWithInsufficientEnergy() const;

    // ---- Recruits: recruits.cpp

    TeamList batsmanSearchList;
    TeamList bowlerSearchList;
    IntList offeredStarIds; // table ids drawn in the current search

    // Level 0 to 2. None for a position outside the squad, or when no star is left. Two calls in one second
    // give the same ordinary recruit, unless `attempt` differs: count it up to redraw.
    std::optional<TeamStruct> generateRandomTeam(int position, PlayerRole role, int level, bool star,
                                                 int attempt = 0) const;
    std::optional<TeamStruct> generateRandomStartTeam(PlayerRole role) const;
    static float CalculateProbabilityForAbility(float averageAbility, int roll);
    std::string saveBatsMan_searchData() const;
    std::string saveBowler_searchData() const;
    void loadTempBatsMan(std::string_view text);
    void loadTempBowlerData(std::string_view text);

    // ---- The line-ups of the coming match: line_ups.cpp

    LineUp myLineUp;
    LineUp opponentLineUp;
    LineUp myTopPerformers; // two batsmen and one bowler, after SortTeamData
    LineUp opponentTopPerformers;
    std::vector<const BatsManStruct__*> roomBatsmanPool; // for hire in this room
    std::vector<const BowlerStruct__*> roomBowlerPool;

    LineUp& lineUp(Side side) { return side == Side::User ? myLineUp : opponentLineUp; }
    // The key is a table id, except for the player's own bowlers, who go by their player-name id.
    void FillTeamDataToGamePlay(Side side, PlayerRole role, int key, int nameId = 0);
    // Adds the table's row at the index; with kFromRoomPool as the name id, the room pool's.
    void fillPlayersData(Side side, PlayerRole role, int index, int nameId, const std::string& name = {});
    static constexpr int kFromRoomPool = -1;
    // Lets the player's bowlers bat.
    void assumeBatsManDataandFill();
    void TeamBridgeID();
    void SortTeamData();
    bool isItemAlreadyPresentIn_BatsManVec(const std::string& name) const;
    bool isItemAlreadyPresentIn_BowllerVec(const std::string& name) const;
    static bool isPresentInBatsManVec(const BatsmanList& list, const std::string& name);
    static bool isPresentInBowlerVec(const BowlerList& list, const std::string& name);

    // ---- Items, rewards and the stadium: inventory.cpp

    std::vector<InventoryItem> inventory;
    std::vector<RewardItem> rewardInventory;
    std::vector<RewardItem> lastClaimRewards;
    int stadiumRotationIndex = 1;

    void addItemToInventory(int category, int item, int sessions, int slot);
    bool isItemAlreadyExistInInventory(int item, int slot, int category) const;
    int getItemActiveSession(int item, int slot, int category) const;
    void removeItemFromInventory(int item, int category, int slot);
    // Negative sessions remove the entry.
    void updateItemInventory(int item, int sessions, int category, int slot);
    void clearInventory() { inventory.clear(); }
    // Both give the shop rows of the match items.
    std::vector<ShopStruct> getGamePlayInventoryData() const;
    std::vector<ShopStruct> updateGamePlayInventoryData(ItemUse use);

    static bool isItemAlreadyPresentInRewardInv(const std::vector<RewardItem>& list, int item);
    void upDateRewardInventoryData(int item, int count, bool add);
    // Grants the items that the best list has earned.
    std::vector<RewardItem> calculateBestScoreReward();

    int getRandomStadiumID();
    // Chooses the ground and the theme of the coming match.
    void MangeStdiumUI();

    // ---- Trophies, unlocks and the record of recent matches: progress.cpp

    IntLists trophies4P; // rows of [trophy id, claimed]
    IntLists trophies8P;
    IntLists
        performanceGraph; // rows of [runs, success percentage, 1 unless in a tournament, won a tournament]
    // Working copies that the team graph builds from the performance graph, and empties when it closes.
    IntLists graphBars;
    FloatLists graphPoints;

    IntLists& trophies(TrophyKind kind) { return kind == TrophyKind::FourPlayer ? trophies4P : trophies8P; }
    void calculateUnLockedTropies();
    // Pays the trophy's reward.
    static void calculateTrophyRewardItems(int trophyId);
    // -1 when there is none.
    int getUnlocked4TrophyID() const;
    int getUnlocked8TrophyID() const;
    bool checkIFPresentINTropies(int trophyId, TrophyKind kind) const;
    bool checkIFClaimedTropy(int trophyId, TrophyKind kind) const;

    // Queues a notice for each room and tournament that the player's coins could open.
    void checkUnlockedRoomsFrmCoins();
    // Repairs the unlocked room, the flag and the shirt at start-up.
    void checkForDefaultData();
    // Guesses the flag and the shirt from the device's time zone.
    static void setFlagData();

    // ---- Buddies, challenges and chat: buddies_and_chat.cpp

    std::vector<BuddyStruct> buddies;
    Challenges challenges;
    ChatLines chat;

    void addToBuddyList(const std::string& userId, const std::string& name, float star);
    void updateBuddyStar(const std::string& userId, float star);
    void updateStarPlayerDataOFBuddy(const std::string& userId, float star);
    static void NotifyAddBuddy(const std::string& name, const std::string& userId);
    void sendPrivateChat(const std::string& text);
    // Tells every buddy that the player has entered a tournament.
    void sendTournamentChat() const;
    std::string getCustomChatStrFromVector() const;
    void getVectorFromCharStr(std::string_view text);
    void calculateDrawWinner();

    // An index outside its list is ignored.
    void addToChallengesReceived(const std::string& record);
    void addToChallengesExpired(const std::string& record) { challenges.expired.push_back(record); }
    void addToChallengesRoomInfo(const std::string& record) { challenges.roomInfo.push_back(record); }
    void addToChallengesToSend(const std::string& userId) { challenges.toSend.push_back(userId); }
    // Moves the record to the expired ones.
    void removeFromChallengesReceived(int index);
    void removeFromChallengesExpired(int index);
    void removeFromChallengesRoomInfo(int index);
    void removeFromChallengesToSend(int index);
    void removeAllChallengesReceived() { challenges.received.clear(); }
    void removeAllChallengesExpired() { challenges.expired.clear(); }
    void removeAllChallengesRoomInfo() { challenges.roomInfo.clear(); }
    void removeAllChallengesToSend() { challenges.toSend.clear(); }

private:
    GameSession();

    void resetForNewOpponent();
    // A star's row that the squad lacks and this search has not offered yet; null when none is left.
    const BatsManStruct__* generateStarPlayerID_batsman() const;
    const BowlerStruct__* generateStarPlayerID_bowler() const;
    void resetForRematch();
    void markReady();
    void seatComputer();
    bool isInRandomLobby() const;
    void replaceLiveOpponent(bool leaveRoom);
    void leaveSilentOpponent();
    void settleAbandonedTournamentMatch(const std::string& userId, const std::string& roomId) const;

    ConnectionStatus m_connectionStatus = ConnectionStatus::PeerHeard;
    std::int64_t m_connectionStartTime = 0;
    std::optional<double> m_handshakeDeadline; // while an opponent's texts are awaited
    int m_pot = 0;
    IntList m_selectedIds;
    std::string m_selectedIdsText;
    std::array<LeaderboardCache, kBoardCount> m_leaderboards;
};
