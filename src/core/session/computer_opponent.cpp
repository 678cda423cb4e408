/*
 * Puts a computer in the opponent's place when no live one is found or a live one drops out, and
 * plays its part in the line-up, the rematch and the chat. updateAITimer covers the search that
 * takes too long; the checkConnectToAI methods cover an opponent who pauses, reconnects or leaves.
 * Both ways end in seatComputer, which marks the session ready as its last act. Outside a random
 * lobby a lost opponent is not replaced: the player sees an overlay, and an abandoned tournament
 * match is settled.
 */
#include <algorithm>
#include <array>

#include "core/constants/notifications.h"
#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/tables/table_managers.h"
#include "core/util/lists.h"
#include "core/util/random.h"
#include "engine/clock.h"
#include "engine/notifications.h"
#include "match/rules/game_engine.h"
#include "multiplayer/connection_overlay.h"
#include "multiplayer/relay_manager.h"
#include "tournament/tournament.h"

namespace {

// Seconds of waiting for a live opponent, by the matches played; the last stands for every later one.
constexpr std::array<int, 5> kWaitByMatches = {4, 4, 6, 8, 15};
// Up to this many matches the player bats first against the computer.
constexpr int kBeginnerMatches = 2;
// A draw below 60 gives the Bowling role, unless the beginner rule overrides it.
constexpr int kBowlFirstChance = 60;
// A draw of 19 or less leaves the player's chat unanswered.
constexpr int kAnswerChance = 19;
// A draw of 50 or less takes the Hindi text, a higher one the English.
constexpr int kHindiChance = 50;

// The numbers are those of the chat table's types column, so they must match its data. A number
// outside the enum fits no role and gives no answer.
enum class AnswerKind { Always = 0, WhileBatting = 1, WhileBowling = 2 };

void announceLineUp(LineUpNews news) {
    engine::notifications::post(notification::kPlayerDataReceived,
                                engine::Value(std::to_string(static_cast<int>(news))));
}

} // namespace

// Needs two calls after the wait is over: the first leaves the relay room, the next seats the
// computer. The wait grows with experience: no matches played gives 4 seconds, 2 give 6, and 10
// use the last entry, 15.
void GameSession::updateAITimer() {
    if (opponentKind == OpponentKind::Live) {
        return;
    }
    // A negative count would become a huge index once cast to size_t.
    const int played = std::max(0, UserProfile::sharedInstance().matchesPlayed);
    const int wait =
        kWaitByMatches[static_cast<std::size_t>(std::min<int>(played, kWaitByMatches.size() - 1))];
    if (engine::clock::seconds() - m_connectionStartTime <= wait) {
        return;
    }
    switch (computerStep) {
        case ComputerStep::Waiting:
            setisConnectedTOAI(true);
            // Set before the room is left, so that a further call goes on to the seating and does
            // not leave the room again.
            computerStep = ComputerStep::RoomLeft;
            RelayManager::sharedInstance().LeaveRoom();
            break;
        case ComputerStep::RoomLeft: seatComputer(); break;
    }
}

// The name comes last because setAIName marks the session ready, and by then the shirt, flag, role
// and opponent kind must be in place. The step returns to Waiting for the next search.
void GameSession::seatComputer() {
    const AIStruct persona = MenuDataManager::sharedInstance().getRandomAINameandImage();
    opponent.setTShirtID(persona.shirtId);
    opponent.setflagPath(persona.country);
    setAIImage(MenuDataManager::getAIImagePath(std::to_string(persona.imageId)));
    setAIRole();
    opponentKind = OpponentKind::Computer;
    setCurrentConnectionStatus(ConnectionStatus::ComputerSeated);
    computerStep = ComputerStep::Waiting;
    setAIName(persona.name);
}

// Works once for each arming: the flag is cleared first, so a second call does nothing. The
// line-up is made after the seating because it depends on the computer's flag.
void GameSession::ConnectToAI() {
    if (!connectToComputerArmed) {
        return;
    }
    connectToComputerArmed = false;
    startKind = StartKind::NewMatch;
    seatComputer();
    generateSelectedPlayerListForAI();
}

void GameSession::setAIRole() const {
    rng::seedWithTimeSquared();
    Role role = rng::below(99) < kBowlFirstChance ? Role::Bowling : Role::Batting;
    // With 0, 1 or 2 matches played the role is Batting whatever was drawn.
    if (UserProfile::sharedInstance().matchesPlayed <= kBeginnerMatches) {
        role = Role::Batting;
    }
    GameEngine::Instance().SetCurrentRole(role);
}

void GameSession::setAIImage(const std::string& path) {
    opponent.saveUserPhotoPath(path);
}

// Keeps a name that is already there, which is why replaceLiveOpponent clears the live opponent's
// name first.
void GameSession::setAIName(const std::string& name) {
    if (opponent.name.empty()) {
        opponent.name = name;
    }
    markReady();
}

// Builds the computer's line-up. The player's total runs and one draw set how many players come
// from the room pools; default players of the computer's country fill the rest. Bowlers are chosen
// first because the number of batsmen depends on them.
void GameSession::generateSelectedPlayerListForAI() {
    rng::seedWithTimeSquared();
    const int a = rng::below(100);
    const int runs = UserProfile::sharedInstance().totalRuns;
    // With 10 runs and a draw of 30 the computer gets 1 pool batsman and no pool bowler. With 18
    // runs, a draw of 21 gives 2 and 1, and a draw of 20 gives 1 and 0.
    if (runs < 15 && a <= 39) {
        NO_PURCHASED_BATSMAN = 1;
        NO_PURCHASED_BOWLER = 0;
    } else if (runs >= 15 && runs < 20 && a < 50) {
        NO_PURCHASED_BATSMAN = a % 2 == 1 ? 2 : 1;
        NO_PURCHASED_BOWLER = a % 2 == 1 ? 1 : 0;
    } else if (runs >= 20 && a <= 59) {
        NO_PURCHASED_BATSMAN = 2;
        NO_PURCHASED_BOWLER = 1;
    }

    const IntList ids = syncPlayerSelectAccToCountry(opponent.getflagPath());
    IntList reversed;
    // With fewer ids than a full squad the reversed list stays empty, and no default bowlers are
    // added.
    if (std::ssize(ids) >= kSquadSize) {
        reversed.assign(ids.rbegin(), ids.rend());
    }
    // Made afresh on every call, so that asking again does not add to the first line-up.
    opponentLineUp = {};

    if (!roomBowlerPool.empty()) {
        for (int i = 0; i < NO_PURCHASED_BOWLER; ++i) {
            fillPlayersData(Side::Opponent, PlayerRole::Bowler,
                            rng::below(static_cast<int>(roomBowlerPool.size())), kFromRoomPool);
        }
    }
    // Default bowlers take ids from the back of the country's list and default batsmen from the
    // front, so that the two groups draw on opposite ends.
    for (int i = 0; i < MAX_BOWLER_ALLOWED - NO_PURCHASED_BOWLER && i < std::ssize(reversed); ++i) {
        fillPlayersData(Side::Opponent, PlayerRole::Bowler, DEFAULT_BOWLER_ID,
                        reversed[static_cast<std::size_t>(i)]);
    }
    if (!roomBatsmanPool.empty()) {
        for (int i = 0; i < NO_PURCHASED_BATSMAN; ++i) {
            fillPlayersData(Side::Opponent, PlayerRole::Batsman,
                            rng::below(static_cast<int>(roomBatsmanPool.size())), kFromRoomPool);
        }
    } else {
        // Without a pool the count goes to 0, so that default batsmen take those places.
        NO_PURCHASED_BATSMAN = 0;
    }
    const int bowlers = static_cast<int>(opponentLineUp.bowlers.size());
    for (int i = 0; i < kSquadSize - NO_PURCHASED_BATSMAN - bowlers && i < std::ssize(ids); ++i) {
        fillPlayersData(Side::Opponent, PlayerRole::Batsman, DEFAULT_BATSMAN_ID,
                        ids[static_cast<std::size_t>(i)]);
    }
    // Bowlers bat as well, so each is added again as a batsman under the same name. The loop runs
    // over a copy, which stays unchanged while fillPlayersData works on the line-up.
    const BowlerList computerBowlers = opponentLineUp.bowlers;
    for (const auto& bowler : computerBowlers) {
        fillPlayersData(Side::Opponent, PlayerRole::Batsman, DEFAULT_BATSMAN_ID, bowler->playerNameId,
                        bowler->name);
    }
    announceLineUp(LineUpNews::BatsmenArrived);
    announceLineUp(LineUpNews::BowlersArrived);
}

void GameSession::AIRematch() {
    opponentToss = rng::below(99) + 1;
    setAIRole();
    markReady();
}

bool GameSession::isInRandomLobby() const {
    return sceneState == SceneState::Lobby && gameMode == GameMode::RandomPlayer &&
           startKind != StartKind::Rematch;
}

// Does nothing unless the opponent is live. Since seating changes the kind to Computer, a pause
// followed by a departure replaces the opponent only once.
void GameSession::replaceLiveOpponent(bool leaveRoom) {
    if (opponentKind != OpponentKind::Live) {
        return;
    }
    if (leaveRoom) {
        RelayManager::sharedInstance().LeaveRoom();
    }
    // The live opponent drops his own match at the same time; a computer under his name would show two
    // different matches as one, so the computer comes under a name of its own.
    opponent.name.clear();
    connectToComputerArmed = true;
    ConnectToAI();
}

// One who took the free seat and never answered: a random lobby gives his seat to the computer, a friend's
// lobby says that he has gone.
void GameSession::leaveSilentOpponent() {
    // Cleared first, so that the same silence is not handled twice.
    m_handshakeDeadline.reset();
    if (isInRandomLobby()) {
        replaceLiveOpponent(true);
    } else if (sceneState == SceneState::Lobby && gameMode == GameMode::Friend &&
               startKind != StartKind::Rematch) {
        checkConnectToAI_OnUserLeft(opponent.userId, RelayManager::sharedInstance().currentRoomId);
    }
}

void GameSession::checkConnectToAI_OnUserReconnecting() {
    if (isInRandomLobby()) {
        replaceLiveOpponent(true);
    } else {
        connection_overlay::get().addConnectionNode(texts::kReconnecting, ConnectionType::Reconnecting);
    }
    setexternalUserReconnectingValue(true);
}

void GameSession::checkConnectToAI_OnUserPaused() {
    if (isInRandomLobby()) {
        replaceLiveOpponent(true);
    } else if ((sceneState == SceneState::Lobby && gameMode == GameMode::Friend) ||
               gameMode == GameMode::Tournament || sceneState == SceneState::Match) {
        connection_overlay::get().addConnectionNode(texts::kWaitingForOpponent,
                                                    ConnectionType::WaitingForOpponent);
    }
    setexternalUserPausedValue(true);
}

// The room is not left when the computer takes over here, unlike after a pause or a reconnect. In
// a random lobby the settling step returns at once, since it acts only in a tournament.
void GameSession::checkConnectToAI_OnUserLeft(const std::string& userId, const std::string& roomId) {
    if (isInRandomLobby()) {
        replaceLiveOpponent(false);
    } else {
        const bool lobby = sceneState == SceneState::Lobby &&
                           (gameMode == GameMode::Friend || gameMode == GameMode::Tournament) &&
                           startKind != StartKind::Rematch && opponentKind == OpponentKind::Live;
        const bool match = sceneState == SceneState::Match && opponentKind != OpponentKind::Computer;
        if (lobby || match) {
            connection_overlay::get().addConnectionNode(texts::kOpponentLeft, ConnectionType::OpponentLeft);
        }
    }
    settleAbandonedTournamentMatch(userId, roomId);
    setexternalOppLeftValue(true);
}

// Acts only when the player who left is the current opponent and the room is the tournament's
// current one, so a late message about another room has no effect. In the lobby the player's own
// record is entered as winner first, if getIsTPlayerWin agrees, and then the room is left.
void GameSession::settleAbandonedTournamentMatch(const std::string& userId, const std::string& roomId) const {
    Tournament& tournament = Tournament::sharedInstance();
    const bool opponentLeft = userId == opponent.userId || userId == tournament.opponentRecord.userId;
    if (gameMode != GameMode::Tournament || roomId != tournament.currentRoomId || !opponentLeft) {
        return;
    }
    if (sceneState == SceneState::Match) {
        if (!tournament.opponentRecord.computer) {
            RelayManager::sharedInstance().LeaveRoom(roomId);
            connection_overlay::get().removeConnectionNode(ConnectionRemoval::RoomGone);
        }
    } else if (sceneState == SceneState::Lobby && startKind != StartKind::Rematch) {
        if (getIsTPlayerWin()) {
            const TGAMEPLAYER winner = tournament.ownRecord;
            tournament.setWinner(winner);
        }
        RelayManager::sharedInstance().LeaveRoom(roomId);
        connection_overlay::get().removeConnectionNode(ConnectionRemoval::RoomGone);
    }
}

// Finds the row of the last chat sent, picks one of its answer and kind pairs, and takes the text
// from the row that the answer points to.
void GameSession::generateRandomAIRandomChatMessage() {
    const auto& rows = ChatDataManager::sharedDataManager().getChatDataMgrVector();
    const ChatStruct* row = entryAt(rows, getLastSendChatId());
    if (!row) {
        return;
    }
    // The answers and their kinds go in pairs; a row that lists more of one than of the other uses the pairs.
    const int answers = static_cast<int>(std::min(row->aiMessages.size(), row->types.size()));
    if (answers == 0) {
        return;
    }
    const auto i = static_cast<std::size_t>(rng::below(answers));
    const int r = rng::below(100);
    // Keeps a bad table entry inside the list: in a table of 30 rows, -1 becomes 0 and 40 becomes
    // 29. The list cannot be empty here, because a row was found in it.
    const int answerId = std::clamp(row->aiMessages[i], 0, static_cast<int>(rows.size()) - 1);
    const auto kind = static_cast<AnswerKind>(row->types[i]);
    const ChatStruct& answer = rows[static_cast<std::size_t>(answerId)];
    const std::string& text = r <= kHindiChance ? answer.hindi : answer.english;

    const Role role = GameEngine::Instance().GetCurrentRole();
    const bool fits = kind == AnswerKind::Always ||
                      (kind == AnswerKind::WhileBatting && role == Role::Batting) ||
                      (kind == AnswerKind::WhileBowling && role == Role::Bowling);
    if (rng::below(99) <= kAnswerChance || !fits) {
        return;
    }
    // Stored before the notification, so that listeners find the new line.
    chat.received.push_back(text);
    engine::notifications::post(notification::kChatReceived);
    if (gameMode == GameMode::Tournament) {
        Tournament& tournament = Tournament::sharedInstance();
        // Sent under the opponent's seat, so the lobby shows the line as the computer's.
        tournament.sendLobbyChat(text, tournament.opponentRecord.seat);
    }
}
