// Leaving a tournament, losing and regaining the link, and running out of time.
#include <algorithm>

#include "backend/parse_manager.h"
#include "core/constants/texts.h"
#include "core/menu/menu_data_manager.h"
#include "core/menu/scene_doors.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "engine/director.h"
#include "multiplayer/connection_overlay.h"
#include "multiplayer/relay_manager.h"
#include "tournament/engine/timers.h"
#include "tournament/tournament.h"

using namespace tournament_timer;

namespace {

constexpr float kResumeDelay = 3;

// The seconds from entering to the end of that many rounds.
int secondsForRounds(int rounds) {
    // The lobby is counted once and each round adds a start wait and a match, so 3 rounds take
    // three of both plus one lock time.
    return (kMatchSeconds + kMatchStartSeconds) * rounds + kLockSeconds;
}

RelayManager& relay() {
    return RelayManager::sharedInstance();
}

} // namespace

// Stops local play first, in either mode, and then gives up the rooms at the relay if the service
// is in use.
void Tournament::finalExit() {
    unschedule(kMatchFeed);
    stopAllActions();
    if (!usesService()) {
        return;
    }
    if (!currentRoomId.empty()) {
        // The id is emptied as it is handed over, so a second exit does not leave the same room
        // again.
        relay().LeaveRoom(std::exchange(currentRoomId, {}));
    }
    if (lobby.subscribed) {
        relay().unsubscribeRoom(lobby.id);
    }
    for (const TGAMEROOM& room : bracket.rooms) {
        if (room.subscribed) {
            relay().unsubscribeRoom(room.id);
        }
    }
}

void Tournament::quitTournament() {
    // Cleared first, so that nothing in the rest of the exit reaches a screen that is about to go.
    m_screen = nullptr;
    relay().setIsTournamentEnable(false);
    if (usesService()) {
        // Must come before finalExit() gives up the rooms, and while m_started is still true,
        // since announce() sends nothing otherwise.
        announce(chat_record::UserLeft{{ownSeat, ownRound}});
    }
    finalExit();
    m_created = false;
    resetTournamentValues();
    userQueries.clear();
    // Leaving before the start ends here: no start time is stored, nothing is saved and no video
    // ad is asked for.
    if (!std::exchange(m_started, false)) {
        return;
    }
    GameSession& session = GameSession::sharedInstance();
    const std::string now = std::to_string(ParseManager::getNetworkTimeInSec());
    session.setStrTournamentStartTime_4P(now);
    session.setStrTournamentStartTime_8P(now);
    GameDataUtil::sharedInstance().saveTournamentData();
    MenuDataManager::sharedInstance().setIsNeedToShowVideoAd(true);
}

void Tournament::tournamentBackKeyEvent() {
    quitTournament();
    engine::director::replaceScene(scene_doors::open(Door::Hub), engine::Transition::SlideInFromLeft, 0.5f);
}

void Tournament::forcedFakeTournament(int secondsLeft) {
    finalExit();
    m_created = false;
    joinTournamentLobby(type, true);
    // Set after the join so that the new lobby carries on from the time left. With 12 seconds to
    // go, the computers' arrivals are drawn for those 12 and the countdown continues from there.
    m_progress.arrivalTimes = drawArrivalTimes(bracket.players(), secondsLeft);
    lockCountdown = secondsLeft;
}

void Tournament::onConnectDone(int result) {
    if (!usesService()) {
        return;
    }
    if (result != Relay::Result::kSuccess && result != Relay::Result::kRecovered) {
        // With more than a second of lobby left, the player is moved to a tournament without the
        // service. Later the matches are under way, so play pauses, and a resume still waiting
        // from an earlier reconnection is cancelled lest it end the pause.
        if (lockCountdown > 1) {
            forcedFakeTournament(lockCountdown);
        } else {
            paused = true;
            unschedule(kResume);
        }
        return;
    }
    if (lockCountdown > 1) {
        return;
    }
    if (result == Relay::Result::kSuccess) {
        // A new session has none of the old one's subscriptions.
        lobby.subscribed = false;
        for (TGAMEROOM& room : bracket.rooms) {
            room.subscribed = false;
        }
        subscribeTournament();
    }
    // The answer to a join that was under way is lost with the link.
    if (!std::exchange(m_progress.joiningRoomId, {}).empty()) {
        scheduleOnce(kJoinRoom, kResumeDelay, [this] { joinGameRoom(); });
    }
    // Asks the other players for the seats and rooms missed meanwhile. Play resumes only after a
    // delay, which gives their answers time to arrive.
    announce(chat_record::UpdateRequest{});
    scheduleOnce(kResume, kResumeDelay, [this] { resumeAllSchedules(); });
}

void Tournament::resumeAllSchedules() {
    paused = false;
    // The queue is emptied before the first send, so a chat queued during the loop goes into a
    // fresh list and does not disturb the iteration.
    for (const auto& [recipient, text] : std::exchange(pendingPrivateChats, {})) {
        relay().sendPrivateChat(recipient, text);
    }
}

void Tournament::onSetCustomUserInfoDone(int result) {
    if (!usesService() || result == 0) {
        return;
    }
    retryLater("publishProfile", [this] {
        // The profile is formatted when the retry runs, so it carries any change made since the
        // failure.
        relay().SetCustomUserData(ownUserId, formatUserProfile(UserProfile::sharedInstance().user));
    });
}

void Tournament::resumeFromBackground(float seconds) {
    const GameSession& session = GameSession::sharedInstance();
    if (session.gameMode != GameMode::Tournament || !m_started) {
        return;
    }
    const int total = secondsForRounds(bracket.rounds());
    if (elapsedSeconds < total) {
        // Clamped while still a float, since converting a value too large for an int is undefined.
        // A negative absence counts as none.
        const int away = static_cast<int>(std::clamp(seconds, 0.0f, static_cast<float>(total)));
        // Offline, the absence becomes the budget that scheduleComputerBall() spends on balls
        // without a wait.
        m_progress.fastForwardSeconds = offline ? away : 0;
        // Stops one second short, so that the next tick of update_tTimer_TournamentComplete()
        // reaches the total and handles the time-out itself. With a total of 300, 250 elapsed and
        // 90 away give 299.
        elapsedSeconds = std::min(elapsedSeconds + away, total - 1);
    }
    // Rounds count from 0, so ownRound 0 allows the time of one round. Nothing more happens while
    // that time lasts or when the opponent is a live player.
    if (elapsedSeconds <= secondsForRounds(ownRound + 1) || !opponentRecord.computer) {
        return;
    }
    if (session.sceneState == SceneState::Match) {
        connection_overlay::get().addConnectionNode(texts::kConnectionTimeOut, ConnectionType::TimedOut);
        connection_overlay::get().removeConnectionNode(ConnectionRemoval::RoomGone);
    } else if (session.sceneState == SceneState::Lobby ||
               (offline && session.sceneState == SceneState::Tournament)) {
        setIsTimeOutInConnectingScreen(true);
    }
}

// A time-out that falls during a match waits for the tournament screen, where it can be shown.
void Tournament::update_tTimer_TournamentComplete() {
    // The second is counted before the screen is looked at, so time also runs during a match. The
    // comparison then still holds on the first tick that finds a screen.
    if (++elapsedSeconds < secondsForRounds(bracket.rounds()) || !m_screen) {
        return;
    }
    // Keeps a join, a match start or a clock from firing behind the popup.
    for (const char* timer : {kJoinRoom, kMatchStart, kMatchClock, kTournamentClock}) {
        unschedule(timer);
    }
    addTimeOutPopup(TournamentMessage::TimeOut);
}

void Tournament::addTimeOutPopup(TournamentMessage message) {
    if (m_screen) {
        m_screen->showMessage(message);
    }
}
