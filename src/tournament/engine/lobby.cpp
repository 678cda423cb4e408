// The twenty seconds in which live and computer entrants take their seats, and the lock that ends them.
#include <algorithm>

#include "backend/parse_manager.h"
#include "core/bridges/helper_and.h"
#include "core/profile/user_profile.h"
#include "core/util/lists.h"
#include "multiplayer/relay_manager.h"
#include "tournament/engine/timers.h"
#include "tournament/tournament.h"

using namespace tournament_timer;

namespace {

// Time for every entrant to read the final list of users before the lobby stops being open.
constexpr float kCloseDelay = 5;

// Only the player's own details are known at once. Another user starts with an empty name, which
// is the sign for seatLiveUsers() to ask for the details.
TGAMEPLAYER liveEntrant(int seat, const std::string& userId, bool own) {
    TGAMEPLAYER entrant;
    entrant.seat = seat;
    entrant.userId = userId;
    if (own) {
        const User& user = UserProfile::sharedInstance().user;
        entrant.name = user.name;
        entrant.photo = user.getPhotoPath();
        entrant.flag = user.getflagPath();
        entrant.shirtId = user.getTShirtID();
    }
    return entrant;
}

} // namespace

void Tournament::startLockCountdown() {
    lockCountdown = kLockSeconds;
    m_progress.arrivalTimes = drawArrivalTimes(bracket.players(), kLockSeconds);
    schedule(kLock, 1, [this] { update_tTimer_Lock(); });
    // Runs twice as often as the countdown and touches only the screen, so it has no effect on the
    // seating.
    schedule(kLockAnimation, 0.5f, [this] {
        if (m_screen) {
            m_screen->showAnimOnWaitingForPlayer();
        }
    });
}

void Tournament::readLobby(const std::vector<std::string>& users, const RoomProperties& properties) {
    // A false answer means that adoptLobby() has already started another tournament, so this list
    // of users no longer applies.
    if (!m_created && !adoptLobby(users, properties)) {
        return;
    }
    if (lobby.open && isRoomOpen(properties)) {
        m_progress.lobbyProperties = properties;
        seatLiveUsers(users);
        // A lobby full of live users need not wait for the countdown and starts to close at once.
        if (!offline && liveUsers == bracket.players()) {
            closeLobbySoon();
        }
    }
    subscribeTournament();
}

// The first look at a lobby decides whether to stay in it.
bool Tournament::adoptLobby(const std::vector<std::string>& users, const RoomProperties& properties) {
    const auto setup = parseLobbySetup(properties, bracket.players());
    // Unreadable or closed properties, a user list without this player, or more users than seats
    // all lead to a tournament without the service, with the same time left.
    if (!setup || !isRoomOpen(properties) || !contains(users, ownUserId) ||
        std::ssize(users) > bracket.players()) {
        forcedFakeTournament(lockCountdown);
        return false;
    }
    const std::int64_t age = ParseManager::getNetworkTimeInSec() - setup->createTime;
    // A lobby past its lock time, or one dated later than the network clock, is deleted and
    // another is joined.
    if (age < 0 || age > kLockSeconds) {
        const std::string staleLobby = lobby.id;
        finalExit();
        RelayManager::sharedInstance().deleteroom(staleLobby);
        joinTournamentLobby(type, false);
        return false;
    }
    // The countdown follows the lobby's age, so that latecomers lock along with the rest: an age
    // of 7 leaves 13 of the 20 seconds. An age of 20 would leave 0, but is raised to 1 so that one
    // tick remains to end the countdown.
    lockCountdown = std::max(kLockSeconds - static_cast<int>(age), 1);
    chooseStadium(setup->stadium);
    for (int room = 0; room < bracket.roomCount(); ++room) {
        // The room ids come from the lobby's setup, so all who adopt it meet in the same match
        // rooms.
        bracket.rooms[room].id = setup->roomIds[room];
        bracket.rooms[room].name = matchRoomName(room);
    }
    m_progress.plans = setup->plans;
    m_created = true;
    return true;
}

// Seats follow the order of the user list, so everyone with the same list gets the same seating.
// If the first of A, B and C leaves, B and C move up one position and the third seat is blanked. A
// computer beyond the live users keeps its place.
void Tournament::seatLiveUsers(const std::vector<std::string>& users) {
    liveUsers = std::min(static_cast<int>(users.size()), bracket.players());
    for (int position = 0; position < bracket.players(); ++position) {
        const int seat = bracket.seatInArrivalOrder(position);
        TGAMEPLAYER& entrant = bracket.seats[seat];
        if (position >= liveUsers) {
            if (!entrant.computer) {
                entrant = liveEntrant(seat, "", false);
            }
            continue;
        }
        const std::string& userId = users[position];
        // A seat is rebuilt only when its occupant has changed, so a name already fetched survives
        // the next reading.
        if (entrant.computer || entrant.left || entrant.userId != userId) {
            entrant = liveEntrant(seat, userId, userId == ownUserId);
        }
        if (userId == ownUserId) {
            ownSeat = seat;
        } else if (entrant.name.empty()) {
            RelayManager::sharedInstance().GetLiveUserInfo(userId);
        }
    }
    // Whoever left has given up a seat, not a match.
    for (TGAMEROOM& room : bracket.rooms) {
        room.playerLeft = false;
    }
    // The countdown no longer ticks by then, so computers displaced by this reading have to be
    // seated here.
    if (m_progress.lockOver) {
        seatArrivedComputers();
    }
}

void Tournament::seatArrivedComputers() {
    const IntList& times = m_progress.arrivalTimes;
    // The first liveUsers times are skipped, as live entrants have taken those places. With 12 of
    // 20 seconds left, an arrival time of 5 has come (15 >= 12) and one of 10 has not (10 < 12).
    const auto arrived = std::count_if(times.begin() + liveUsers, times.end(),
                                       [this](int time) { return kLockSeconds - time >= lockCountdown; });
    shownEntrants = liveUsers + static_cast<int>(arrived);
    for (int count = 1; count <= arrived; ++count) {
        // Computers fill the arrival order from its end and live users from its start, so the two
        // groups stay apart. With 8 players, 3 live users and 2 arrivals, positions 7 and 6 are
        // filled. The plan is taken by seat, so a computer does not depend on when it arrived.
        const int seat = bracket.seatInArrivalOrder(bracket.players() - count);
        if (!bracket.seats[seat].computer) {
            bracket.seats[seat] = computerEntrant(seat, m_progress.plans[seat]);
        }
    }
}

void Tournament::update_tTimer_Lock() {
    if (m_screen) {
        m_screen->showLobbyLockingState();
    }
    --lockCountdown;
    // There is nobody to play with, or the lobby has never answered.
    if (!offline && lockCountdown == 1 && liveUsers <= 1) {
        forcedFakeTournament(1);
        return;
    }
    // Until a lobby is adopted the time runs on, but there are no plans to seat computers from and
    // nothing to lock.
    if (!m_created) {
        return;
    }
    seatArrivedComputers();
    if (lockCountdown <= 0) {
        endLockCountdown();
    }
}

void Tournament::endLockCountdown() {
    // Tells seatLiveUsers() that it must now seat the computers itself.
    m_progress.lockOver = true;
    unschedule(kLock);
    unschedule(kLockAnimation);
    if (offline && !HelperAnd::IsNetworkAvailable()) {
        addTimeOutPopup(TournamentMessage::NoNetwork);
    }
    if (m_screen) {
        m_screen->hideLobbyLockingState();
    }
    // Offline the lock takes effect at once through announce(). Online the lobby stays open until
    // the relay confirms a lock, though the computers' matches are set going in both cases.
    if (offline) {
        announce(chat_record::LobbyLocked{});
    } else if (lobby.open) {
        refreshCurrentRoom();
        closeLobbySoon();
    }
    aiai_MatchStart();
}

// Only one entrant's lock succeeds. The others keep asking until they hear of it, in case that one is gone.
void Tournament::closeLobbySoon() {
    schedule(kCloseLobby, kCloseDelay, [this] { updateLobbyProperties(); });
}

void Tournament::updateLobbyProperties() {
    // An attempt without a link is skipped, and the repeating timer tries again after the same
    // delay.
    if (isConnected()) {
        RelayManager::sharedInstance().LockProperties(withRoomClosed(m_progress.lobbyProperties));
    }
}

void Tournament::onLockPropertiesDone(int result) {
    if (!usesService() || !m_created || !lobby.open) {
        return;
    }
    // A second refusal means that the news of the other entrant's lock was lost on the way.
    if (result == 0 || (isConnected() && ++m_progress.lockRefusals > 1)) {
        announce(chat_record::LobbyLocked{});
    }
}

void Tournament::onLobbyLocked() {
    // Several entrants may announce the same lock. Only the first record acts, so the clocks are
    // not set again and the join is not put off.
    if (!std::exchange(lobby.open, false)) {
        return;
    }
    unschedule(kCloseLobby);
    for (int room = 0; room < bracket.roomCount(); ++room) {
        // Later rooms get longer clocks, as their entrants must first finish the earlier rounds:
        // round 0 has one match time, round 2 has three.
        bracket.rooms[room].clock = static_cast<float>(kMatchSeconds * (bracket.roundOfRoom(room) + 1));
    }
    // A full lobby can lock with, say, 9 seconds left. Cutting that to 1 makes the next tick end
    // the countdown, and onConnectDone() then treats a lost link as a pause and no longer as a
    // lobby to replace.
    lockCountdown = std::min(lockCountdown, 1);
    scheduleOnce(kJoinRoom, kJoinDelay, [this] { joinGameRoom(); });
}
