// Batting by the player: the input from the release, the stroke and its contact, the bowled test, the wide
// and the score of the ball for either side.
#include "match/scene/game_play.h"

#include "core/media_player.h"
#include "core/profile/user_profile.h"
#include "core/util/random.h"
#include "match/layers/field_layer.h"
#include "match/layers/game_hud_layer.h"
#include "match/layers/reaction_layer.h"
#include "match/play/ball.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "match/rules/swip_manger.h"
#include "match/scene/timers.h"
#include "multiplayer/data_transfer.h"

namespace {

// A profile with 4 matches played still gets the tap hint; with 5 it no longer does.
constexpr int kBeginnerMatches = 5;
constexpr int kTickAction = ReactionLayer::kTickAction;
constexpr int kSeeThrough = 100;
constexpr int kBattingOpacity = 155;

// Gives null both when the timing bar was not made and when it has no piece with the tag, so
// callers need one check instead of two.
engine::NodePtr barPiece(const std::shared_ptr<ReactionLayer>& bar, int tag) {
    return bar ? findTagged(*bar, tag) : nullptr;
}

} // namespace

// The number of the player's outs is the index of the batsman in: after two outs this is batsman
// 2. The reference leads into the rules engine's own record, so a change made through it stays
// there.
BatsmanStruct& GamePlay::striker() {
    return GameEngine::Instance().batsman(Side::User, BoardManager::Instance().getUserTotalOut());
}

// Runs at the release of a ball to the player and starts what one stroke needs: the swipe input,
// the bat-ball clock and, in rooms 0 to 2, the timing bar. registerStroke ends the input and the
// clock again.
void GamePlay::manageBallingTime() {
    m_swipe.setScreen(m_visible, GameEngine::Instance().getBatsmanHand() == Hand::Left);
    m_swipe.open();
    // The stumps are watched from the release, so that a ball left alone can bowl the batsman too; the
    // bat-ball clock starts.
    ball().released();
    GameEngine& rules = GameEngine::Instance();
    if (m_ball) {
        // The marker shrinks to a tenth and blinks twice over exactly the air time before the
        // pitch, so its end tells a tapping player when the ball comes down.
        if (m_roomId == 0 && rules.getPlayerControls() == BattingControl::Tap && m_pitchMarker) {
            const float t1 = rules.GetAirTimeTip();
            m_pitchMarker->runAction(engine::spawn({engine::scaleTo(t1, 0.1f), engine::blink(t1, 2)}));
        }
        if (role() == Role::Batting && UserProfile::sharedInstance().matchesPlayed < kBeginnerMatches &&
            m_tapNow && m_roomId == 0) {
            m_tapNow->setVisible(true);
        }
        if (m_roomId >= 0 && m_roomId <= 2) {
            m_reactionStep = 0;
            runReactionBeforeSwipe();
        }
    }
    // Each call adds the fixed kUpdateSeconds, not a measured time, so the clock's reading depends
    // on how many updates have run since the release.
    schedule(match_timer::kBatBallClock, 0, [this] { updateDiffBatBallTime(engine::kUpdateSeconds); });
    if (role() == Role::Batting) {
        schedule(match_timer::kBodyCollision, 0, [this] { checkBallBodyCollision(); });
    }
    runNoBallAction();
}

// A timer started at the release. It takes itself off once the batsman or the ball is gone or the
// player no longer bats, so nobody else has to stop it on those paths.
void GamePlay::checkBallBodyCollision() {
    auto batsman = groundArmature(kBatsmanTag);
    if (!batsman || !m_ball || role() != Role::Batting) {
        unschedule(match_timer::kBodyCollision);
        return;
    }
    // The ball shows through the batsman as it passes him; otherwise he keeps his batting look.
    const bool over = m_ball->isVisible() && m_ball->worldBox().intersects(batsman->worldBox());
    batsman->setOpacity(over ? kSeeThrough : kBattingOpacity);
}

void GamePlay::updateDiffBatBallTime(float seconds) {
    ball().clockTick(seconds);
}

Stroke GamePlay::AnimeDecision(ShotSide side) const {
    rng::seedWithTime();
    // The remainder is 0 to 99, so adding one gives 1 to 100; a remainder of 41 becomes 42.
    // registerStroke draws its own number without the added one.
    const int v = static_cast<int>(rng::next() % 100) + 1;
    if (!m_ball) {
        return Stroke::None;
    }
    return tapStroke(side, m_ball->getBallSide(), m_ball->getBallPitch(), v);
}

// A swipe still has to be turned into a stroke from its angle and the length of the ball; with no
// ball the length counts as full. A tap comes with its stroke chosen and goes straight to
// registerStroke.
void GamePlay::swipeRegister(float angle, ShotSide side) {
    const LengthBand band = m_ball ? m_ball->getBallPitch() : LengthBand::Full;
    registerStroke(SwipManger::getBatsmanAnimeId(angle, band), side);
}

void GamePlay::tapRegister(Stroke stroke, ShotSide side) {
    registerStroke(stroke, side);
}

// The one way in for swipes and taps. It closes the input, times the stroke, has the rules score
// it, stores it with the ball and then shows it. The steps depend on each other: scoring needs the
// time and pace, and showing needs the stored shot.
void GamePlay::registerStroke(Stroke stroke, ShotSide side) {
    if (auto tick = barPiece(m_reaction, ReactionLayer::kTick)) {
        tick->stopAction(kTickAction);
    }
    m_swipe.close();
    // The clock must stand still before it is read below, since that reading becomes the time of
    // the stroke.
    unschedule(match_timer::kBatBallClock);
    rng::seedWithTime();
    const int r = static_cast<int>(rng::next() % 100);
    GameEngine& rules = GameEngine::Instance();
    // The reading has 0.05 added: a clock at 0.60 gives a stroke time of 0.65, and this same value
    // is scored and later sent.
    const float strokeTime = getDifftimeBallBat();
    rules.SetBatsManHitTime(strokeTime);
    const Line line = m_ball ? m_ball->getBallSide() : Line::Straight;
    // scoreHit gets neither the stroke time nor the pace as an argument, so both are put into the
    // rules engine before it is called.
    if (m_ball) {
        rules.setBALL_PACE(m_ball->getBallPace());
    }
    const BatsmanStruct& batsman = striker();
    const int runs = rules.scoreHit(r, batsman.earlyFactor, batsman.lateFactor, batsman.skill);
    // A stroke to the wrong side earns nothing: if scoreHit gives 4 but the sides differ, the shot
    // is stored with 0 runs. The drawn number and the time are kept all the same.
    const bool same = GameEngine::IsBallBatSameSide(line, side);
    // Kept with the ball: it is shown now, and in a live match sent when the ball ends.
    ball().strike({side, stroke, same ? runs : 0, r, strokeTime});
    addAdjustDelyTime();
}

// Takes the shot back from the ball, so it may run only after strike() has stored it.
void GamePlay::addAdjustDelyTime() {
    showWarnings(GameEngine::Instance().getReactionType());
    const BallInPlay::Shot& shot = thisBall().shot();
    createBating(shot.side, shot.stroke, shot.runs, shot.randomValue);
}

void GamePlay::showWarnings(Timing timing) {
    m_warnings.show(timing);
}

// Starts the stroke on the screen. The result is already known here, but the ball does not leave
// the bat until the batsman's animation reaches contact, which the watch started below waits for.
void GamePlay::createBating(ShotSide side, Stroke stroke, int runs, int randomValue) {
    const Line line = m_ball ? m_ball->getBallSide() : Line::Straight;
    const bool same = GameEngine::IsBallBatSameSide(line, side);
    if (role() == Role::Batting && m_roomId >= 0 && m_roomId <= 2) {
        setTickAfterShot(runs, randomValue);
    }
    // The place of contact is where the ball is now; without a ball on the ground the pitch point
    // of the delivery stands in for it.
    ball().stroke(stroke, runs, same, randomValue,
                  m_ball ? m_ball->position() : thisBall().delivery().pitchPoint);
    schedule(match_timer::kBallHitWatch, 0, [this] { updateBallHitAnimation(); });
    if (m_batsman) {
        const LengthBand band = m_ball ? m_ball->getBallPitch() : LengthBand::Full;
        m_batsman->playStroke(stroke, strokeSpeed(band, runs, false));
    }
}

// Polls the batsman's animation, for the player's strokes and for the computer's, which
// playBatting_AI starts under the same timer. The watch ends before the hit is run, so one stroke
// gives one contact; it also ends if contact has been made or there is no batsman.
void GamePlay::updateBallHitAnimation() {
    if (thisBall().contact() || !m_batsman) {
        unschedule(match_timer::kBallHitWatch);
        return;
    }
    if (m_batsman->atContact()) {
        unschedule(match_timer::kBallHitWatch);
        runBallHitAnimation();
    }
}

// Reads the stroke from the ball and not from arguments, so it serves whichever side is batting.
void GamePlay::runBallHitAnimation() {
    const int runs = ball().scoreHit();
    const Stroke stroke = ball().shownStroke();
    const int randomValue = ball().randomValue();
    const bool same = ball().sameSide();
    // The ball flies off only for a result other than 0 or bowled, on the right side, that
    // startsFlight accepts. A miss therefore leaves the delivery path running, and the ball goes
    // on past the bat.
    const bool flies = runs != 0 && same && runs != kBowled && startsFlight(runs, same);
    if (flies) {
        MediaPlayer::sharedInstance().playEffect(Effect::BallHit);
        if (m_ball) {
            // The delivery path must end before the shot's flight starts, or both would move the
            // ball at once. The shadow is handled the same way.
            m_ball->stopAction(match_action::kBallPath);
            m_ball->runAction(engine::fadeIn(0.05f));
        }
        if (m_shadow) {
            m_shadow->stopAction(match_action::kShadowPath);
            m_shadow->runAction(engine::fadeIn(0.05f));
        }
        playShotFlight(stroke, runs, randomValue);
    }
    // The ball is told in both cases; with false it learns that the stroke was shown but sent it
    // nowhere.
    ball().strokeShown(flies);
}

// In a live match the batting device finds out whether the ball hits the stumps, and the bowling
// device goes by the bowled mark already set on the ball. From there both show the same stumps,
// umpire and sounds.
void GamePlay::checkBatsmanBold() {
    if (!isLiveMatch()) {
        return;
    }
    if (role() == Role::Batting) {
        if (!ball().checkStumps()) {
            return;
        }
        auto stumps = groundArmature(kStumpsTag);
        if (!stumps || !m_ball) {
            return;
        }
        const bool inBox =
            ballInStumps(GameEngine::Instance().getBigStumpPos(), stumps->size(), m_ball->position());
        // A ball struck for a result other than 0 cannot bowl the batsman, even inside the box.
        // One left alone, or struck for 0, still can.
        if (!inBox || (thisBall().scoreHit() != 0 && thisBall().struck())) {
            return;
        }
        ball().hitStumps();
    } else if (!ball().bowled()) {
        return;
    }
    if (m_ball) {
        m_ball->setVisible(false);
    }
    runArmatureAnimation(kStumpsTag, 0, 1.5f);
    // On a no-ball the stumps still fall, but the umpire signals not out and the out sign stays
    // away.
    if (ball().isNoBall()) {
        runArmatureAnimation(kUmpireTag, static_cast<int>(UmpireSignal::NotOut), 1.0f);
    } else {
        runArmatureAnimation(kUmpireTag, static_cast<int>(UmpireSignal::Out), 1.0f);
        runArmatureAnimation(kRunsSignTag, static_cast<int>(RunsSign::Out), 1.0f);
    }
    MediaPlayer::sharedInstance().playEffect(Effect::Bowled);
    MediaPlayer::sharedInstance().playEffect(Effect::CrowdOut);
}

// Not a mere question: when the answer is yes, it also plays the umpire's signal and flashes the
// wide strip, so a second call for the same ball would show them again.
bool GamePlay::decisionWideBall() {
    if (isTournament()) {
        return false;
    }
    auto batsman = groundArmature(kBatsmanTag);
    if (!batsman) {
        return false;
    }
    // The batsman already stands at a place measured from the visible origin; adding the origin again would
    // move the wide zone under the pitch on a screen narrower than the design, and call nearly every ball
    // wide.
    const float leftEdge = batsman->position().x - 0.5f * batsman->size().width;
    const engine::Vec2 point = thisBall().widePoint();
    // Both limits must hold: left of the batsman and in the lowest 34 percent of the screen. On a
    // height of 600 that is below 204.
    const bool inZone = point.x < leftEdge && point.y < 0.34f * m_visible.size.height;
    const int score = thisBall().scoreHit();
    // With the player batting, a result other than 0 rules out a wide. With the opponent batting,
    // the result counts only once his stroke has been made, and a bowled ball rules it out by
    // itself.
    const bool scored =
        role() == Role::Batting ? score != 0 : (score != 0 && thisBall().stroked()) || thisBall().bowled();
    // A no-ball is not also called wide.
    if (!inZone || scored || ball().isNoBall()) {
        return false;
    }
    runArmatureAnimation(kUmpireTag, static_cast<int>(UmpireSignal::Wide), 1.0f);
    if (m_field) {
        if (auto strip = m_field->childByTag<engine::Node>(kWideBoundaryTag)) {
            strip->setVisible(true);
            // The strip is made hidden by setBowlingBoundry and hides itself again after its five
            // blinks, ready for the next wide.
            strip->runAction(engine::sequence({engine::blink(1.5f, 5), engine::hide()}));
        }
    }
    return true;
}

// Closes the score of one ball: settles the result, sends it in a live match, records it on the
// board and then shows it. The wide, no-ball and bowled marks must be settled before the call,
// because all three are read here.
void GamePlay::updateScore() {
    BoardManager& board = BoardManager::Instance();
    if (role() == Role::Batting) {
        const bool struck = thisBall().struck();
        // A ball left alone has had no result from scoreHit, so it gets one now: bowled if the
        // stumps were hit, otherwise 0.
        if (!struck) {
            ball().setScoreHit(ball().bowled() ? kBowled : 0);
        }
        if (isLiveMatch()) {
            BattingData stroke;
            stroke.setScore(ball().scoreHit());
            if (struck) {
                const BallInPlay::Shot& shot = thisBall().shot();
                stroke.setAnimeID(static_cast<int>(shot.stroke));
                stroke.setShotSide(static_cast<int>(shot.side));
                stroke.setDiffTime(shot.seconds);
                stroke.setShotRandVal(shot.randomValue);
                // A tap has no path to replay, so empty pairs are sent rather than points left in
                // the members by a swipe.
                const bool tap = GameEngine::Instance().getPlayerControls() == BattingControl::Tap;
                stroke.setSwipeX(tap ? BattingData::SwipePair{} : m_swipeX);
                stroke.setSwipeY(tap ? BattingData::SwipePair{} : m_swipeY);
            } else {
                stroke.setAnimeID(0);
                stroke.setShotSide(static_cast<int>(ShotSide::None));
            }
            stroke.setIsWideBall(ball().isWide() ? 1.0f : 0.0f);
            m_lastBatting = stroke;
            // While the connection is lost the stroke is not sent; it stays in m_lastBatting and
            // the state marks that a stroke is still owed.
            if (m_inGameState == InGameState::Playing) {
                sendBattingData(stroke);
            } else {
                m_dataSendState = DataSendState::Stroke;
            }
        }
        const int score = ball().scoreHit();
        // This figure is for the display alone: on a no-ball a result below zero is shown as 0,
        // while 4 stays 4. The board gets the unchanged score together with the call.
        const int runs = ball().isNoBall() ? std::max(score, 0) : score;
        // The board is updated first because the totals shown next are read back from it.
        recordBall(board, Side::User, ball().call(), score);
        if (m_hud) {
            m_hud->setPlayerScore(board.getUserTotalScore(), board.getUserTotalOut(), runs, ball().isNoBall(),
                                  ball().isWide());
        }
    } else {
        // Until the opponent has made a stroke his score counts as 0, and bowled then overrides
        // whatever stands there.
        int result = thisBall().stroked() ? thisBall().scoreHit() : 0;
        if (ball().bowled()) {
            result = kBowled;
        }
        const int runs = ball().isNoBall() ? std::max(result, 0) : result;
        recordBall(board, Side::Opponent, ball().call(), result);
        if (m_hud) {
            m_hud->setOpponentScore(board.getOponTotalScore(), board.getOponTotalOut(), runs,
                                    ball().isNoBall(), ball().isWide());
        }
    }
}

void GamePlay::runReactionBeforeSwipe() {
    if (!m_reaction) {
        return;
    }
    const BatsmanStruct& batsman = striker();
    ++m_reactionStep;
    // The zones on the bar are widened by the striker's own factors, the same two that
    // registerStroke passes to scoreHit.
    m_reaction->runTick(
        GameEngine::Instance().getReactionTimeZones().widened(batsman.earlyFactor, batsman.lateFactor));
}

// Moves the tick to a height that agrees with the result, not to where it was stopped. Each zone
// is cut into six parts: with the early zone from 300 down to 240 a part is 10, so an early stroke
// for 2 runs puts the tick at 270.
void GamePlay::setTickAfterShot(int runs, int randomValue) {
    auto tick = barPiece(m_reaction, ReactionLayer::kTick);
    if (!tick) {
        return;
    }
    auto y = [&](int tag) {
        auto mark = barPiece(m_reaction, tag);
        return mark ? mark->position().y : 0.0f;
    };
    const float y47 = y(ReactionLayer::kInTimeTop);
    const float y48 = y(ReactionLayer::kEarlyTop);
    const float y49 = y(ReactionLayer::kInTimeBottom);
    const float y50 = y(ReactionLayer::kLateBottom);
    const float early = (y48 - y47) / 6;
    const float inTime = (y47 - y49) / 6;
    const float late = (y49 - y50) / 6;
    // Pairs of timing and runs not listed below, such as an early stroke for 0, leave the tick at
    // its present height.
    float height = tick->position().y;
    switch (GameEngine::Instance().getShotTime()) {
        case Timing::TooEarly: height = y48 + early; break;
        case Timing::Early:
            if (runs == 1 || runs == kCaught) {
                height = y48 - early;
            } else if (runs == 2) {
                height = y48 - 3 * early;
            } else if (runs == 3) {
                height = y48 - 5 * early;
            }
            break;
        case Timing::InTime:
            if (runs == 4) {
                // A four has two places, near the top or near the bottom of the zone, chosen by
                // whether the drawn number is even; a six sits in the middle.
                height = randomValue % 2 == 0 ? y47 - inTime : y47 - 5 * inTime;
            } else if (runs == 6) {
                height = y47 - 3 * inTime;
            }
            break;
        case Timing::Late:
            if (runs == 1 || runs == kCaught) {
                height = y49 - 5 * late;
            } else if (runs == 2) {
                height = y49 - 2 * late;
            } else if (runs == 3) {
                height = y49 - late;
            }
            break;
        case Timing::TooLate: height = y50 - 5 * early; break;
    }
    tick->stopAction(kTickAction);
    // Run under the same tag as the sweep, so that resetReactionBar can stop this move too.
    tick->runAction(engine::moveTo(0.1f, {tick->position().x, height}), kTickAction);
    runReactionActions(runs);
}

void GamePlay::runReactionActions(int runs) {
    if (m_reaction) {
        m_reaction->showResult(runs);
    }
}

void GamePlay::resetReactionBar() {
    if (m_reaction) {
        m_reaction->clearResult();
    }
    if (auto glow = barPiece(m_reaction, ReactionLayer::kGlow)) {
        glow->setOpacity(0);
    }
    if (auto tick = barPiece(m_reaction, ReactionLayer::kTick)) {
        // Stopped before it is put back, since a move still running would carry the tick away from
        // its resting place.
        tick->stopAction(kTickAction);
        tick->setPosition(m_tickStart);
    }
}

void GamePlay::showRippleEffect(engine::Vec2 point) {
    if (!m_ripple) {
        return;
    }
    // While an alert such as the waiting card is up, the touch is answered with a red ripple and
    // the word; otherwise the ripple is white and the label empty.
    const bool waiting = m_alertState != AlertState::None;
    m_ripple->setColor(waiting ? engine::Color{255, 0, 0} : engine::kWhite);
    m_rippleLabel->setText(waiting ? "wait" : "");
    spreadRipple(*m_ripple, point, 250);
    spreadRipple(*m_rippleLabel, point, 255);
}
