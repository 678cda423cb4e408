// The player's way through the bracket: joining a room, the countdown to the match, and its result.
#include <algorithm>

#include "core/bridges/helper_and.h"
#include "core/constants/protocol.h"
#include "multiplayer/relay_manager.h"
#include "tournament/engine/timers.h"
#include "tournament/tournament.h"

using namespace tournament_timer;

// Brings the player into the room of ownRound, trying again through the kJoinRoom timer while the
// screen or the link is missing. ownRound must be below the number of rounds, which followOwnMatch
// checks before it schedules this.
void Tournament::joinGameRoom() {
    const TGAMEROOM& room = bracket.rooms[bracket.roomIndex(ownSeat, ownRound)];
    if (room.isDecided()) {
        // The match can be settled before the player gets here, for instance by a walkover;
        // followOwnMatch then moves on.
        followOwnMatch();
    } else if (!m_screen) {
        // The last match's screens still read its two records, which the next pairing replaces.
        scheduleOnce(kJoinRoom, 1, [this] { joinGameRoom(); });
    } else if (offline) {
        currentRoomId = room.id;
        // Offline there is no join to wait for, so the clock starts at once.
        startMatchClock();
    } else if (!isConnected()) {
        scheduleOnce(kJoinRoom, kJoinDelay, [this] { joinGameRoom(); });
    } else {
        // Set before the request, because a request made without a link fails within the call, and
        // onJoinRoomDone ignores an answer that comes while this is empty.
        m_progress.joiningRoomId = room.id;
        RelayManager::sharedInstance().JoinRoom(room.id);
    }
}

// Each round ends by a time of the tournament's, which the time spent between the player's matches does not
// put off: the last round's would otherwise fall after the tournament's own end.
void Tournament::startMatchClock() {
    // Joining the same room again does not restart a clock that is running.
    if (!isScheduled(kMatchClock)) {
        if (m_progress.matchWonAt >= 0) {
            // The seconds since the last win are taken off what that round had left. For a win at
            // 500 with 100 seconds left and a new start at 530, 70 remain and the new clock shows
            // 430. It ends at 960, which is 360 after the old round's end at 600. A wait longer
            // than the time left counts as 0, never as a debt.
            matchClock =
                std::max(matchClock - (elapsedSeconds - std::exchange(m_progress.matchWonAt, -1)), 0);
        }
        matchClock += kMatchSeconds;
        schedule(kMatchClock, 1, [this] { update_tTimer_Winner(); });
    }
}

void Tournament::update_tTimer_Winner() {
    if (paused || ownRound >= bracket.rounds() || bracket.seats[ownSeat].left) {
        return;
    }
    const int opponent = bracket.opponentOf(ownSeat, ownRound);
    if (--matchClock > 0) {
        // A computer opponent is paired here, on the first tick that finds one, and not by
        // readMatchRoom. Later ticks call this again, and matchPaired turns them away.
        if (opponent != kNoSeat && bracket.seats[opponent].computer) {
            startMatchCountdown(opponent);
        }
        return;
    }
    unschedule(kMatchClock);
    if (opponent != kNoSeat && bracket.seats[opponent].isLive()) {
        // Both clocks may run out together. The claim that the service passes on first counts, for everybody.
        announce(chat_record::WinnerDeclared{{ownSeat, ownRound}});
    } else {
        // With no opponent, or one that is not live, there is no rival claim to wait for, so the
        // win is recorded at once.
        declareWinner(ownSeat, ownRound);
    }
}

void Tournament::startMatchCountdown(int opponentSeat) {
    // Called again by each clock tick and each reading of the room, so matchPaired has to keep the
    // countdown from starting over. followOwnMatch clears it for the next round.
    if (m_progress.matchPaired || bracket.rooms[bracket.roomIndex(ownSeat, ownRound)].isDecided()) {
        return;
    }
    m_progress.matchPaired = m_progress.opponentKnown = true;
    // These are copies of the seats as they stand now. The round is stamped on both because
    // setWinner finds the match's room from the winner's seat and round.
    ownRecord = bracket.seats[ownSeat];
    opponentRecord = bracket.seats[opponentSeat];
    ownRecord.round = opponentRecord.round = ownRound;
    matchStartCountdown = kMatchStartSeconds;
    schedule(kMatchStart, 1, [this] { update_tTimer_Progress(); });
}

bool Tournament::isMatchStarting() const {
    return isScheduled(kMatchStart) && !paused;
}

void Tournament::showInBottomPanel(BottomPanel panel) {
    // While Share or Sharing is up, the request is dropped and not kept for later.
    if (getCurrentCBS() != BottomPanel::Share && getCurrentCBS() != BottomPanel::Sharing) {
        setCurrentCBS(panel);
    }
}

void Tournament::update_tTimer_Progress() {
    // The countdown stands still without a screen, as its last step needs one to start the play.
    // From 10, the tenth tick starts the match.
    if (paused || !m_screen) {
        return;
    }
    showInBottomPanel(BottomPanel::Countdown);
    if (--matchStartCountdown <= 0) {
        unschedule(kMatchStart);
        showInBottomPanel(BottomPanel::LiveScore);
        m_screen->proceedToGamePlay();
    }
}

void Tournament::setWinner(const TGAMEPLAYER& winner) {
    if (!m_created || !m_progress.opponentKnown) {
        return;
    }
    if (offline && !HelperAnd::IsNetworkAvailable()) {
        addTimeOutPopup(TournamentMessage::NoNetwork);
    }
    // A match that has already been settled, say by a walkover during play, keeps its first
    // result, and no second claim is sent.
    if (bracket.rooms[bracket.roomIndex(winner.seat, winner.round)].isDecided()) {
        return;
    }
    // A live opponent is told directly, before the announcement that declareWinner makes.
    if (winner.seat == ownSeat && opponentRecord.isLive()) {
        RelayManager::sharedInstance().sendPrivateChat(opponentRecord.userId,
                                                       envelope(chat_keyword::kIAmWinner));
    }
    declareWinner(winner.seat, winner.round);
}

void Tournament::declareWinner(int seat, int round) {
    // Announced before it is recorded, because recording the player's last win announces Finished,
    // which should come after the win itself.
    announce(chat_record::WinnerDeclared{{seat, round}});
    recordWin(seat, round);
}

void Tournament::recordWin(int seat, int round) {
    // The follow-up runs only when decide accepts the result.
    if (bracket.decide(seat, round)) {
        followOwnMatch();
        finishTournament();
    }
}

// However the player's match came to be decided, the player goes on to the next room or is out.
void Tournament::followOwnMatch() {
    // A loop, because the next round's room may be decided already. The further pass then also
    // takes back the join that the pass before it has scheduled.
    while (ownRound < bracket.rounds()) {
        const TGAMEROOM& room = bracket.rooms[bracket.roomIndex(ownSeat, ownRound)];
        if (!room.isDecided() || m_progress.knockedOut) {
            return;
        }
        unschedule(kMatchClock);
        unschedule(kMatchStart);
        unschedule(kJoinRoom);
        m_progress.joiningRoomId.clear();
        m_progress.matchPaired = false;
        showInBottomPanel(BottomPanel::LiveScore);
        if (room.winnerSeat != ownSeat) {
            // ownRound stays at the lost round, whose room is decided, so it is this flag that
            // ends the loop and turns later calls away.
            m_progress.knockedOut = true;
        } else if (++ownRound < bracket.rounds()) {
            // startMatchClock uses this to charge the wait before the next match to that match's
            // clock.
            m_progress.matchWonAt = elapsedSeconds;
            scheduleOnce(kJoinRoom, kJoinDelay, [this] { joinGameRoom(); });
        } else {
            announce(chat_record::Finished{});
        }
    }
}

void Tournament::settleWalkovers() {
    // Nothing is settled while the lobby is open.
    for (int room = 0; !lobby.open && room < bracket.roomCount(); ++room) {
        if (const int winner = bracket.walkoverWinner(room); winner != kNoSeat) {
            bracket.rooms[room].playerLeft = true;
            declareWinner(winner, bracket.roundOfRoom(room));
        }
    }
}

void Tournament::finishTournament() {
    if (bracket.champion() == kNoSeat) {
        return;
    }
    // kMatchFeed is not in this list, so the table goes on being refreshed after the end.
    for (const char* timer : {kTournamentClock, kJoinRoom, kMatchClock, kMatchStart}) {
        unschedule(timer);
    }
    stopAllActions();
    // Shows the result without waiting for the next tick. matchFeed settles walkovers too, so this
    // call can run inside the loop of settleWalkovers.
    matchFeed();
}

void Tournament::onUserLeftRoom(const std::string& roomId, const std::string& userId) {
    const int seat = bracket.seatOfUser(userId);
    if (!usesService() || seat == kNoSeat) {
        return;
    }
    const int room = bracket.roomWithId(roomId);
    if (roomId == lobby.id) {
        // Leaving the lobby sets a flag and settles no match.
        bracket.seats[seat].leftLobby = true;
    } else if (room == bracket.currentRoom(seat) && !bracket.rooms[room].isDecided()) {
        // Somebody who leaves an undecided room of his current round gives the match away; leaving
        // a decided one costs nothing. When the player himself drops out, only the current room is
        // cleared, so refreshes stop until a room is joined again.
        if (seat != ownSeat) {
            bracket.markLeft(seat);
            settleWalkovers();
        } else if (roomId == currentRoomId) {
            currentRoomId.clear();
        }
    }
    refreshCurrentRoom();
}

void Tournament::startMatchFeed() {
    matchFeed();
    // Unscheduled first, so that a repeated start leaves one feed timer.
    unschedule(kMatchFeed);
    schedule(kMatchFeed, 1, [this] { matchFeed(); });
}

void Tournament::matchFeed() {
    // Names and walkovers come before the drawing, so the table shows them on the same tick.
    nameComputerEntrants();
    settleWalkovers();
    if (m_screen) {
        m_screen->showTournamentTable();
        m_screen->showWinner();
        return;
    }
    // The screen does not replay the advances that it has missed, except for the player's own.
    for (int room = 0; room < bracket.roomCount(); ++room) {
        const SeatPair sides = bracket.pair(room);
        for (int side = 0; bracket.rooms[room].isDecided() && side < 2; ++side) {
            if (sides[side] != kNoSeat && sides[side] != ownSeat) {
                bracket.rooms[room].advanceShown[side] = true;
            }
        }
    }
}
