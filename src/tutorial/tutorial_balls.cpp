// The balls of the tutorial: the computer's deliveries with the guided balls, the player's strokes with
// their fixed results on guided balls, the player's deliveries with the marker and launch lessons, the
// computer's strokes, and the end of each ball.
#include "tutorial/tutorial_scene.h"

#include "core/bridges/analytics.h"
#include "core/constants/analytics_events.h"
#include "core/constants/asset_names.h"
#include "core/media_player.h"
#include "core/util/random.h"
#include "engine/director.h"
#include "match/layers/control_pins.h"
#include "match/layers/field_layer.h"
#include "match/layers/game_hud_layer.h"
#include "match/layers/reaction_layer.h"
#include "match/play/ball.h"
#include "match/play/ball_flight.h"
#include "match/play/batting_input.h"
#include "match/play/ground_pieces.h"
#include "match/play/strokes.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "match/rules/shot_flights.h"
#include "match/rules/swip_manger.h"
#include "match/scene/timers.h"
#include "tutorial/tutorial_singleton.h"
#include "tutorial/tutorial_timers.h"

namespace {

constexpr float kComputerRelease = 1.66f;
constexpr float kPlayerRelease = 1.62f;
// Added to the air time and counted from the start of the run-up, not from the pitch; see
// addRandomWaitBatsmanAI.
constexpr float kStrokeAfterPitch = 1.6f;
constexpr float kComputerBatsmanWait = 2;
constexpr float kNextDeliveryWait = 1.5f;
constexpr float kBowlerWait = 3;
constexpr int kTickAction = ReactionLayer::kTickAction;
constexpr int kWicketsAllOut = 10;

// Gives null when the bar, its panel or the tagged piece is missing, so callers test the result
// instead of the bar.
engine::NodePtr barPiece(const std::shared_ptr<ReactionLayer>& bar, int tag) {
    if (!bar || !bar->panel()) {
        return nullptr;
    }
    return bar->panel()->childByTag<engine::Node>(tag);
}

// The low end is included and the high end is not: 550 and 660 give 550 to 659. An empty or
// reversed range gives low, which also keeps the modulo away from zero.
int randomBetween(int low, int high) {
    return high > low ? low + static_cast<int>(rng::next() % (high - low)) : low;
}

} // namespace

// The ball lives in GameEngine and is fetched anew on each call, so the scene keeps no copy that
// could fall out of step with the rules.
BallInPlay& TutorialScene::thisBall() {
    return GameEngine::Instance().thisBall();
}

int TutorialScene::getScoreHit() const {
    return GameEngine::Instance().thisBall().scoreHit();
}

// Sets the role first, then fits the screen to it: the bowling widgets show only while the player
// bowls and the reaction bar only while he bats. The HUD and the bar may be absent and are then
// skipped.
void TutorialScene::changePlayMode(Role mode) {
    GameEngine::Instance().SetCurrentRole(mode);
    GameEngine::Instance().SetPlayMode(0);
    const bool bowling = mode == Role::Bowling;
    for (const char* name : {widget_name::kPowerBarBoundary, widget_name::kPowerBarFiller,
                             widget_name::kServeButton, widget_name::kSwitchButton, widget_name::kMarker}) {
        if (auto widget = m_controls->findOrNull(name)) {
            widget->setVisible(bowling);
        }
    }
    if (!bowling) {
        m_bowlingControls.rest();
    }
    if (m_hud) {
        m_hud->setPlayerRoleImg(bowling ? 1 : 0);
        m_hud->setOpponentRoleImg(bowling ? 0 : 1);
    }
    if (m_reaction) {
        m_reaction->setVisible(!bowling);
    }
}

void TutorialScene::playBowllerAI() {
    rng::seedWithTime();
    // One draw from 0 to 99 serves twice: it picks the line of an unguided ball below, and r + 1,
    // from 1 to 100, goes into initBall.
    const int r = static_cast<int>(rng::next() % 100);
    // A guided ball takes its stroke only once it waits at its pitch with the hint running.
    m_swipe.setScreen(m_visible, leftHanded());
    if (isGuided()) {
        m_swipe.close();
    } else {
        m_swipe.open();
    }
    // The light trail is tied to the swipe being open, so it does not follow the finger while a
    // guided ball is still on its way.
    m_trailFollows = m_swipe.isOpen();
    // The scoreboard counts the ball when it ends, as in a match; the part counts it now, as it is bowled.
    thisBall().bowl(Side::User, BoardManager::Instance());
    ++m_received;
    playGroundArmature(m_field.get(), ground_tag::kBowler, 0, 1);

    if (isGuided()) {
        m_pitchPoint = guidePitch(m_state);
    } else {
        const float w = m_visible.size.width;
        const float h = m_visible.size.height;
        const int ox = static_cast<int>(m_visible.origin.x);
        float lowX = 0.55f, highX = 0.66f;
        // Of the 100 draws, the 10 multiples of ten take the leftmost band, 10 further multiples
        // of eight the middle one, and the other 80 the default. So 40 lands in the first band, 16
        // in the second and 7 in the default, which is x from 550 to 659 on a screen 1000 wide
        // with origin 0.
        if (r % 10 == 0) {
            lowX = 0.37f, highX = 0.46f;
        } else if (r % 8 == 0) {
            lowX = 0.46f, highX = 0.55f;
        }
        const int x = randomBetween(static_cast<int>(lowX * w) + ox, static_cast<int>(highX * w) + ox);
        // The floor of 1 keeps the modulo from dividing by zero on a tiny height. A height of 500
        // gives a span of 80, so y runs from 90 to 169.
        const int span = std::max(1, static_cast<int>(0.16f * h));
        const float y = 0.18f * h + static_cast<float>(rng::next() % span);
        m_pitchPoint = {static_cast<float>(x), y};
    }
    showPitchMarker(*m_pitchMarker, m_pitchPoint);
    resetReactionBar();

    GameEngine& rules = GameEngine::Instance();
    // initBall comes before the rules are told anything, because the pace and pitch passed on
    // below are read back from the ball. The air time set here is what manageBallingTime later
    // reads.
    m_ball->initBall(r + 1, m_pitchPoint);
    rules.SetBallAirTimeBeforeTip(m_ballStart, m_pitchPoint, m_ball->getBallPace(),
                                  rules.bowler(Side::Opponent, 0).speed);
    rules.SetBallPitchPos(m_ball->getBallPitch());
    rules.setBALL_PACE(m_ball->getBallPace());
    startDelivery(kComputerRelease, true);
}

void TutorialScene::resetReactionBar() {
    if (m_reaction) {
        m_reaction->clearResult();
    }
    if (auto tick = barPiece(m_reaction, ReactionLayer::kTick)) {
        // The tick may still be blinking or moving from the last result. Stopping it first keeps
        // an old action from undoing the position and opacity set here.
        tick->stopAllActions();
        tick->setVisible(true);
        tick->setOpacity(255);
        tick->setPosition(m_tickStart);
    }
}

// Shared by both bowlers: it gathers the start points and the callbacks, then launchDelivery sets
// the ball going. The bounce leads to tipSound, the stumps to checkBatsmanBold and the end of the
// path to endBollingSession, so a ball that is never struck still finishes by itself.
void TutorialScene::startDelivery(float runUpSeconds, bool toPlayer) {
    DeliveryStart start;
    start.ballAt = m_ballStart - engine::Vec2{0, 0.5f * m_ball->size().height};
    // A shadow lies on the ground: under the hand, at the bowler's feet, not up in the stands where the hand
    // is.
    start.shadowAt = m_ballStart;
    if (auto bowler = m_field->childByTag<engine::Node>(ground_tag::kBowler)) {
        start.shadowAt.y = bowler->position().y;
    }
    start.shadowScale = toPlayer ? 0.2f : 0.7f;
    start.visibleHeight = m_visible.size.height;
    start.windowHeight = engine::director::windowSize().height;
    start.events.bounce = [this] { tipSound(); };
    start.events.stumps = [this] { checkBatsmanBold(); };
    start.events.end = [this] { endBollingSession(); };
    start.runUp.seconds = runUpSeconds;
    // Only a ball bowled to the player needs the release event, which starts his reaction clock.
    // The computer's stroke is timed by addRandomWaitBatsmanAI instead.
    if (toPlayer) {
        start.runUp.release = [this] { manageBallingTime(); };
    }
    // Back among the figures, after a guided ball that waited in front of the batsman.
    m_ball->setZOrder(ground_depth::kBall);
    // The practice ball is drawn a little bigger than the match's as it comes on.
    start.scales = PathScales{0.5f, 0.8f, 1.4f};
    launchDelivery(*m_ball, *m_shadow,
                   GameEngine::Instance().bowler(toPlayer ? Side::Opponent : Side::User, 0), start);
}

// Bowls the player out only if he has played no stroke by the time the ball reaches the stumps.
// The computer batsman cannot be bowled this way, as his wickets come from the draw in
// playBatting_AI.
void TutorialScene::checkBatsmanBold() {
    if (thisBall().stroked() || role() != Role::Batting) {
        return;
    }
    auto stumps = m_field->childByTag<engine::Armature>(ground_tag::kStumps);
    if (!stumps) {
        return;
    }
    if (ballInStumps(GameEngine::Instance().getBigStumpPos(), stumps->size(), m_ball->position())) {
        thisBall().hitStumps();
        // The ball is hidden but its path is not stopped, because the end of that path still has
        // to call endBollingSession.
        m_ball->setVisible(false);
        playGroundArmature(m_field.get(), ground_tag::kStumps, 0, 1.5f);
        playGroundArmature(m_field.get(), ground_tag::kUmpire, static_cast<int>(UmpireSignal::Out), 1);
        playGroundArmature(m_field.get(), ground_tag::kRunsSign, static_cast<int>(RunsSign::Out), 1);
        MediaPlayer::sharedInstance().playEffect(Effect::Bowled);
    }
}

void TutorialScene::tipSound() {
    MediaPlayer::sharedInstance().playEffect(Effect::BallPitch);
    m_pitchMarker->setVisible(false);
    // Called at the bounce in both roles, since startDelivery sets the same event for each bowler.
    showTutorialBatting();
}

// Runs as the ball leaves the computer bowler's hand. The clock started here adds a fixed step per
// update; tapRegister stops it and reads it as the moment of the stroke, and endBollingSession
// stops it for a ball left alone.
void TutorialScene::manageBallingTime() {
    thisBall().released();
    schedule(tutorial_timer::kBatBallClock, 0, [] { thisBall().clockTick(engine::kUpdateSeconds); });
    const float toPitch = GameEngine::Instance().GetAirTimeTip();
    // Shrinking and blinking both last the whole air time, so the marker is almost gone when the
    // ball lands and tipSound hides it.
    m_pitchMarker->runAction(engine::spawn({engine::scaleTo(toPitch, 0.1f), engine::blink(toPitch, 2)}));
    // Relies on the order of TuteState: Ball1 to Ball3 are below Timing and get no running tick,
    // while Timing, Marker, Launch and None all do. For guided balls showTimingResult moves the
    // tick instead.
    if (m_state >= TuteState::Timing && m_reaction) {
        GameEngine& rules = GameEngine::Instance();
        const BatsmanStruct& batsman = rules.batsman(Side::User, 0);
        m_reaction->runTick(rules.getReactionTimeZones().widened(batsman.earlyFactor, batsman.lateFactor));
    }
}

// A touch is claimed only when it can do something: while the bowling controls are armed, or while
// the swipe is open. The role decides which of the two is asked.
bool TutorialScene::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 point = touch.location;
    if (role() == Role::Bowling) {
        if (!m_bowlingControls.isArmed()) {
            return false;
        }
        m_bowlingControls.beginDrag(point);
        if (m_state == TuteState::Marker) {
            m_hand->stopAllActions();
            m_hand->setVisible(false);
            if (auto marker = m_controls->findOrNull(widget_name::kMarker)) {
                marker->stopAllActions();
            }
        }
        // Touching the marker sets its dial back to zero and stops it, so the time cannot run out
        // during a drag. Letting go starts it again, except while the launch lesson takes over.
        m_markerKnob.reset();
        m_bowlingControls.showMarkerKnob(0);
        unschedule(tutorial_timer::kMarkerDial);
        m_draggingMarker = true;
        return true;
    }
    if (!m_swipe.isOpen()) {
        return false;
    }
    if (m_trailFollows && m_lightTrail) {
        m_lightTrail->reset();
        m_lightTrail->setPosition(m_field->toNodeSpace(point));
    }
    m_swipe.began(point);
    m_touchStarted = true;
    // A tap plays its stroke as the finger comes down, not when it lifts. For a guided ball with a
    // side of its own, such as Off for Ball1, the tap's place does not matter; Ball2 has none and
    // goes through tapSide.
    if (m_control == TutorialControl::Tap) {
        // A guided ball may play to its own side wherever the tap falls; otherwise the ball decides.
        const GuidedBall* guided = guidedBall(m_state);
        ShotSide side = guided != nullptr ? guided->tapPlays : ShotSide::None;
        if (side == ShotSide::None) {
            side = tapSide(m_ball->getBallTipPos(), m_visible.size.width, m_visible.origin.x);
            showRippleEffect(point);
        }
        rng::seedWithTime();
        const int v = static_cast<int>(rng::next() % 100) + 1;
        // Comes before hideTute, so that m_state still names the guided ball when tapRegister
        // looks it up.
        tapRegister(tapStroke(side, m_ball->getBallSide(), m_ball->getBallPitch(), v), side);
        hideTute();
    }
    return true;
}

void TutorialScene::showRippleEffect(engine::Vec2 point) {
    if (m_ripple) {
        spreadRipple(*m_ripple, point, 250);
    }
}

void TutorialScene::onTouchMoved(const engine::Touch& touch) {
    const engine::Vec2 point = touch.location;
    if (role() == Role::Bowling) {
        if (!m_draggingMarker) {
            return;
        }
        // An empty result leaves m_pitchPoint at its last value, and that is the point servBall
        // bowls to.
        if (auto pitch = m_bowlingControls.drag(point, markerArea(), m_visible)) {
            m_pitchPoint = *pitch;
        }
        return;
    }
    // The trail stays with the finger until it lifts, also after the swipe has been taken.
    if (m_control == TutorialControl::Swipe && m_touchStarted && m_trailFollows && m_lightTrail) {
        m_lightTrail->setPosition(m_field->toNodeSpace(point));
    }
    if (m_control == TutorialControl::Tap) {
        return;
    }
    // Gives a value only once the movement amounts to a swipe; until then each move simply
    // returns.
    const std::optional<Swipe> swipe = m_swipe.moved(point);
    if (!swipe) {
        return;
    }
    const float angle = SwipManger::getAngle(swipe->start, swipe->end);
    const ShotSide side = SwipManger::getShotSide(angle);
    const GuidedBall* guided = guidedBall(m_state);
    // A guided ball swiped the wrong way keeps waiting, and the hint keeps running.
    if (guided != nullptr && !guided->takesSwipeTo(side)) {
        return;
    }
    swipeRegister(angle, side);
    if (guided != nullptr) {
        hideTute();
    }
}

void TutorialScene::onTouchEnded(const engine::Touch& /*touch*/) {
    if (role() == Role::Bowling) {
        if (!m_draggingMarker) {
            return;
        }
        m_draggingMarker = false;
        // In the lesson, letting go of the marker leads on to the launch hint and returns early:
        // the marker dial does not restart and the touch does not count towards a double tap. Once
        // m_bowlingGuides is 3, a release takes the ordinary way below.
        if ((m_state == TuteState::Marker || m_state == TuteState::Launch) && m_bowlingGuides <= 2) {
            hideTute();
            m_state = TuteState::Launch;
            showTutorialBowling();
            return;
        }
        schedule(tutorial_timer::kMarkerDial, 0, [this] { updateMarkerTimer(engine::kUpdateSeconds); });
        // A double tap launches as in the match: exactly two touches within the window, read when it ends.
        if (m_tapCount++ == 0) {
            scheduleOnce(tutorial_timer::kDoubleTap, kDoubleTapSeconds, [this] { tapHandler(); });
        }
        return;
    }
    m_touchStarted = false;
    // If the swipe is still open, no stroke has been taken and the trail stays ready for the next
    // touch.
    if (!m_swipe.isOpen()) {
        m_trailFollows = false;
    }
}

void TutorialScene::tapHandler() {
    const int taps = m_tapCount;
    // Cleared before serving, so the next release opens a new window. Three touches give 3 and
    // launch nothing; if the ball has already gone, servBall returns by itself.
    m_tapCount = 0;
    if (taps == 2) {
        servBall();
    }
}

// Turns the swipe's angle and the ball's length into a stroke, then joins the route that taps use,
// so timing, runs and guided balls are handled in one place.
void TutorialScene::swipeRegister(float angle, ShotSide side) {
    tapRegister(SwipManger::getBatsmanAnimeId(angle, m_ball->getBallPitch()), side);
}

void TutorialScene::tapRegister(Stroke stroke, ShotSide side) {
    if (auto tick = barPiece(m_reaction, ReactionLayer::kTick)) {
        // Freezes the tick where the player hit, which is the timing the bar then shows.
        tick->stopAction(kTickAction);
    }
    // Closing the swipe allows one stroke per ball, as onTouchBegan refuses touches from now on.
    m_swipe.close();
    unschedule(tutorial_timer::kBatBallClock);
    rng::seedWithTime();
    const int r = static_cast<int>(rng::next() % 100);
    BallInPlay& ball = thisBall();
    GameEngine& rules = GameEngine::Instance();
    const float seconds = ball.sinceRelease();
    // The rules get the time and pace of this stroke before they are asked for the runs and the
    // timing zone.
    rules.SetBatsManHitTime(seconds);
    rules.setBALL_PACE(m_ball->getBallPace());
    const BatsmanStruct& batsman = rules.batsman(Side::User, 0);
    int runs = rules.scoreHit(r, batsman.earlyFactor, batsman.lateFactor, batsman.skill);

    // A guided ball always teaches the same stroke, whatever the timing.
    Timing zone = rules.getReactionType();
    // Replaces the computed runs, stroke and zone with the planned ones. A tap on Ball2 is thus a
    // straight drive for 2 shown as early, even if the time was perfect. The early or late warning
    // is shown only for unguided balls.
    if (const GuidedBall* guided = guidedBall(m_state)) {
        runs = guided->runs;
        stroke = guided->stroke;
        zone = guided->timing;
    } else {
        m_warnings.show(zone);
    }
    ball.strike({side, stroke, runs, r, seconds});
    // The practice credits a stroke to either side of the ball; a late one after the stumps stays a wicket.
    runs = ball.stroke(stroke, runs, true, r, m_ball->position());
    // The runs used from here on are those that ball.stroke returned, which can differ from the
    // ones computed above, as when the stumps were hit first.
    showTimingResult(runs, zone);
    // The ball comes on until the bat meets it; a guided ball already waits at its pitch point.
    strokeAgainstBall(stroke, strokeSpeed(m_ball->getBallPitch(), runs, false));
}

// For an unguided ball the tick has stopped at the real moment, so only the result is shown. For a
// guided ball it is moved into the planned zone first.
void TutorialScene::showTimingResult(int runs, Timing zone) {
    auto tick = barPiece(m_reaction, ReactionLayer::kTick);
    if (!tick) {
        return;
    }
    if (!isGuided()) {
        m_reaction->showResult(runs);
        return;
    }
    // Early lies between the tops of the early and in-time zones; anything else is treated as in
    // time, which covers the timings the guided balls use. Tops at 80 and 60 put the tick at 70.
    // If a piece is missing, it keeps its own height.
    const int zoneTag = zone == Timing::Early ? ReactionLayer::kEarlyTop : ReactionLayer::kInTimeTop;
    const int nextTag = zone == Timing::Early ? ReactionLayer::kInTimeTop : ReactionLayer::kInTimeBottom;
    auto top = barPiece(m_reaction, zoneTag);
    auto bottom = barPiece(m_reaction, nextTag);
    const float height =
        top && bottom ? 0.5f * (top->position().y + bottom->position().y) : tick->position().y;
    tick->stopAllActions();
    // The result appears after about 1.1 seconds: 0.1 for the fade, then 1.0 for the blink, which
    // outlasts the 0.6 of the move. The tick must be shown again because a blink can leave it
    // hidden.
    tick->runAction(
        engine::sequence(
            {engine::fadeIn(0.1f),
             engine::spawn({engine::blink(1.0f, 4), engine::moveTo(0.6f, {tick->position().x, height})}),
             engine::show(), engine::call([this, runs] { m_reaction->showResult(runs); })}),
        kTickAction);
}

void TutorialScene::strokeAgainstBall(Stroke stroke, float speed) {
    if (m_batsman) {
        m_batsman->playStroke(stroke, speed);
    }
    // Looks on every update whether the bat has reached its contact frame, and unschedules itself
    // first so that the hit runs once. Without a batsman it counts as contact at once. If the ball
    // ends earlier, endBollingSession removes the watch.
    schedule(tutorial_timer::kBallHitWatch, 0, [this] {
        if (!m_batsman || m_batsman->atContact()) {
            unschedule(tutorial_timer::kBallHitWatch);
            runBallHitAnimation();
        }
    });
}

// Works only from what the ball has recorded, so it serves the player's strokes and the computer's
// alike. The signals come first and are given for a miss too.
void TutorialScene::runBallHitAnimation() {
    manageRaeactions();
    BallInPlay& ball = thisBall();
    const int runs = ball.scoreHit();
    const Stroke stroke = ball.shownStroke();
    const int randomValue = ball.randomValue();
    // Neither 0 nor kBowled sends the ball off the bat; every other result, a catch among them,
    // gets a flight.
    const bool flies = runs != 0 && runs != kBowled;
    ball.strokeShown(flies);
    if (!flies) {
        // A miss: the ball keeps its delivery path, and its end ends the ball.
        return;
    }
    MediaPlayer::sharedInstance().playEffect(Effect::BallHit);
    // Struck: the delivery path ends here, so that only the flight ends the ball.
    m_ball->stopAction(match_action::kBallPath);
    m_shadow->stopAction(match_action::kShadowPath);
    const std::optional<ShotFlight> flight =
        planShotFlight(stroke, runs, randomValue, flightGround(m_visible, *m_ball, m_field.get()));
    // The delivery path has just been stopped, so with no flight nothing else would end this ball.
    if (!flight) {
        endBollingSession();
        return;
    }
    // A catch: the fielder goes for the ball, and the catch is signalled once it is in his hands.
    scheduleCatch(*this, m_field, *flight, {tutorial_timer::kFielder, tutorial_timer::kCatchEffects},
                  [this] { signalCatch(m_field.get(), false); });
    m_shadow->setVisible(false);
    m_ball->stopAllActions();
    m_ball->setOpacity(255);
    // The flight takes over the tag of the delivery path, and its last step is the one that ends a
    // struck ball.
    m_ball->runAction(shotFlightPath(*flight, m_ball->position(), [this] { endBollingSession(); }),
                      match_action::kBallPath);
}

void TutorialScene::manageRaeactions() {
    signalRuns(m_field.get(), thisBall().scoreHit(), thisBall().randomValue());
}

void TutorialScene::startBollingSession() {
    // Takes the pitch point from the reset marker, so a ball launched without any drag still has a
    // place to land.
    m_pitchPoint = m_bowlingControls.resetMarker(m_visible, leftHanded());
    m_bowlingControls.arm();
    m_ball->resetBall();
    m_ball->setVisible(false);
    m_timerKnob.reset();
    m_markerKnob.reset();
    m_bowlingControls.showTimerKnob(0);
    m_bowlingControls.showMarkerKnob(0);
    // The practice's bar climbs and falls a step a frame, whoever bowls.
    m_powerBar.loadSteady();
    m_powerBar.setPercent(0);
    schedule(tutorial_timer::kPowerBar, 0, [this] { updatePowerBar(engine::kUpdateSeconds); });
    // The launch dial bowls the ball when it runs out, even if the player touches nothing.
    schedule(tutorial_timer::kLaunchDial, 0, [this] { updateTimerBar(engine::kUpdateSeconds); });
    if (TutorialSingleton::Instance().getIsFirstLaunch()) {
        // The count goes 0 to 1 and 1 to 2 on the first two balls, which show the marker lesson,
        // and 2 to 3 on the third, which ends the guidance. The state is set before
        // showTutorialBowling is called, as onTouchEnded does for Launch.
        if (m_bowlingGuides <= 1) {
            m_state = TuteState::Marker;
            showTutorialBowling();
            ++m_bowlingGuides;
        } else if (m_bowlingGuides == 2) {
            m_bowlingGuides = 3;
        }
    }
}

void TutorialScene::updatePowerBar(float /*seconds*/) {
    m_powerBar.step();
    m_bowlingControls.showPower(m_powerBar.percent());
}

void TutorialScene::updateTimerBar(float seconds) {
    if (m_bowlingControls.advanceTimerKnob(m_timerKnob, seconds)) {
        servBall();
    }
}

void TutorialScene::updateMarkerTimer(float seconds) {
    if (m_bowlingControls.advanceMarkerKnob(m_markerKnob, seconds)) {
        servBall();
    }
}

void TutorialScene::onControllClicked(int tag) {
    switch (tag) {
        case control_button::kServe:
            MediaPlayer::sharedInstance().playEffect(Effect::ButtonPower);
            servBall();
            if (m_state == TuteState::Launch) {
                hideTute();
                // On the first guided ball the count is 1 and the state stays at Launch until the
                // next session sets Marker. On the second it is 2, and the guidance ends with this
                // launch.
                if (m_bowlingGuides >= 2) {
                    m_state = TuteState::None;
                }
            }
            break;
        case control_button::kPause: MediaPlayer::sharedInstance().playEffect(Effect::Button); break;
        case control_button::kSwitch:
            // Flips between 0 and 1. changeBowlerPos must follow, because it also moves the point
            // the ball is bowled from.
            m_bowlerSide = 1 - m_bowlerSide;
            m_bowlingControls.lightSwitch(m_bowlerSide == 1);
            changeBowlerPos(m_bowlerSide);
            break;
        default: break;
    }
}

void TutorialScene::servBall() {
    // The button, the double tap and both dials all end here, possibly close together. The first
    // one finds the controls armed and locks them; later ones return, so a ball is bowled and
    // counted once.
    if (!m_bowlingControls.isArmed()) {
        return;
    }
    m_bowlingControls.lock();
    for (const char* key :
         {tutorial_timer::kPowerBar, tutorial_timer::kLaunchDial, tutorial_timer::kMarkerDial}) {
        unschedule(key);
    }
    thisBall().bowl(Side::Opponent, BoardManager::Instance());
    ++m_delivered;
    GameEngine& rules = GameEngine::Instance();
    // The power bar has been stopped above, so its percentage is final. It takes the place of the
    // computer's random draw as the ball's first argument.
    m_ball->initBall(m_powerBar.percent(), m_pitchPoint);
    m_ball->setVisible(false);
    rules.SetBallPitchPos(m_ball->getBallPitch());
    rules.SetBallAirTimeBeforeTip(m_ballStart, m_pitchPoint, m_ball->getBallPace(),
                                  rules.bowler(Side::User, 0).speed);
    scheduleOnce(tutorial_timer::kComputerBatsman, kComputerBatsmanWait,
                 [this] { addRandomWaitBatsmanAI(); });
}

void TutorialScene::changeBowlerPos(int side) {
    auto armature = m_field->childByTag<engine::Armature>(ground_tag::kBowler);
    BowlerStance stance{m_visible.size.width, m_visible.size.height, m_visible.origin,
                        armature ? armature->size() : engine::Size{}};
    const RunUp runUp =
        planRunUp(BowlerType::Medium, side == 1 ? BowlerSide::Around : BowlerSide::Over, stance);
    if (m_bowler) {
        m_bowler->standAt(runUp);
    }
    // Measured after the bowler has been moved, at 0.7 of his height above his position: 100 with
    // a height of 200 gives 240. Without an armature the old start point stays.
    if (armature) {
        m_ballStart = armature->position() + engine::Vec2{0, 0.7f * armature->size().height};
    }
}

void TutorialScene::addRandomWaitBatsmanAI() {
    playGroundArmature(m_field.get(), ground_tag::kBowler, 0, 1);
    startDelivery(kPlayerRelease, false);
    // The wait begins together with the run-up. With an air time of 0.8 the stroke starts at 2.4
    // seconds, while a ball released at 1.62 lands at 2.42, so the batsman begins to swing just
    // about as it pitches.
    scheduleOnce(tutorial_timer::kComputerStroke, GameEngine::Instance().GetAirTimeTip() + kStrokeAfterPitch,
                 [this] { playBatting_AI(); });
}

void TutorialScene::playBatting_AI() {
    rng::seedWithTime();
    const int d = static_cast<int>(rng::next() % 100) + 1;
    // A draw from 1 to 100 is looked up in the practice plan: 35 gives two runs, while 80 gives
    // none, and runBallHitAnimation then lets the ball go by. The same draw also helps to choose
    // the stroke.
    const int runs = AIEngine::resultOf(kPracticeBatting, d);
    const StrokeChoice choice = computerStroke(m_ball->getBallSide(), m_ball->getBallPitch(), d);
    thisBall().stroke(choice.stroke, runs, true, d, m_ball->position());
    // Played as the player's own strokes are, whatever the length: the practice bowler is no threat.
    strokeAgainstBall(choice.stroke, strokeSpeed(m_ball->getBallPitch(), runs, false));
}

// Books the ball before reading the totals, so the HUD shows them with this ball included. It goes
// by the current role and so must run before endBollingSession switches it.
void TutorialScene::updateScore() {
    BoardManager& board = BoardManager::Instance();
    const int runs = thisBall().scoreHit();
    if (role() == Role::Batting) {
        board.setUsrScoreCurBall(runs, false);
        if (m_hud) {
            m_hud->setPlayerScore(board.getUserTotalScore(), board.getUserTotalOut(), runs, false, false);
        }
    } else {
        board.setOponScoreCurBall(runs, false);
        if (m_hud) {
            m_hud->setOpponentScore(board.getOponTotalScore(), board.getOponTotalOut(), runs, false, false);
        }
    }
}

void TutorialScene::updateBall(const BallInPlay::Ended& ended) {
    if (!m_hud) {
        return;
    }
    const int balls = ended.ballsFaced;
    if (role() == Role::Batting) {
        // With six balls to the over, 8 balls faced show as 1 over and 2 balls. While the player
        // bats, the opponent's overs are held at zero.
        m_hud->setPLayerOver(balls / kBallsPerOver, balls % kBallsPerOver, true);
        m_hud->setOpponentOver(0, 0, true);
    } else {
        m_hud->setOpponentOver(balls / kBallsPerOver, balls % kBallsPerOver, true);
    }
}

void TutorialScene::endBollingSession() {
    unschedule(tutorial_timer::kBallHitWatch);
    m_swipe.close();
    m_trailFollows = false;
    m_pitchMarker->setVisible(false);
    // Kept because the role may be switched below, while the choice of popup and of the next step
    // must follow the part this ball belonged to.
    const Role current = role();
    // Every practice ball counts; a ball that has ended already is not scored again.
    const BallInPlay::Ended ended = thisBall().end(false, BoardManager::Instance());
    if (!m_finished && ended.ended) {
        updateBall(ended);
        updateScore();
        const BoardManager& board = BoardManager::Instance();
        const bool allOut =
            board.getUserTotalOut() >= kWicketsAllOut || board.getOponTotalOut() >= kWicketsAllOut;
        // Either count reaching its own limit ends a part, and so does a side losing ten wickets.
        // m_singlePart lets this change of part happen once; the end of the second part is found
        // through m_totalLimit.
        const bool partOver = m_received == m_receivedLimit || m_delivered == m_deliveredLimit || allOut;
        if (partOver && !m_singlePart) {
            if (allOut) {
                // Takes the balls a side did not use out of the total: with a total of 40 and all
                // out after 12 balls, 8 are dropped and 32 remain. Once half the total has been
                // bowled nothing changes.
                const int lower = m_totalLimit / 2 - (m_delivered + m_received);
                if (lower > 0) {
                    m_totalLimit -= lower;
                }
            }
            m_singlePart = true;
            if (current == Role::Bowling) {
                GameEngine::Instance().SetCurrentRole(Role::Batting);
            } else {
                GameEngine::Instance().SetCurrentRole(Role::Bowling);
                if (m_reaction) {
                    m_reaction->setVisible(false);
                }
            }
            // The figures are rebuilt after the role has been switched, and changeBowlerPos comes
            // after that because it reads the bowler's armature to place the start of the ball.
            addArmatures(true);
            changeBowlerPos(m_bowlerSide);
            showTutorialPopup(current == Role::Bowling ? TutePopup::BowlingDone : TutePopup::BattingDone);
        } else if (m_delivered + m_received < m_totalLimit) {
            if (current == Role::Bowling) {
                scheduleOnce(tutorial_timer::kNextDelivery, kNextDeliveryWait,
                             [this] { startBollingSession(); });
            } else {
                rng::seedWithTime();
                const GuidedBall* guided = guidedBall(m_state);
                // After Ball1 and Ball2 the message takes the place of the timer, so no next ball
                // is scheduled here. Ball3 has no feedback, and like an unguided ball it is
                // followed by the next one after 3 seconds.
                if (guided != nullptr && guided->feedback) {
                    showTutorialMessage(*guided->feedback);
                } else {
                    scheduleOnce(tutorial_timer::kComputerBowler, kBowlerWait, [this] { playBowllerAI(); });
                }
            }
        }
        unschedule(tutorial_timer::kBatBallClock);
    }
    if (m_batsman) {
        // Strokes are played at a speed of their own, so the batsman is put back to normal for
        // what follows.
        m_batsman->armature().setSpeed(1);
    }
    // Worked out after any cut to m_totalLimit above. Once true, later calls no longer score or
    // schedule a ball.
    m_finished = m_delivered + m_received >= m_totalLimit;
    if (m_finished) {
        // The popup follows the part that just ended, whatever role the rebuild has switched to.
        const bool bowlingDone = current == Role::Bowling;
        scheduleOnce(tutorial_timer::kEndPopup, 1.5f, [this, bowlingDone] {
            showTutorialPopup(bowlingDone ? TutePopup::BowlingDone : TutePopup::BattingDone);
        });
        if (TutorialSingleton::Instance().getIsFirstLaunch() && m_totalLimit == 5) {
            AnalyticX::logEvent(analytics::kTutorialFinished);
        }
    }
    // Comes last, since updateScore still reads the runs of this ball.
    thisBall().clearStroke();
}
