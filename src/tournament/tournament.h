// Runs one knock-out tournament for the local player: a lobby and one room per match on the multiplayer
// service, or all of it locally when there is nobody else to play. It is a child of the persistent overlay,
// so its timers run above every scene. Each section is implemented in the file of engine/ that it names.
#pragma once

#include <deque>
#include <utility>

#include "engine/layer.h"
#include "tournament/rules/chat_records.h"
#include "tournament/rules/computer_entrants.h"
#include "tournament/rules/lobby_properties.h"
#include "tournament/tournament_view.h"

// What the panel at the bottom of the tournament screen shows.
enum class BottomPanel { Hidden = 0, Share = 1, Countdown = 2, LiveScore = 3, Sharing = 4 };

enum class TournamentOutcome { Undecided, Won, RunnerUp, OutEarlier };

// Everything that a new tournament starts afresh.
struct TournamentState {
    Bracket bracket;
    TGAMEROOM lobby;
    std::string ownUserId;
    int ownSeat = 0;
    int ownRound = 0;
    std::string currentRoomId; // the lobby or the match room that the player is in

    // Copies of the two seats of the player's latest match, as they were when it was paired.
    TGAMEPLAYER ownRecord;
    TGAMEPLAYER opponentRecord;

    // (recipient, text) of the private chats that wait for the connection to return.
    std::vector<std::pair<std::string, std::string>> pendingPrivateChats;

    int liveUsers = 0;
    int shownEntrants = 0; // the live users and the computers that have arrived
    int lockCountdown = kLockSeconds;
    int matchStartCountdown = 10;
    int matchClock = 0;
    int elapsedSeconds = 0;
    bool paused = false;
    TournamentOutcome outcome = TournamentOutcome::Undecided; // set by the screen
};

class Tournament : public engine::Layer, public TournamentState {
public:
    // ---- State: tournament.cpp

    // For addChild: Node::shared(&Tournament::sharedInstance()).
    static Tournament& sharedInstance();
    bool init() override;
    void update(float seconds) override;

    TournamentType type = TournamentType::FourPlayer;
    bool offline = false;
    // The users whose information has been asked for, oldest first: the answers do not always name them.
    std::deque<std::string> userQueries;

    // Chooses the kind of the next tournament and forgets the last one's stadium, theme and fee.
    void prepare(TournamentType kind);
    void setInitialValues() { resetTournamentValues(); }
    // Does nothing while a tournament is under way.
    void resetTournamentValues();

    bool getIsPlayerOpponent() const { return m_progress.opponentKnown; }
    TournamentView* getParentScene() const { return m_screen; }
    void setParentScene(TournamentView* screen) { m_screen = screen; }
    bool getIsNewTournamentCreated() const { return m_created; }
    BottomPanel getCurrentCBS() const { return m_progress.bottomPanel; }
    void setCurrentCBS(BottomPanel panel) { m_progress.bottomPanel = panel; }
    int getSelectedRoomLS() const { return m_progress.selectedRoom; }
    void setSelectedRoomLS(int room) { m_progress.selectedRoom = room; }
    int getThemeId() const { return m_theme; }
    // The ground number, 0 to 19.
    int getStadiumId() const { return m_stadium; }
    bool getIsStadiumIdCalculated() const { return m_stadiumCalculated; }
    bool getIsTournamentFeePaid() const { return m_feePaid; }
    void setIsTournamentFeePaid(bool paid) { m_feePaid = paid; }
    bool getIsTournamentStarts() const { return m_started; }
    bool getIsTimeOutInConnectingScreen() const { return m_progress.timedOutWhileConnecting; }
    void setIsTimeOutInConnectingScreen(bool timedOut) { m_progress.timedOutWhileConnecting = timedOut; }

    // ---- Gathering the entrants: lobby.cpp and rooms.cpp

    void joinTournamentLobby(TournamentType kind, bool offlineRequested);
    void onJoinRoomDone(int result, const std::string& roomId, const std::string& roomName);
    void onCreateRoomDone(int result, const std::string& roomId, const std::string& roomName);
    void onSubscribeRoomDone(int result, const std::string& roomId, const std::string& roomName);
    void onGetLiveRoomInfoDone(int result, const std::string& roomId, const std::string& roomName,
                               const std::vector<std::string>& users, const RoomProperties& properties);
    void onLockPropertiesDone(int result);
    void UpdatePropertyDone(int result) { onLockPropertiesDone(result); }
    void onUserJoinedRoom(const std::string& roomId, const std::string& userId);
    void onGetLiveUserInfoDone(int result, const std::string& userId, const std::string& customData);

    // ---- Keeping the entrants informed: chat.cpp

    // To every live entrant, the player included: through the service, or at once when offline.
    void announce(const chat_record::Record& record);
    // A line of chat, shown above the seat in the bracket.
    void sendLobbyChat(const std::string& text, int seat) { announce(chat_record::LobbyChat{text, seat}); }
    // Fills in the seat, the round and who bats first. A live opponent's score is left to its own device.
    void reportOwnScore(const chat_record::LiveFeed& feed);
    void reportOpponentScore(const chat_record::LiveFeed& feed);
    // The player has lost or backed out of the match. Nothing is sent offline.
    void sendBye();
    // The player backs out while the link is down, which only this device can be told.
    void noteOwnDeparture();
    // What RelayManager::SendChat needs: the record in this lobby's envelope, and whom it goes to.
    std::string envelope(const std::string& record) const { return chat_record::wrap(lobby.id, record); }
    std::vector<std::string> liveUserIds() const;

    void onPrivateChatReceived(const std::string& sender, const std::string& text);
    void onChatReceived(const std::string& text, const std::string& sender);
    void onSendChatDone(int result);

    // ---- Playing the bracket: rounds.cpp

    // The player's match has ended: ownRecord or opponentRecord.
    void setWinner(const TGAMEPLAYER& winner);
    void onUserLeftRoom(const std::string& roomId, const std::string& userId);
    // The live opponent has stayed away from the match for the whole wait: the match is the player's. Said
    // before the player leaves the room, since the others take a leave that comes first for a walkover.
    void claimAbandonedMatch() { setWinner(ownRecord); }
    // Runs matchFeed now and every second from now on.
    void startMatchFeed();
    void matchFeed();
    bool isMatchStarting() const;

    // ---- Leaving, and trouble with the connection: connection.cpp

    // Leaves the tournament and stamps the cool-downs; tournamentBackKeyEvent then returns to the hub.
    void quitTournament();
    void tournamentBackKeyEvent();
    void onConnectDone(int result);
    void onUserPaused() { refreshCurrentRoom(); }
    void onUserResumed() { refreshCurrentRoom(); }
    void onSetCustomUserInfoDone(int result);
    void resumeFromBackground(float seconds);
    void addTimeOutPopup(TournamentMessage message);

private:
    // The engine's own share of what a new tournament starts afresh.
    struct Progress {
        std::vector<ComputerPlan> plans;
        RoomProperties lobbyProperties;
        IntList arrivalTimes;
        IntList usedPersonas;
        std::string joiningRoomId; // the match room asked for
        std::string lastRecord;
        int roomsCreated = 0;
        int lockRefusals = 0;
        int fastForwardSeconds = 0;
        int matchWonAt = -1; // the tournament's second at which the player last went through
        bool creatingRooms = false;
        bool lockOver = false;
        bool knockedOut = false;
        bool opponentKnown = false;
        bool matchPaired = false; // the countdown to the player's present match has been started
        bool timedOutWhileConnecting = false;
        BottomPanel bottomPanel = BottomPanel::Countdown;
        int selectedRoom = kNoRoom;
    };

    bool usesService() const { return m_started && !offline; }
    static bool isConnected();
    void retryLater(std::string_view key, std::function<void()> request);
    void chooseStadium(int stadium);

    void createFakeTournament();
    LobbySetup drawLobbySetup();
    void createTournamentRoom(int room);
    void createTournamentLobby();
    void subscribeTournament();
    void refreshCurrentRoom();
    void onLobbyJoined(int result, const std::string& roomId);
    void onMatchRoomJoined(int result);
    void readMatchRoom(const std::vector<std::string>& users, const RoomProperties& properties);

    void startLockCountdown();
    void readLobby(const std::vector<std::string>& users, const RoomProperties& properties);
    bool adoptLobby(const std::vector<std::string>& users, const RoomProperties& properties);
    void seatLiveUsers(const std::vector<std::string>& users);
    void seatArrivedComputers();
    void update_tTimer_Lock();
    void endLockCountdown();
    void closeLobbySoon();
    void updateLobbyProperties();
    void onLobbyLocked();

    struct RecordReader;
    void reportScore(chat_record::LiveFeed feed, TGAMEPLAYER& side);
    void sendResponseTournamentUpdate(const std::string& recipient);

    void joinGameRoom();
    void startMatchClock();
    void update_tTimer_Winner();
    void startMatchCountdown(int opponentSeat);
    void showInBottomPanel(BottomPanel panel);
    void update_tTimer_Progress();
    void declareWinner(int seat, int round);
    void recordWin(int seat, int round);
    void followOwnMatch();
    void settleWalkovers();
    void finishTournament();

    void nameComputerEntrants();
    void aiai_MatchStart();
    void scheduleComputerBall(int room);
    void aiai_LiveFeedFunc(int room);

    void update_tTimer_TournamentComplete();
    void forcedFakeTournament(int secondsLeft);
    void resumeAllSchedules();
    void finalExit();

    Progress m_progress;
    RunsTable m_runsTable;
    TournamentView* m_screen = nullptr;
    int m_theme = 0;
    int m_stadium = 0;
    bool m_stadiumCalculated = false;
    bool m_feePaid = false;
    bool m_started = false;
    bool m_created = false;
};
