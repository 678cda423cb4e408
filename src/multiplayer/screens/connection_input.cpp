// The connection overlay's touches, back key and tournament waits, and the leaderboard fetches it times.
#include <algorithm>

#include "backend/parse_manager.h"
#include "core/menu/menu_data_manager.h"
#include "core/session/game_session.h"
#include "multiplayer/screens/connection.h"

namespace {

// The keys of its timers.
constexpr char kFetchLBDataTimer[] = "fetchLBData";

constexpr char kFetchLBDataTournamnetTimer[] = "fetchLBData_tournamnet";

// Only in a match, or while a social log-in runs, does the overlay keep the screens below from touches.
bool guardsTheScreen() {
    const GameSession& session = GameSession::sharedInstance();
    return session.sceneState == SceneState::Match || session.loginInProgress;
}

bool inTournament() {
    return GameSession::sharedInstance().gameMode == GameMode::Tournament;
}

} // namespace

bool Connection::onTouchBegan(const engine::Touch& touch) {
    if (!m_shown || !isVisible() || !guardsTheScreen() || !m_ui) {
        return false;
    }
    // Claimed whether or not it lands on the exit button.
    m_ui->onTouchBegan(touch);
    return true;
}

// Uses m_ui without a check: onTouchBegan returns true only when m_ui is set, and this counts on
// the touch having been claimed there first. The same holds for the end and the cancel.
void Connection::onTouchMoved(const engine::Touch& touch) {
    m_ui->onTouchMoved(touch);
}

void Connection::onTouchEnded(const engine::Touch& touch) {
    m_ui->onTouchEnded(touch);
}

void Connection::onTouchCancelled(const engine::Touch& touch) {
    m_ui->onTouchCancelled(touch);
}

void Connection::onBackKey() {
    const SceneState scene = GameSession::sharedInstance().sceneState;
    const bool allowed = scene == SceneState::StartUp || scene == SceneState::Match ||
                         GameSession::sharedInstance().loginInProgress;
    // The back key counts only while the exit button itself could be pressed, so a hidden or
    // locked button also locks the key.
    if (allowed && m_shown && isVisible() && m_exitButton && m_exitButton->isVisible() &&
        m_exitButton->isTouchable()) {
        backKeyEvent();
    }
}

// Puts both waits back to their full time and marks them stopped. Their scheduled timers are left
// alone; unscheduleTournamentTimers() takes those away.
void Connection::resetTournamentTimers() {
    for (TournamentWait* wait : {&m_ownWait, &m_opponentWait}) {
        wait->seconds = kWaitSeconds;
        wait->running = false;
    }
    if (m_progress) {
        m_progress->setPercent(0);
    }
}

// Does nothing outside a tournament, so call it before gameMode changes, or the two timers stay
// scheduled.
void Connection::unscheduleTournamentTimers() {
    if (!inTournament()) {
        return;
    }
    unschedule(m_ownWait.timer);
    unschedule(m_opponentWait.timer);
}

void Connection::updateTournamentTimers() {
    if (!inTournament()) {
        return;
    }
    // The time spent away comes off each running wait: with 12 seconds left, 5 away leave 7, and
    // 20 away leave 0. The upper bound matters when the clock was set back, as a negative span
    // would otherwise lengthen the wait. The saved time is not moved on here, so a second call
    // takes the span off again.
    const std::int64_t away =
        MenuDataManager::getCurrentTimeTicks() - MenuDataManager::sharedInstance().getsavedTime();
    for (TournamentWait* wait : {&m_ownWait, &m_opponentWait}) {
        if (wait->running) {
            wait->seconds = static_cast<int>(std::clamp<std::int64_t>(wait->seconds - away, 0, kWaitSeconds));
        }
    }
}

void Connection::schedule_fetchLBData(float delay) {
    scheduleOnce(kFetchLBDataTimer, delay, [] { ParseManager::sharedInstance().fetchLBData(); });
}

// Has its own timer key, apart from that of schedule_fetchLBData, so both fetches can be pending
// together.
void Connection::schedule_fetchLBData_tournamnet(float delay) {
    scheduleOnce(kFetchLBDataTournamnetTimer, delay,
                 [] { ParseManager::sharedInstance().fetchLBData_tournamnet(); });
}
