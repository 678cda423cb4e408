// Finding, creating, joining and watching the tournament's rooms on the multiplayer service.
#include "backend/parse_manager.h"
#include "core/tables/records.h"
#include "core/util/lists.h"
#include "core/util/random.h"
#include "multiplayer/relay_manager.h"
#include "tournament/engine/timers.h"
#include "tournament/tournament.h"

using namespace tournament_timer;

namespace {

// The only join result on which onLobbyJoined makes rooms of its own; after other failures the
// tournament goes on offline.
constexpr int kNoMatchingRoom = 2;
constexpr char kCreateRetry[] = "createRetry";

// The link is down, or the session is gone: the connection's own handling takes over.
bool isLinkFailure(int result) {
    return result == 5 || result == 6;
}

RelayManager& relay() {
    return RelayManager::sharedInstance();
}

} // namespace

// A call while m_created is set only marks the tournament as started and leaves the running one as
// it is.
void Tournament::joinTournamentLobby(TournamentType kind, bool offlineRequested) {
    m_started = true;
    if (m_created) {
        return;
    }
    type = kind;
    // The order matters here. The reset builds the bracket from the type set just above, and it
    // unschedules everything, so the clock can only be scheduled after it.
    resetTournamentValues();
    schedule(kTournamentClock, 1, [this] { update_tTimer_TournamentComplete(); });
    scheduleUpdate();
    if (offlineRequested || !isConnected()) {
        createFakeTournament();
        return;
    }
    offline = false;
    // The answer comes to onJoinRoomDone, which takes it for the lobby's because the reset has
    // left lobby.id empty.
    relay().JoinRoomWithProperties(lobbySearchProperties(bracket.players()));
}

// Offline every room is known by its name, and the player is the lobby's only user.
void Tournament::createFakeTournament() {
    offline = true;
    // The ids are filled in before drawLobbySetup runs, since it copies them into the setup that
    // readLobby receives.
    for (int room = 0; room < bracket.roomCount(); ++room) {
        bracket.rooms[room].id = matchRoomName(room);
    }
    currentRoomId = lobby.id = kLobbyName;
    startLockCountdown();
    readLobby({ownUserId}, lobbyProperties(drawLobbySetup()));
}

LobbySetup Tournament::drawLobbySetup() {
    rng::seedWithTime();
    // The stadium is chosen before the setup is put together, because the setup takes m_stadium.
    // chooseStadium keeps an earlier choice while its flag is set, so a second draw, as when
    // making the lobby is retried, keeps the stadium but takes a new time and new computer plans.
    chooseStadium(rng::below(kStadiumCount));
    LobbySetup setup{
        ParseManager::getNetworkTimeInSec(), m_stadium, {}, drawComputerPlans(bracket.players())};
    for (const TGAMEROOM& room : bracket.rooms) {
        setup.roomIds.push_back(room.id);
    }
    return setup;
}

void Tournament::createTournamentRoom(int room) {
    // A match room has two places, where the lobby has one for each player of the bracket.
    relay().CreateRoom(matchRoomName(room), "T" + ownUserId, 2, matchRoomProperties(room));
}

void Tournament::createTournamentLobby() {
    relay().CreateRoom(kLobbyName, "T" + ownUserId, bracket.players(), lobbyProperties(drawLobbySetup()));
}

// The match rooms are made one after the other, and then the lobby that lists them.
void Tournament::onCreateRoomDone(int result, const std::string& roomId, const std::string& /*roomName*/) {
    if (!usesService() || !m_progress.creatingRooms) {
        return;
    }
    const auto createNext = [this] {
        if (m_progress.roomsCreated < bracket.roomCount()) {
            createTournamentRoom(m_progress.roomsCreated);
        } else {
            createTournamentLobby();
        }
    };
    if (result != 0) {
        // A failure leaves roomsCreated alone, so the retry asks for the same match room again, or
        // for the lobby if the match rooms are all there.
        retryLater(kCreateRetry, createNext);
    } else if (m_progress.roomsCreated < bracket.roomCount()) {
        bracket.rooms[m_progress.roomsCreated++].id = roomId;
        createNext();
    } else {
        // Cleared before the join, so that a further creation answer is ignored. The join itself
        // is answered through onJoinRoomDone, where lobby.id is still empty.
        m_progress.creatingRooms = false;
        relay().JoinRoom(roomId);
    }
}

void Tournament::onJoinRoomDone(int result, const std::string& roomId, const std::string& /*roomName*/) {
    if (!usesService()) {
        return;
    }
    // An empty lobby.id marks the answer as the lobby's. Later answers count only while
    // joiningRoomId is set, so one that arrives after followOwnMatch has cleared it is dropped.
    if (lobby.id.empty()) {
        onLobbyJoined(result, roomId);
    } else if (!m_progress.joiningRoomId.empty()) {
        onMatchRoomJoined(result);
    }
}

void Tournament::onLobbyJoined(int result, const std::string& roomId) {
    if (result == 0) {
        currentRoomId = lobby.id = roomId;
        startLockCountdown();
        refreshCurrentRoom();
    } else if (result == kNoMatchingRoom && m_progress.roomsCreated == 0) {
        // Reached only while no room has been made. If joining still fails after the rooms were
        // created, the tournament goes offline instead of creating them again.
        m_progress.creatingRooms = true;
        createTournamentRoom(0);
    } else {
        createFakeTournament();
    }
}

void Tournament::onMatchRoomJoined(int result) {
    // Taking the id out lets one answer through for each request; joinGameRoom sets it again when
    // it retries.
    const std::string roomId = std::exchange(m_progress.joiningRoomId, {});
    if (result != 0) {
        // A broken link gets the longer wait of five seconds, other failures one second.
        scheduleOnce(kJoinRoom, isLinkFailure(result) ? kJoinDelay : 1, [this] { joinGameRoom(); });
        return;
    }
    // Set before the calls below, since subscribing and refreshing both work on the current room.
    currentRoomId = roomId;
    startMatchClock();
    subscribeTournament();
    refreshCurrentRoom();
}

void Tournament::refreshCurrentRoom() {
    if (usesService() && !currentRoomId.empty()) {
        relay().GetLiveRoomInfo(currentRoomId);
    }
}

void Tournament::onUserJoinedRoom(const std::string& /*roomId*/, const std::string& /*userId*/) {
    refreshCurrentRoom();
}

void Tournament::onGetLiveRoomInfoDone(int result, const std::string& roomId, const std::string& /*roomName*/,
                                       const std::vector<std::string>& users,
                                       const RoomProperties& properties) {
    // An answer may arrive after the player has moved to another room; comparing the ids keeps old
    // users and properties from being read as the new room's.
    if (!usesService() || result != 0 || roomId.empty() || roomId != currentRoomId) {
        return;
    }
    if (roomId == lobby.id) {
        readLobby(users, properties);
    } else {
        readMatchRoom(users, properties);
    }
}

void Tournament::readMatchRoom(const std::vector<std::string>& users, const RoomProperties& properties) {
    const int opponent = bracket.opponentOf(ownSeat, ownRound);
    // The match is paired only in the room of the player's own round, and only once the room's
    // user list holds both players.
    if (opponent == kNoSeat || bracket.rooms[bracket.roomIndex(ownSeat, ownRound)].id != currentRoomId ||
        !contains(users, ownUserId) || !contains(users, bracket.seats[opponent].userId)) {
        return;
    }
    startMatchCountdown(opponent);
    // Each refresh of the room comes through here, so a room already read as closed is not locked
    // again.
    if (isRoomOpen(properties)) {
        relay().LockProperties(withRoomClosed(properties));
    }
}

void Tournament::subscribeTournament() {
    if (!usesService()) {
        return;
    }
    // The service lets a player listen only to the room he sits in: the lobby first, then each match room as
    // he joins it.
    if (!lobby.subscribed && lobby.id == currentRoomId) {
        relay().SubscribeRoom(lobby.id);
    }
    // The subscribed flags are set by the answer and not by the request, so a retry after a
    // failure asks again for just what is still missing.
    for (const TGAMEROOM& room : bracket.rooms) {
        if (!room.subscribed && !room.id.empty() && room.id == currentRoomId) {
            relay().SubscribeRoom(room.id);
        }
    }
}

void Tournament::onSubscribeRoomDone(int result, const std::string& roomId, const std::string& /*roomName*/) {
    if (!usesService() || !m_created) {
        return;
    }
    if (result != 0) {
        retryLater("subscribeRetry", [this] { subscribeTournament(); });
    } else if (const int room = bracket.roomWithId(roomId); room != kNoRoom) {
        bracket.rooms[room].subscribed = true;
    } else if (roomId == lobby.id && !std::exchange(lobby.subscribed, true)) {
        // Somebody may have come between the last look at the lobby and now.
        refreshCurrentRoom();
    }
}

void Tournament::onGetLiveUserInfoDone(int result, const std::string& userId, const std::string& customData) {
    const int seat = bracket.seatOfUser(userId);
    // The player's own seat is left out, so the service's copy of the profile does not overwrite
    // it.
    if (usesService() && result == 0 && seat != kNoSeat && userId != ownUserId) {
        applyUserProfile(customData, bracket.seats[seat]);
    }
}
