// The end of a ball: the wide, the score, the line-ups, and then the innings change, the end of the match
// or the next ball, in that order.
#include "match/scene/game_play.h"

#include "core/util/random.h"
#include "match/layers/game_hud_layer.h"
#include "match/play/ball.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "match/scene/timers.h"

namespace {

constexpr float kGameOverSeconds = 2.0f;
constexpr int kBadgeRuns = 10;
constexpr int kBattingOpacity = 155;

} // namespace

BallCounts GamePlay::counts() const {
    const BoardManager& board = BoardManager::Instance();
    BallCounts counts;
    counts.role = role();
    counts.delivered = board.getBallDeliCount();
    counts.received = board.getBallRecvCount();
    counts.userTotal = board.getUserTotalScore();
    counts.userWickets = board.getUserTotalOut();
    counts.opponentTotal = board.getOponTotalScore();
    counts.opponentWickets = board.getOponTotalOut();
    return counts;
}

void GamePlay::endBollingSession() {
    unschedule(match_timer::kBallHitWatch);
    unschedule(match_timer::kBodyCollision);
    unschedule(match_timer::kComputerBatsman);
    m_swipe.close();
    if (m_pitchMarker) {
        m_pitchMarker->setVisible(false);
    }
    if (m_tapNow) {
        m_tapNow->setVisible(false);
    }
    showScoreArm(ball().scoreHit(), rng::below(kBadgeRuns));

    // Once the match is decided or forced over, a ball path that ends late changes nothing.
    if (m_progress.matchOverPending() || m_gameOver) {
        ball().abandon();
    } else {
        // A wide or a no-ball is not counted as a ball; the ball value counts it once, now. A ball that has
        // ended already, by its path or by its flight, is neither judged nor scored again.
        // The wide is judged where the ball is faced; a live bowler takes the call from the batsman's answer,
        // so that both devices count the ball alike.
        const bool judgesWide = (isLiveMatch() && role() == Role::Batting) || isComputerMatch();
        const bool wide = thisBall().inPlay() &&
                          (judgesWide ? decisionWideBall() : isLiveMatch() && thisBall().answeredWide());
        const BallInPlay::Ended ended = ball().end(wide, BoardManager::Instance());
        if (ended.ended) {
            afterBallEnded(ended);
        }
        unschedule(match_timer::kBatBallClock);
    }
    if (auto batsman = groundArmature(kBatsmanTag)) {
        batsman->setSpeed(1.0f);
        if (role() == Role::Batting) {
            batsman->setOpacity(kBattingOpacity);
        }
    }
    resetBallMarks();
}

void GamePlay::afterBallEnded(const BallInPlay::Ended& ended) {
    updateBall(ended);
    changeBatsmanEffect();
    changeBowlerEffect();
    setSceneForBowler();
    setBolwerBackWalk();

    // A decided match must not arm another ball, so the match is tested before the next one starts.
    switch (m_progress.afterBall(counts())) {
        case AfterBall::ChangeInnings: endFirstInnings(); break;
        case AfterBall::EndMatch:
            if (!m_gameOver) {
                scheduleOnce(match_timer::kGameOver, kGameOverSeconds, [this] { gameOver(); });
            }
            break;
        case AfterBall::NextBall: startNextBall(); break;
        case AfterBall::Idle: break;
    }
}

void GamePlay::startNextBall() {
    if (role() == Role::Bowling) {
        startBollingSession();
    } else if (isLiveMatch()) {
        scheduleDelay();
    } else {
        showPopup(WaitKind::NextDelivery);
        scheduleComputerDelivery();
    }
}

void GamePlay::resetBallMarks() {
    ball().clearStroke();
    if (m_ball) {
        m_ball->stopAction(match_action::kBallPath);
    }
    if (m_noBallSign) {
        m_noBallSign->setVisible(false);
        m_noBallSign->showFrame(0, 0);
    }
}

void GamePlay::updateBall(const BallInPlay::Ended& ended) {
    // The overs line moves on with a ball that counted, to the batting side's count after it.
    if (ended.counted && m_hud) {
        const int balls = ended.ballsFaced;
        if (role() == Role::Batting) {
            m_hud->setPLayerOver(balls / kBallsPerOver, balls % kBallsPerOver, true);
            m_hud->setOpponentOver(0, 0, false);
        } else {
            m_hud->setPLayerOver(0, 0, false);
            m_hud->setOpponentOver(balls / kBallsPerOver, balls % kBallsPerOver, true);
        }
    }
    updateScore();
    updateOverPanel(false);
    celebrateEvents(role() == Role::Batting ? Side::User : Side::Opponent);
}

void GamePlay::updateOverPanel(bool reset) {
    if (!m_hud) {
        return;
    }
    if (reset) {
        m_hud->resetOverPanel();
        return;
    }
    const BoardManager& board = BoardManager::Instance();
    const bool extra = ball().isExtra();
    const bool batting = role() == Role::Batting;
    const int balls = batting ? board.getBallRecvCount() : board.getBallDeliCount();
    int ball = (balls + (extra ? 1 : 0)) % kBallsPerOver;
    if (ball == 0) {
        ball = kBallsPerOver;
    }
    const int runs = batting ? board.getUsrScoreCurBall(extra) : board.getOponScoreCurBall(extra);
    m_hud->updateOverPanel(ball, runs, extra);
}

void GamePlay::changeBatsmanEffect() {
    GameEngine& rules = GameEngine::Instance();
    BoardManager& board = BoardManager::Instance();
    const Side side = role() == Role::Bowling ? Side::Opponent : Side::User;
    const int balls = board.ballsFaced(side);
    BatsmanList& order = rules.batsmen(side);
    const BallCall call = ball().call();
    const int runs = strikerRuns(board, side, call, ball().scoreHit());
    const CreaseChange change =
        afterBallAtCrease(order, board, side, balls, m_progress.inningsBalls(), call, runs);
    if (change.hundred) {
        badge("sprites/hundred.png");
    } else if (change.fifty) {
        badge("sprites/fifty.png");
    }
    const int wickets = board.wickets(side);
    BatsmanStruct& onStrike = rules.batsman(side, wickets);
    BatsmanStruct& offStrike = rules.batsman(side, wickets + 1);
    const int panel = side == Side::User ? 0 : 1;
    // The rows are filled when the innings opens; an extra before its first legal ball changes no one.
    if (change.strikeChanged || (balls == 0 && call == BallCall::Legal)) {
        if (m_hud) {
            m_hud->switchStrikerUI(onStrike, offStrike, panel);
        }
        const Hand hand = handOf(onStrike.hand);
        rules.setBatsmanHand(hand);
        onStrike.hasBatted = true;
        setSceneForBatsman(hand);
    }
    if (m_hud) {
        m_hud->updateBatsmanRecords(onStrike, offStrike, panel);
    }
    ball().setScoreHit(0);
}

void GamePlay::changeBowlerEffect() {
    GameEngine& rules = GameEngine::Instance();
    const BoardManager& board = BoardManager::Instance();
    const Side bowling = role() == Role::Bowling ? Side::User : Side::Opponent;
    const Side batting = otherSide(bowling);
    BowlingSpell& spell = bowling == Side::User ? m_userSpell : m_opponentSpell;
    const BowlingSpell::Change change =
        spell.afterBall(rules.bowlers(bowling), board.ballsFaced(batting), m_progress.inningsBalls(),
                        ball().call(), board.wickets(batting), board.total(batting));
    if (change.bowled && bowling == Side::User) {
        change.bowled->hasBowled = true;
        if (m_hud) {
            m_hud->updateBowlerRecord(*change.bowled, 1);
        }
    }
    if (change.comingOn) {
        updateOverPanel(true);
        if (bowling == Side::User) {
            if (m_hud) {
                m_hud->setPlayerProfile(*change.comingOn, 1);
                m_hud->switchBowlerUI(*change.comingOn, rules.bowler(Side::User, spell.bowlersOn()), 1);
            }
            if (m_noBallSign && m_controls) {
                const char* spot =
                    isSpinner(change.comingOn->type) ? "noBall_panel_spin" : "noBall_panel_fast";
                if (auto place = m_controls->findOrNull(spot)) {
                    m_noBallSign->setPosition(place->position());
                }
            }
        }
    }
    if (const BowlerStruct* on = change.comingOn ? change.comingOn : change.bowled) {
        rules.setBowlerHand(handOf(on->hand));
    }
}
