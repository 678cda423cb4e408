// What the player sees of a ball: the ground and its players, the delivery path, the umpire's signals, the
// shot flights and catches, the stands and the milestones.
#include "match/scene/game_play.h"

#include "core/constants/asset_names.h"
#include "core/media_player.h"
#include "core/resource_manager.h"
#include "core/util/random.h"
#include "engine/texture.h"
#include "match/layers/field_layer.h"
#include "match/layers/game_hud_layer.h"
#include "match/layers/in_game_popup.h"
#include "match/layers/reaction_layer.h"
#include "match/play/ball.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "match/scene/timers.h"

#include <random>
#include <tuple>

namespace {

constexpr char kNoBallFile[] = "animation/no_ball_anim/no_ball_anim.ExportJson";
constexpr int kNoBallLoops = 4;
// Counted in timer ticks: 22 ticks of 0.1 s keep the flashes going for about 2.2 s, and 8 boards
// at 0.3 s last about 2.4 s.
constexpr int kCameraFlashes = 22;
constexpr int kScoreBoards = 8;
constexpr float kFlashSeconds = 0.1f;
constexpr float kBoardSeconds = 0.3f;
// The two trails are found again by these tags, both to move and stop them and to clear them
// before the next six, so no other child of the field may use the same numbers.
constexpr int kFireTrailYellow = 58;
constexpr int kFireTrailRed = 59;

// Decoration draws come from a generator of their own, so that the stands never change a match.
std::minstd_rand& decorations() {
    // The fixed seed gives the same sequence of draws in every run, and the one generator is
    // shared by all the decoration in this process.
    static std::minstd_rand generator(20261229);
    return generator;
}

// Gives 0 to bound - 1. A bound of zero or less gives 0 without a draw, which also keeps the
// remainder from dividing by zero.
int decorationBelow(int bound) {
    return bound > 0 ? static_cast<int>(decorations()() % static_cast<unsigned>(bound)) : 0;
}

// One of the stadium's windows, drawn at random; null when the stadium has none to light.
engine::WidgetPtr anyStadiumWindow(const FieldLayer* field) {
    const std::vector<engine::WidgetPtr> windows =
        field ? field->getStadiumWindow() : std::vector<engine::WidgetPtr>{};
    if (windows.empty()) {
        return nullptr;
    }
    return windows[static_cast<std::size_t>(decorationBelow(static_cast<int>(windows.size())))];
}

// The burst takes itself off its parent when it is spent, so a caller only has to add it and need
// not keep the pointer.
std::shared_ptr<engine::Particles> starBurst(engine::Vec2 at) {
    engine::ParticleSettings stars;
    stars.image = "particles/stars.png";
    stars.count = 40;
    stars.life = 0.8f;
    stars.lifeSpread = 0.3f;
    stars.speed = 260;
    stars.speedSpread = 80;
    stars.startSize = 28;
    stars.endSize = 6;
    stars.gravity = {0, -200};
    stars.additive = true;
    auto burst = std::make_shared<engine::Particles>(stars);
    burst->setPosition(at);
    burst->setRemovesItself(true);
    return burst;
}

// Burns until someone calls stop, since its duration has no end. The end colour is the start
// colour with alpha 0, so sparks fade out without changing hue.
std::shared_ptr<engine::Particles> fireTrail(engine::Color colour) {
    engine::ParticleSettings fire;
    fire.image = "particles/01.png";
    fire.count = 80;
    fire.duration = engine::kForever;
    fire.life = 0.5f;
    fire.speed = 40;
    fire.speedSpread = 20;
    fire.startSize = 30;
    fire.endSize = 4;
    fire.startColor = colour;
    fire.endColor = {colour.r, colour.g, colour.b, 0};
    fire.additive = true;
    return std::make_shared<engine::Particles>(fire);
}

} // namespace

// Null both when there is no field yet and when the field has no armature under the tag, so
// callers test the result before using it.
std::shared_ptr<engine::Armature> GamePlay::groundArmature(int tag) const {
    return m_field ? m_field->childByTag<engine::Armature>(tag) : nullptr;
}

// The field has to come first: the ball, the trails, the pitch marker and the non-striker are all
// hung on it. The ripple and its label go on the scene itself.
void GamePlay::CreateFildLayer() {
    m_field = addField(*this);
    std::tie(m_ball, m_shadow) = addBall(*m_field);

    m_ballTrail =
        std::make_shared<engine::MotionStreak>(0.2f, 30.0f, engine::Color{255, 0, 0}, "sprites/streak.png");
    m_field->addChild(m_ballTrail, 7, kBallTrailTag);
    m_lightTrail = addLightTrail(*m_field);
    m_replayTrail = std::make_shared<engine::MotionStreak>(1.0f, 25.0f, engine::kWhite, "sprites/sun.png");
    m_field->addChild(m_replayTrail, 11, kReplayTrailTag);

    m_pitchMarker = addPitchMarker(*m_field);
    m_tapNow = std::make_shared<engine::Label>("TAP NOW", font_file::kMessage);
    m_tapNow->setScale(0.5f);
    m_tapNow->setAnchor({0.5f, 1.5f});
    // Stays hidden here. bowlOpponentDelivery moves it to the pitch point, and the bounce of the
    // ball hides it again in room 0.
    m_tapNow->setVisible(false);
    m_field->addChild(m_tapNow, 8);

    m_ripple = addRipple(*this);
    m_rippleLabel = std::make_shared<engine::Label>("", font_file::kMessage);
    m_rippleLabel->setScale(0);
    addChild(m_rippleLabel, 21);

    addNonStriker();
}

void GamePlay::addNonStriker() {
    if (!m_field) {
        return;
    }
    GameEngine& rules = GameEngine::Instance();
    // The non-striker belongs to the batting side, so when the player bowls he wears the
    // opponent's country.
    m_field->addNonStriker(role() == Role::Bowling ? rules.getOponCountry() : rules.getUserCountry());
}

void GamePlay::CreateIngamePopup() {
    m_popup = InGamePopup::create();
    if (m_popup) {
        addChild(m_popup, 14);
    }
}

void GamePlay::CreateHudLayer() {
    m_hud = GameHUDLayer::create();
    if (m_hud) {
        addChild(m_hud, 12);
    }
}

void GamePlay::createReactionBar() {
    m_reaction = ReactionLayer::create();
    if (!m_reaction) {
        return;
    }
    addChild(m_reaction, 11, ReactionLayer::kTag);
    // The bar is built for every match but shown only to a batting player in rooms 0 to 2;
    // elsewhere it stays in the tree, invisible.
    m_reaction->setVisible(m_roomId >= 0 && m_roomId <= 2 && role() == Role::Batting);
    if (auto tick = findTagged(*m_reaction, ReactionLayer::kTick)) {
        m_tickStart = tick->position();
    }
}

// Only loads pictures; the flashes themselves are started by animationEventHandler. Batsman and
// bowler lists may hold empty entries, which are passed over.
void GamePlay::addStadiumFlashAnimation() {
    // Whatever a ball can bring on screen is read now, while the match gets ready, so that no frame of play
    // waits for a picture.
    for (const ArmatureName& armature : armature_name::kMatchArmatures) {
        engine::Armature::preload(armature.file);
    }
    engine::textures::preload(image_file::kHatTrick);
    GameEngine& rules = GameEngine::Instance();
    for (const Side side : {Side::User, Side::Opponent}) {
        for (const auto& batsman : rules.batsmen(side)) {
            if (batsman) {
                engine::textures::preload(image_file::batsmanPortrait(batsman->image));
            }
        }
        for (const auto& bowler : rules.bowlers(side)) {
            if (bowler) {
                engine::textures::preload(image_file::bowlerPortrait(bowler->image));
            }
        }
    }
}

void GamePlay::addUmpireArmature() {
    addUmpire(*m_field, m_visible);
}

void GamePlay::addFielderArmature(bool /*newInnings*/) {
    GameEngine& rules = GameEngine::Instance();
    // The old pair goes first, so that a second call, with the sides changed over, does not leave
    // two fielders under one tag.
    m_field->removeChildByTag(kRightFielder);
    m_field->removeChildByTag(kLeftFielder);
    const int fielding = role() == Role::Batting ? rules.getOponCountry() : rules.getUserCountry();
    ResourceManager::Instance().installDressed(image_file::kFielderFrame, fielding);
    const FielderHeights heights = fielderHeights();
    const float w = m_visible.size.width;
    const float h = m_visible.size.height;
    // A fielder falls back to idle when any other movement completes. Without the test on the
    // name, the end of the idle movement would start it over again from here.
    auto idleAfterCatch = [](engine::Armature& self, engine::Armature::Event event,
                             const std::string& movement) {
        if (event == engine::Armature::Event::Complete && movement != "idle") {
            play(self, FielderPose::Idle);
        }
    };
    auto right = addFielder(*m_field, kRightFielder, {0.9f * w, heights.right * h}, true, idleAfterCatch);
    right->setScale(0.72f);
    addFielder(*m_field, kLeftFielder, {0.1f * w + m_visible.origin.x, heights.left * h}, false,
               idleAfterCatch);
}

void GamePlay::addBowlerArmaure(bool /*newInnings*/) {
    GameEngine& rules = GameEngine::Instance();
    const int bowling = role() == Role::Batting ? rules.getOponCountry() : rules.getUserCountry();
    // Replaces the bowler held until now, so nothing may keep a reference to the old one across
    // this call.
    m_bowler.emplace(addBowler(*m_field, bowling));
}

// The batsman's side follows the role: the user's when the player bats, the opponent's when he
// bowls. He is added invisible, and showScreenObjects is one way to bring him into view.
void GamePlay::addBatsmanArmature(bool /*newInnings*/) {
    GameEngine& rules = GameEngine::Instance();
    const Side batting = role() == Role::Bowling ? Side::Opponent : Side::User;
    const int row = batting == Side::User ? rules.getUserCountry() : rules.getOponCountry();
    addBatsman(*m_field, m_visible, batting, row, false, m_batsman)->setVisible(false);
}

void GamePlay::addBoldArmature() {
    addStumps(*m_field, m_visible);
}

void GamePlay::addScoreArmature() {
    // The sign's movements drive the stands: when one starts, animationEventHandler decides on
    // flashes and boards. The handler holds a bare this, so the sign must not raise events after
    // the scene is gone.
    addRunsSign(*m_field, m_visible)
        ->onEvent([this](engine::Armature& self, engine::Armature::Event event, const std::string& movement) {
            animationEventHandler(self, event, movement);
        });
}

void GamePlay::addNoballArmature() {
    m_noBallSign = std::make_shared<engine::Armature>(kNoBallFile);
    m_noBallSign->showFrame(0, 0);
    m_noBallSign->setVisible(false);
    // The count lives on the heap because the handler goes on using it long after this method has
    // returned.
    auto loops = std::make_shared<int>(0);
    m_noBallSign->onEvent([loops](engine::Armature& self, engine::Armature::Event event, const std::string&) {
        // A start sets the count to zero, so each showing gets its full run: loops 1 to 3 go on,
        // and the fourth stops the sign and puts it back on its first frame.
        if (event == engine::Armature::Event::Start) {
            *loops = 0;
        } else if (event == engine::Armature::Event::LoopComplete && ++*loops >= kNoBallLoops) {
            self.stop();
            self.showFrame(0, 0);
        }
    });
    // The sign sits in the left panel of the controls when there is one and on the scene
    // otherwise, with the same depth and tag in both places.
    if (m_controls) {
        if (auto panel = m_controls->findOrNull("left_center")) {
            panel->addChild(m_noBallSign, 13, kNoBallSignTag);
            return;
        }
    }
    addChild(m_noBallSign, 13, kNoBallSignTag);
}

BowlerStruct& GamePlay::bowlerOfThisBall() const {
    GameEngine& rules = GameEngine::Instance();
    const BoardManager& board = BoardManager::Instance();
    // A ball in play names its own side and over, and those pick the bowler. Before that, the
    // answer is the user's bowler for the over the board is in.
    if (ball().inPlay()) {
        return rules.bowler(ball().bowling(), ball().over());
    }
    return rules.bowler(Side::User, board.getCurrentOverDel());
}

// Plans the run-up for one side of the stumps and puts the bowler at its start. Side 1 is around
// the wicket, and any other value counts as over. The plan is kept in m_runUp, from which
// bowlOpponentDelivery takes the release point and time.
void GamePlay::changeBowlerPos(int side) {
    auto armature = groundArmature(kBowlerTag);
    // Without a bowler armature the plan is made with a size of zero, so the run-up is still
    // filled in.
    BowlerStance stance{m_visible.size.width, m_visible.size.height, m_visible.origin,
                        armature ? armature->size() : engine::Size{}};
    const BowlerType type = bowlerWhileAiming().type;
    const RunUp runUp = planRunUp(type, side == 1 ? BowlerSide::Around : BowlerSide::Over, stance);
    m_bowlerType = type;
    m_runUp = runUp;
    if (m_field) {
        auto stumps = m_field->childByTag<engine::Node>(FieldLayer::kFarStumpsTag);
        auto nonStriker = m_field->childByTag<engine::Node>(FieldLayer::kNonStrikerTag);
        if (stumps && nonStriker) {
            const float width = nonStriker->size().width;
            // The non-striker stands one body width from the far stumps, left for side 0 and right
            // otherwise. With stumps at x 400 and a width of 60 he goes to 340 or 460.
            nonStriker->setX(side == 0 ? stumps->position().x - width : stumps->position().x + width);
        }
    }
    if (m_bowler) {
        m_bowler->standAt(runUp);
    }
}

void GamePlay::setSceneForBowler() {
    GameEngine& rules = GameEngine::Instance();
    if (m_bowler) {
        m_bowler->faceBatsman(rules.getBatsmanHand(), rules.getBowlerHand());
    }
    const bool right = rules.getBatsmanHand() == Hand::Right;
    // Lit for side 1 against a right-hander and for side 0 against a left-hander; the other two
    // pairings turn it off.
    m_bowlingControls.lightSwitch((m_bowlerSide == 1 && right) || (m_bowlerSide == 0 && !right));
}

// A left-hander is shown by mirroring the whole field. The runs sign and the tap hint are flipped
// along with it.
void GamePlay::setSceneForBatsman(Hand hand) {
    const bool left = hand == Hand::Left;
    if (m_field) {
        m_field->setFlipped(left);
    }
    if (auto sign = groundArmature(kRunsSignTag)) {
        sign->setFlipped(left);
    }
    if (m_tapNow) {
        m_tapNow->setFlipped(left);
    }
    // The aim starts at the same spot for both hands: in a visible area 1000 by 600 with its
    // origin at 0 that is (600, 180).
    m_aimPoint = {0.6f * m_visible.size.width + m_visible.origin.x, 0.3f * m_visible.size.height};
}

void GamePlay::setBolwerBackWalk() {
    if (m_bowler) {
        m_bowler->walkBack(m_visible.size.width, m_visible.size.height);
    }
}

void GamePlay::showScreenObjects(bool shown) {
    if (!m_field) {
        return;
    }
    // Covers the people on the ground only; stumps, ball and runs sign keep their own visibility.
    // A tag with no node behind it is skipped.
    for (int tag :
         {kBatsmanTag, kBowlerTag, kUmpireTag, kRightFielder, kLeftFielder, FieldLayer::kNonStrikerTag}) {
        if (auto node = m_field->childByTag<engine::Node>(tag)) {
            node->setVisible(shown);
        }
    }
}

void GamePlay::runArmatureAnimation(int tag, int movement, float speed) {
    playGroundArmature(m_field.get(), tag, movement, speed);
}

void GamePlay::showScoreArm(int runs, int randomValue) {
    signalRuns(m_field.get(), runs, randomValue);
}

// Sets up the ball from the released figures and passes its timing on to the rules. It must run
// after the release, because power, pitch point and starting point are read from the delivery.
void GamePlay::prepareDelivery(bool keepBallHidden) {
    if (!m_ball) {
        return;
    }
    GameEngine& rules = GameEngine::Instance();
    const BallInPlay::Release& released = thisBall().delivery();
    // initBall has to come before the calls below, which read the ball's pace and pitch back and
    // give them to the rules.
    m_ball->initBall(released.power, released.pitchPoint);
    m_ball->setVisible(!keepBallHidden);
    const BowlerStruct& bowler = bowlerOfThisBall();
    rules.SetBallAirTimeBeforeTip(released.from, released.pitchPoint, m_ball->getBallPace(), bowler.speed);
    rules.SetBallPitchPos(m_ball->getBallPitch());
    rules.setBALL_PACE(m_ball->getBallPace());
}

void GamePlay::openOpponentDelivery() {
    hidePopup();
    ball().bowl(Side::User, BoardManager::Instance());
}

void GamePlay::bowlerRunsIn() {
    changeBowlerPos(m_bowlerSide);
    if (m_bowler) {
        m_bowler->runIn(1.0f);
    }
}

// Stance and run-up come first, then the release, then the ball and its path. Both prepareDelivery
// and startDeliveryPath read the released delivery, so neither may move above the release.
void GamePlay::bowlOpponentDelivery(const BallInPlay::Release& figures, bool markPitch) {
    // The bowler takes his stance on the side he bowls from; the ball leaves his hand there.
    m_bowlerSide = figures.side;
    bowlerRunsIn();
    BallInPlay::Release released = figures;
    // The starting point and run-up time given by the caller are replaced with those of the run-up
    // just planned, so that ball and bowler's arm meet. The remaining figures are used as they
    // came.
    released.from = m_runUp.release;
    released.runUpSeconds = m_runUp.releaseSeconds;
    ball().release(released);
    if (markPitch && m_pitchMarker) {
        showPitchMarker(*m_pitchMarker, released.pitchPoint);
        if (m_tapNow) {
            m_tapNow->setPosition(released.pitchPoint);
        }
    }
    resetReactionBar();
    prepareDelivery(true);
    startDeliveryPath(true);
}

// Sends ball and shadow off from the release point and ties the moments of the flight to the
// scene. The flag sets two things: how dark the shadow starts, and whether the moment of release
// goes to manageBallingTime or to runNoBallAction.
void GamePlay::startDeliveryPath(bool withRelease) {
    if (!m_ball || !m_shadow) {
        return;
    }
    const BallInPlay::Release& released = thisBall().delivery();
    DeliveryStart start;
    start.ballAt = released.from;
    start.shadowAt = released.from;
    start.shadowOpacity = withRelease ? 255 : 10;
    start.visibleHeight = m_visible.size.height;
    start.windowHeight = m_windowHeight;
    FlightEvents& events = start.events;
    events.bounce = [this] {
        MediaPlayer::sharedInstance().playEffect(Effect::BallPitch);
        // The hint and the marker tell a batting player in room 0 where the ball will pitch, so
        // they have done their work once it bounces.
        if (m_roomId == 0 && role() == Role::Batting) {
            if (m_tapNow) {
                m_tapNow->setVisible(false);
            }
            if (m_pitchMarker) {
                m_pitchMarker->setVisible(false);
            }
        }
    };
    events.stumps = [this] { checkBatsmanBold(); };
    // A ball that is not hit ends its session here. After a hit, the shot flight brings its own
    // end.
    events.end = [this] { endBollingSession(); };
    start.runUp.seconds = released.runUpSeconds;
    start.runUp.release = withRelease ? std::function<void()>([this] { manageBallingTime(); })
                                      : std::function<void()>([this] { runNoBallAction(); });
    launchDelivery(*m_ball, *m_shadow, bowlerOfThisBall(), start);
}

// Does nothing for a legal ball, so it can be called without a test. The umpire signals in either
// role, but the sign appears only while the player bowls.
void GamePlay::runNoBallAction() {
    if (!ball().isNoBall()) {
        return;
    }
    runArmatureAnimation(kUmpireTag, static_cast<int>(UmpireSignal::NoBall), 1.0f);
    if (role() == Role::Bowling && m_noBallSign) {
        m_noBallSign->setVisible(true);
        m_noBallSign->play(0, 1.0f);
    }
}

// Replaces the delivery path with the flight of the shot and adds what goes with it: shadow,
// streak, fire trail and catch. Every way past the first check leads to endBollingSession, either
// at once or when the flight is over.
void GamePlay::playShotFlight(Stroke stroke, int runs, int randomValue) {
    if (!m_ball || !m_field) {
        return;
    }
    GameEngine& rules = GameEngine::Instance();
    const std::optional<ShotFlight> flight =
        planShotFlight(stroke, runs, randomValue, flightGround(m_visible, *m_ball, m_field.get()));
    // With no flight planned there is no path whose end could close the session, so it is closed
    // here; otherwise the match would wait on this ball.
    if (!flight) {
        endBollingSession();
        return;
    }

    // Whatever still moves the ball is dropped first. Otherwise two paths would pull at it
    // together, and the end of the old one could close the session early.
    m_ball->stopAllActions();
    m_ball->runAction(shotFlightPath(*flight, m_ball->position(), [this] { endBollingSession(); }),
                      match_action::kShotFlight);

    if (flight->shadow && m_shadow) {
        const ShadowFlight& shadow = *flight->shadow;
        // The place and scale set here are starting values and take effect at once, before the
        // shadow begins to move.
        if (shadow.placedAt) {
            m_shadow->setPosition(*shadow.placedAt);
        }
        if (shadow.placedScale) {
            m_shadow->setScale(*shadow.placedScale);
        }
        std::vector<engine::Action> moves{engine::moveTo(shadow.seconds, shadow.target)};
        if (shadow.scale) {
            moves.push_back(engine::scaleTo(shadow.scaleSeconds, *shadow.scale));
        }
        // Move and scale run side by side and the fade waits for the longer one. With 1.2 s of
        // moving and 0.8 s of scaling, the fade begins at 1.2 s.
        m_shadow->runAction(engine::sequence({engine::spawn(moves), engine::fadeOut(flight->fadeSeconds)}));
    }

    if (flight->streak && m_ballTrail && !flight->legs.empty()) {
        // Clears the points of the last shot, so that no streak is drawn from where that one ended
        // to the ball's new place.
        m_ballTrail->reset();
        schedule(match_timer::kBallTrail, 0, [this] {
            if (m_ball && m_ballTrail) {
                m_ballTrail->setPosition(m_ball->position());
            }
        });
        // The streak follows the first leg only: with legs of 0.5 s and 0.7 s it stops following
        // after 0.5 s. The test for empty legs above is what makes front valid.
        scheduleOnce(match_timer::kBallTrailEnd, flight->legs.front().seconds,
                     [this] { unschedule(match_timer::kBallTrail); });
    }

    if (runs == 6 && BoardManager::Instance().isCelebrationScore(rules.battingSide(), 6, true)) {
        auto yellow = fireTrail({255, 255, 0});
        auto red = fireTrail({255, 0, 0});
        // The end timer stops the old trails but leaves them on the field, so they are taken off
        // by tag before new ones get the same tags.
        m_field->removeChildByTag(kFireTrailYellow);
        m_field->removeChildByTag(kFireTrailRed);
        m_field->addChild(yellow, 10, kFireTrailYellow);
        m_field->addChild(red, 10, kFireTrailRed);
        schedule(match_timer::kFireTrail, 0, [this] {
            for (int tag : {kFireTrailYellow, kFireTrailRed}) {
                if (auto trail = m_field->childByTag<engine::Node>(tag); trail && m_ball) {
                    trail->setPosition(m_ball->position());
                }
            }
        });
        // Unlike the streak, the fire follows the ball through all legs of the flight.
        scheduleOnce(match_timer::kFireTrailEnd, flight->seconds(), [this] {
            unschedule(match_timer::kFireTrail);
            for (int tag : {kFireTrailYellow, kFireTrailRed}) {
                if (auto trail = m_field->childByTag<engine::Particles>(tag)) {
                    // Stopped and not removed, so that sparks already in the air can burn out over
                    // their half second.
                    trail->stop();
                }
            }
        });
    }

    // Whether it is a no-ball is asked when the catch is signalled, not now when the catch is
    // scheduled.
    scheduleCatch(*this, m_field, *flight, {"fielder", match_timer::kCatchEffects},
                  [this] { signalCatch(m_field.get(), ball().isNoBall()); });
}

void GamePlay::animationEventHandler(engine::Armature& armature, engine::Armature::Event event,
                                     const std::string& movement) {
    // Only the start of a movement on the runs sign counts; without this, one movement could set
    // off the stands at its end as well.
    if (event != engine::Armature::Event::Start || armature.tag() != kRunsSignTag) {
        return;
    }
    const bool six = movement == movement_name::kSix;
    const bool four = movement == movement_name::kFour;
    // A six or a four brings both flashes and boards, a three or an out only the flashes, and any
    // other movement nothing.
    if (six || four || movement == movement_name::kThree || movement == movement_name::kOut) {
        m_flashCount = 0;
        schedule(match_timer::kCameraFlash, kFlashSeconds, [this] { stadiumCameraFlash(); });
    }
    if (six || four) {
        m_boardCount = 0;
        // The timer reads this field at each tick, so if a new sign starts while boards are still
        // coming, the rest of them show the new score.
        m_boardSix = six;
        schedule(match_timer::kScoreBoards, kBoardSeconds, [this] { stadiumScoreFlash(m_boardSix); });
    }
}

void GamePlay::stadiumCameraFlash() {
    // Counted before the window is looked for, so the timer ends even in a stadium without
    // windows. The 22nd tick cancels the timer and still draws its own flash.
    if (++m_flashCount >= kCameraFlashes) {
        unschedule(match_timer::kCameraFlash);
    }
    // A stadium without windows has nowhere to flash.
    const engine::WidgetPtr window = anyStadiumWindow(m_field.get());
    if (!window) {
        return;
    }
    auto flash = std::make_shared<engine::Armature>(armature_name::kCameraFlash.file);
    const engine::Size size = window->size();
    // The added 1 lets the far edge be drawn too: a window 120 wide gives x from 0 to 120. An
    // empty window gives 0.
    flash->setPosition({static_cast<float>(decorationBelow(static_cast<int>(size.width) + 1)),
                        static_cast<float>(decorationBelow(static_cast<int>(size.height) + 1))});
    flash->onEvent([](engine::Armature& self, engine::Armature::Event event, const std::string& movement) {
        if (event == engine::Armature::Event::Complete && movement == movement_name::kCameraFlash) {
            // Each flash removes itself when its movement is complete; otherwise the windows would
            // fill up with finished armatures.
            self.removeFromParent();
        }
    });
    window->addChild(flash, 13);
    flash->play(0, 1.0f);
}

void GamePlay::stadiumScoreFlash(bool six) {
    // The same rule as for the flashes: the tick counts with or without a window, and the eighth
    // is the last to show a board.
    if (++m_boardCount >= kScoreBoards) {
        unschedule(match_timer::kScoreBoards);
    }
    const engine::WidgetPtr window = anyStadiumWindow(m_field.get());
    if (!window) {
        return;
    }
    auto board = std::make_shared<engine::Armature>(armature_name::kBoard.file);
    board->setPosition(window->size().center());
    // Follows the mirroring that setSceneForBatsman gives the field for a left-hander.
    board->setFlipped(GameEngine::Instance().getBatsmanHand() == Hand::Left);
    board->onEvent([](engine::Armature& self, engine::Armature::Event event, const std::string& movement) {
        if (event == engine::Armature::Event::Complete &&
            (movement == movement_name::kBoardSix || movement == movement_name::kBoardFour)) {
            self.removeFromParent();
        }
    });
    window->addChild(board, 13);
    // Movement 0 is the six and 1 the four. The handler above accepts the end of either, so both
    // boards clear themselves away.
    board->play(six ? 0 : 1, 1.0f);
}

void GamePlay::badge(const std::string& picture) {
    auto sprite = std::make_shared<engine::Sprite>(picture);
    const engine::Vec2 at =
        m_visible.origin + engine::Vec2{0.5f * m_visible.size.width, 0.6f * m_visible.size.height};
    sprite->setPosition(at);
    sprite->setScale(0.3f);
    addChild(sprite, 13);
    // Grows from 0.3 to full size in 0.25 s, holds for 0.5 s and then leaves the scene, 0.75 s in
    // all. The star burst is added one layer lower and so stays behind the picture.
    sprite->runAction(
        engine::sequence({engine::scaleTo(0.25f, 1.0f), engine::delay(0.5f), engine::removeSelf()}));
    addChild(starBurst(at), 12);
}

// Asks the board about each event in turn. The tests do not exclude one another, so one ball can
// bring several effects, but the milestone switch shows at most one badge.
void GamePlay::celebrateEvents(Side side) {
    BoardManager& board = BoardManager::Instance();
    const engine::Vec2 at =
        m_visible.origin + engine::Vec2{0.5f * m_visible.size.width, 0.6f * m_visible.size.height};
    if (board.isHatTrickWicket(side)) {
        auto hatTrick = std::make_shared<engine::Sprite>(image_file::kHatTrick);
        hatTrick->setPosition(at);
        hatTrick->setScale(0.3f);
        addChild(hatTrick, 13);
        hatTrick->runAction(
            engine::sequence({engine::spawn({engine::scaleTo(0.5f, 0.8f), engine::rotateBy(0.5f, 360)}),
                              engine::delay(0.5f), engine::removeSelf()}));
    }
    switch (board.isCelebrationScoreMilestones(side)) {
        case Milestone::Fifty: badge("sprites/fifty.png"); break;
        case Milestone::Hundred: badge("sprites/hundred.png"); break;
        case Milestone::None: break;
    }
    if (board.isDuckOut(side)) {
        auto duck = std::make_shared<engine::Armature>(armature_name::kDuckOut.file);
        duck->setAnchor({0.5f, 0.95f});
        duck->setScale(0.6f);
        duck->setFlipped(true);
        // The duck walks at the batsman's height, or at 30 percent of the visible height when
        // there is no batsman on the ground.
        const float y = groundArmature(kBatsmanTag) ? groundArmature(kBatsmanTag)->position().y
                                                    : 0.3f * m_visible.size.height;
        // It starts 50 units beyond the left edge and leaves 50 beyond the right, so it is neither
        // seen to appear nor to vanish.
        duck->setPosition({m_visible.minX() - 50, y});
        addChild(duck, 13);
        duck->play(0, 1.0f);
        duck->runAction(
            engine::sequence({engine::moveTo(4.0f, {m_visible.maxX() + 50, y}), engine::removeSelf()}));
    }
    engine::Vec2 signAt = at;
    if (auto sign = groundArmature(kRunsSignTag)) {
        // The sign hangs on the field while the burst goes on the scene, so the world position is
        // needed here. Without a sign the burst falls back to the spot used for the badges.
        signAt = sign->worldPosition();
    }
    if (board.isCelebrationScore(side, 6, false)) {
        addChild(starBurst(signAt), 11);
    }
    if (board.isCelebrationScore(side, 4, false)) {
        addChild(starBurst(signAt), 11);
    }
}
