/*
 * Creates the single session and brings it into the right state for each match. The start kind
 * decides how much is forgotten: the line-ups and the result go in any case, then either the whole
 * opponent is reset or, for a rematch, only the seat and the stakes are worked out anew. The rest
 * keeps the state that the screens share between matches: the link to the service and its clock,
 * the cached leaderboards and the lists of challenges.
 */
#include "core/session/game_session.h"

#include "backend/parse_manager.h"
#include "core/bridges/analytics.h"
#include "core/bridges/helper_and.h"
#include "core/constants/protocol.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/util/lists.h"
#include "core/util/single_instance.h"
#include "core/util/text.h"
#include "engine/clock.h"
#include "match/rules/game_engine.h"
#include "multiplayer/relay_manager.h"
#include "multiplayer/rules/connection_type.h"
#include "tournament/tournament.h"

namespace {

// After this long away the service has forgotten the session, and only a fresh connection will do.
constexpr std::int64_t kKeptSessionSeconds = 59;
constexpr int kMaxComputerMatchCount = 4;

template <class List>
void eraseAt(List& list, int index) {
    if (isIndexOf(list, index)) {
        list.erase(list.begin() + index);
    }
}

} // namespace

namespace {

// The constant exists so that the registration runs while the program's statics are initialised.
// These members belong to the class and not to the session object, so a new session alone would
// leave them as they were. The values repeat the initialisers in the class and have to change with
// them.
const bool kStaticsResetWithTheSession = single_instance::resetWithAll([] {
    GameSession::ALLOW_NETWORK_CHECK = false;
    GameSession::NO_PURCHASED_BATSMAN = 0;
    GameSession::NO_PURCHASED_BOWLER = 0;
    GameSession::MAX_BOWLER_ALLOWED = 3;
    GameSession::DEFAULT_BATSMAN_ID = 0;
    GameSession::DEFAULT_BOWLER_ID = 0;
});

} // namespace

GameSession& GameSession::sharedInstance() {
    // The session is built on the first call. The lambda may use the private constructor because
    // it stands inside a member function, which std::make_shared could not do.
    static SingleInstance<GameSession> session(
        [] { return std::shared_ptr<GameSession>(new GameSession()); });
    return session.get();
}

GameSession::GameSession() {
    for (const Board board : {Board::Global, Board::Daily, Board::Monthly, Board::Friends}) {
        leaderboard(board).myRank = -1;
    }
    m_selectedIdsText.clear();
    // The start kind is still None here, so this clears the line-ups and flags and returns before
    // it touches the opponent or the stakes.
    resetSessionStartData();
    SortTeamData();
}

void GameSession::resetSessionStartData() {
    myLineUp = {};
    opponentLineUp = {};
    roomBatsmanPool.clear();
    roomBowlerPool.clear();
    opponentProfile.clear();
    opponentItems.clear();
    setisLeavingRoom(false);
    setexternalOppLeftValue(false);
    result = MatchResult::None;
    ready = false;
    opponentShown = false;
    setisConnectedTOAI(false);

    // What stands above applies to every start kind. With None the function ends here, and the
    // reconnecting and paused flags keep their values.
    switch (startKind) {
        case StartKind::NewMatch:
        case StartKind::AcceptedChallenge: resetForNewOpponent(); break;
        case StartKind::Rematch: resetForRematch(); break;
        case StartKind::None: return;
    }
    setexternalUserReconnectingValue(false);
    setexternalUserPausedValue(false);
}

void GameSession::resetForNewOpponent() {
    // An accepted challenge keeps the chat lines; only a new match starts with an empty chat.
    if (startKind == StartKind::NewMatch) {
        chat.sent.clear();
        chat.received.clear();
    }
    computerStep = ComputerStep::Waiting;
    setConnectionStartTime();
    rematchState = RematchState::NotPossible;
    // The next call of TrasferData starts the exchange from the beginning. The opponent and both
    // tosses are cleared along with it, because the waiting states take any value they find there
    // for an answer.
    handshakeState = HandshakeState::SendName;
    opponentKind = OpponentKind::None;
    opponent.resetInfo();
    roomStatus = room_property::kAvailable;
    myToss = kNoToss;
    opponentToss = kNoToss;
    // The stakes are copied from the room, so the room's row has to be loaded before the session
    // is reset.
    bet = room.entryFees;
    reward = room.reward;
    setIsAIRematchActive(false);
    if (startKind == StartKind::NewMatch) {
        setIsTPlayerWin(false);
        if (gameMode == GameMode::Tournament) {
            // A tournament knows the opponent beforehand. The id has to be set after resetInfo,
            // and once it is filled in, the handshake doesn't have to wait for the id text.
            opponent.userId = Tournament::sharedInstance().opponentRecord.userId;
        }
    }
}

void GameSession::resetForRematch() {
    // The engine forgets its profile when the match closes; the seat we know tells the same then.
    const PlayProfile profile = GameEngine::Instance().getPlayProfile();
    const bool computer = profile == PlayProfile::Computer ||
                          (profile == PlayProfile::None && opponentKind == OpponentKind::Computer);
    if (computer) {
        rematchState = RematchState::NotPossible;
        opponentKind = OpponentKind::Computer;
    } else {
        opponentKind = OpponentKind::Live;
        AnalyticX::logEvent(analytics::kRematch);
    }
    // A multiplier builds on the current stakes: a bet of 100 with a multiplier of 3 becomes 300,
    // and 900 in the rematch after that. Zero goes back to the room's row, so an entry fee of 100
    // gives 200 however often the match is repeated.
    const int multiplier = ParseManager::sharedInstance().getMultiplierValue();
    if (multiplier != 0) {
        bet *= multiplier;
        reward *= multiplier;
    } else {
        bet = 2 * room.entryFees;
        reward = 2 * room.reward;
    }
}

void GameSession::ReplaceStringInPlace(std::string& text, std::string_view from, std::string_view to) {
    UtilHelper::replaceAll(text, from, to);
}

void GameSession::setConnectionStartTime() {
    m_connectionStartTime = engine::clock::seconds();
}

void GameSession::setCurrentConnectionStatus(ConnectionStatus status) {
    m_connectionStatus = status;
    // The clock restarts with every call, even when the status stays the same.
    setConnectionStartTime();
}

void GameSession::setSessionCoins() {
    // The pot is a snapshot, so it has to be set again when the bet changes. A bet of 50 makes a
    // pot of 100.
    m_pot = 2 * bet;
}

void GameSession::manangeRelayConnection() {
    const std::string& userId = UserProfile::sharedInstance().user.userId;
    RelayManager& relay = RelayManager::sharedInstance();
    // An absence of exactly 59 seconds still recovers the old session; only a longer one connects
    // afresh.
    if (engine::clock::seconds() - MenuDataManager::sharedInstance().getsavedTime() > kKeptSessionSeconds) {
        keptSession = false;
        relay.ConnectClient(userId);
    } else {
        relay.RecoverConnection(relay.keptSessionId, userId);
    }
}

bool GameSession::playoffline(int overlayType) const {
    if (sceneState == SceneState::StartUp) {
        return false;
    }
    if (gameMode != GameMode::RandomPlayer && gameMode != GameMode::Tournament) {
        return false;
    }
    if (!getisplayingOffline()) {
        return false;
    }
    // While nobody has the seat there is no match to protect, so neither the network nor the
    // overlay type is looked at.
    if (opponentKind == OpponentKind::None) {
        return true;
    }
    if (opponentKind != OpponentKind::Computer) {
        return false;
    }
    // Against the computer, a missing network matters only during the match itself; in other
    // scenes the player goes on.
    if (!HelperAnd::IsNetworkAvailable() && sceneState == SceneState::Match) {
        return false;
    }
    const bool timeOutInTournamentMatch = gameMode == GameMode::Tournament &&
                                          sceneState == SceneState::Match &&
                                          overlayType == static_cast<int>(ConnectionType::TimedOut);
    return !timeOutInTournamentMatch;
}

void GameSession::IncreaseAIMatchCount() {
    // The count stops at the maximum, so further matches against the computer leave it at 4.
    if (computerMatches < kMaxComputerMatchCount) {
        ++computerMatches;
    }
}

void GameSession::resetLeaderboard() {
    for (const Board board : {Board::Global, Board::Monthly, Board::Daily, Board::Friends}) {
        LeaderboardCache& cache = leaderboard(board);
        cache.rows.clear();
        cache.fetched = false;
    }
}

void GameSession::resetELeaderboard() {
    LeaderboardCache& cache = leaderboard(Board::EventDaily);
    cache.rows.clear();
    cache.fetched = false;
}

void GameSession::addToChallengesReceived(const std::string& record) {
    if (!contains(challenges.received, record)) {
        challenges.received.push_back(record);
    }
}

void GameSession::removeFromChallengesReceived(int index) {
    if (isIndexOf(challenges.received, index)) {
        // The record is copied to the expired list before the erase, since afterwards the index
        // would name the next record or none.
        challenges.expired.push_back(challenges.received[static_cast<std::size_t>(index)]);
        eraseAt(challenges.received, index);
    }
}

void GameSession::removeFromChallengesExpired(int index) {
    eraseAt(challenges.expired, index);
}

void GameSession::removeFromChallengesRoomInfo(int index) {
    eraseAt(challenges.roomInfo, index);
}

void GameSession::removeFromChallengesToSend(int index) {
    eraseAt(challenges.toSend, index);
}
