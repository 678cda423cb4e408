// The computer's half of a ball: its deliveries to the player and its strokes to the player's deliveries.
#include "match/scene/game_play.h"

#include "core/profile/user_profile.h"
#include "core/util/random.h"
#include "match/play/ball.h"
#include "match/rules/board_manager.h"
#include "match/rules/delivery.h"
#include "match/rules/game_engine.h"
#include "match/scene/timers.h"

namespace {

constexpr int kBeginnerMatches = 5;
// The computer's stroke comes this long after the ball has pitched.
constexpr float kStrokeAfterPitch = 1.6f;

// Hands the shared random source to the rules as a function, so that they can draw as many numbers
// as they need.
Draw generator() {
    return [] { return rng::next(); };
}

} // namespace

int GamePlay::getAiBowlerWaitTime() const {
    const bool beginnerTapping = UserProfile::sharedInstance().matchesPlayed < kBeginnerMatches &&
                                 GameEngine::Instance().getPlayerControls() == BattingControl::Tap;
    return computerBowlerWait(generator(), beginnerTapping);
}

int GamePlay::getAiBatsmanWaitTime() const {
    return computerBatsmanWait(generator());
}

// The ball is opened first, since the limits and the no-ball check both ask for the bowler, who
// depends on the over of that ball.
void GamePlay::playBowllerAI() {
    openOpponentDelivery();
    const ComputerDelivery delivery = computerDelivery(generator(), limitArea(), m_visible);
    BallInPlay::Release figures;
    figures.power = delivery.power;
    figures.pitchPoint = delivery.pitchPoint;
    figures.side = static_cast<int>(delivery.side);
    figures.noBall = isNoBall(bowlerWhileAiming().type, delivery.power, isTournament());
    bowlOpponentDelivery(figures, m_roomId == 0);
}

void GamePlay::addRandomWaitBatsmanAI() {
    hidePopup();
    bowlerRunsIn();
    startDeliveryPath(false);
    // Counted from the start of the path: an air time of 0.8 puts the stroke at 2.4 seconds.
    scheduleOnce(match_timer::kComputerBatsman, GameEngine::Instance().GetAirTimeTip() + kStrokeAfterPitch,
                 [this] { playBatting_AI(); });
}

// One number from 1 to 100 picks both the stroke and its result. The runs are stored with the ball
// now and take effect at contact, through the watch started here.
void GamePlay::playBatting_AI() {
    rng::seedWithTime();
    const int r = static_cast<int>(rng::next() % 100) + 1;
    schedule(match_timer::kBallHitWatch, 0, [this] { updateBallHitAnimation(); });
    if (!m_ball) {
        return;
    }
    const Line line = m_ball->getBallSide();
    const LengthBand band = m_ball->getBallPitch();
    const StrokeChoice choice = computerStroke(line, band, r);

    // The plan is made once and then kept for later balls until the flag is cleared. The player's
    // total is passed for a chase in the second innings, along with his record over past matches.
    if (!m_aiPlanReady) {
        const BoardManager& board = BoardManager::Instance();
        const UserProfile& profile = UserProfile::sharedInstance();
        const bool chasing = m_progress.firstInningsDone() && role() == Role::Bowling;
        const int target =
            computerBattingTarget(chasing, board.getUserTotalScore(), m_progress.inningsBalls(),
                                  profile.totalRuns, profile.matchesPlayed);
        m_aiPlan = AIEngine::aiPerformanceArray(target, AIEngine::sharedInstance().getDifficulty());
        m_aiPlanReady = true;
    }
    const int runs = AIEngine::resultOf(m_aiPlan, r);
    ball().stroke(choice.stroke, runs, GameEngine::IsBallBatSameSide(line, choice.side), r,
                  m_ball->position());
    if (m_batsman) {
        // The last argument marks the computer's stroke; createBating passes false for the
        // player's.
        m_batsman->playStroke(choice.stroke, strokeSpeed(band, runs, true));
    }
}
