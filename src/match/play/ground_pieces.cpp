/*
 * Builds the pieces of a match ground and drives them, as free functions that keep no state of
 * their own. The add functions hang nodes on the field or scene at fixed depths, several of them
 * under tags, and later calls such as playGroundArmature and flightGround find armatures and
 * fielders again by those tags. A delivery goes from the ball's own settings and the rules
 * engine's times through planArc to two tagged actions in launchDelivery. A stroke reads the
 * ground with flightGround, flies by shotFlightPath and, when caught, is timed by scheduleCatch.
 */
#include "match/play/ground_pieces.h"

#include "core/constants/asset_names.h"
#include "core/media_player.h"
#include "core/resource_manager.h"
#include "engine/director.h"
#include "engine/effects.h"
#include "match/layers/field_layer.h"
#include "match/play/ball.h"
#include "match/rules/game_engine.h"
#include "match/scene/timers.h"

#include <vector>

namespace {

// Turns fractions of the visible rectangle into a point: 0.5 and 0.57 of a 640 by 960 view with
// its origin at 0 give (320, 547.2).
engine::Vec2 visiblePoint(const engine::Rect& visible, float fx, float fy) {
    return visible.origin + engine::Vec2{fx * visible.size.width, fy * visible.size.height};
}

} // namespace

std::shared_ptr<FieldLayer> addField(engine::Node& scene) {
    std::shared_ptr<FieldLayer> field = FieldLayer::create();
    // When create gives nothing, a bare layer takes its place, so the caller gets a field that the
    // other add functions can be handed by reference.
    if (!field) {
        field = engine::make<FieldLayer>();
    }
    scene.addChild(field, 0, FieldLayer::kTag);
    return field;
}

std::pair<std::shared_ptr<Ball>, std::shared_ptr<engine::Sprite>> addBall(FieldLayer& field) {
    auto ball = Ball::create(image_file::kBall);
    ball->setVisible(false);
    field.addChild(ball, ground_depth::kBall, Ball::kTag);
    auto shadow = std::make_shared<engine::Sprite>(image_file::kBallShadow);
    shadow->setVisible(false);
    field.addChild(shadow, ground_depth::kShadow);
    // The ball is told of its shadow here, while launchDelivery takes the shadow as an argument;
    // both must be the one made with this ball.
    ball->setBallShadow(shadow);
    return {ball, shadow};
}

std::shared_ptr<engine::Sprite> addPitchMarker(FieldLayer& field) {
    auto marker = std::make_shared<engine::Sprite>("sprites/ballmarker.png");
    marker->setVisible(false);
    field.addChild(marker, ground_depth::kMarker);
    return marker;
}

void showPitchMarker(engine::Sprite& marker, engine::Vec2 at) {
    // An action left from an earlier showing would go on changing the marker after the scale and
    // place are set below.
    marker.stopAllActions();
    marker.setScale(1);
    marker.setPosition(at);
    marker.setVisible(true);
}

std::shared_ptr<engine::MotionStreak> addLightTrail(FieldLayer& field) {
    auto trail = std::make_shared<engine::MotionStreak>(1.0f, 25.0f, engine::kWhite, "sprites/sun.png");
    field.addChild(trail, ground_depth::kLightTrail, ground_tag::kLightTrail);
    return trail;
}

std::shared_ptr<engine::Sprite> addRipple(engine::Node& scene) {
    auto ripple = std::make_shared<engine::Sprite>("sprites/ripple.png");
    // A scale of 0 is what hides the ripple until the first tap; its visible flag is left alone.
    ripple->setScale(0);
    scene.addChild(ripple, ground_depth::kRipple);
    return ripple;
}

void spreadRipple(engine::Node& ripple, engine::Vec2 at, int opacity) {
    // A second tap can come within the second that the last ripple lasts, and its growth and fade
    // must not run on beside the new ones.
    ripple.stopAllActions();
    ripple.setPosition(at);
    ripple.setScale(0);
    ripple.setVisible(true);
    // The last fade ended at opacity 0, so without this a second ripple would grow unseen.
    ripple.setOpacity(opacity);
    ripple.runAction(engine::spawn({engine::scaleTo(1.0f, 1.2f), engine::fadeOut(1.0f)}));
}

std::shared_ptr<engine::Armature> addBowler(FieldLayer& field, int shirt) {
    // Clearing the tag first keeps one bowler on the field however often this is called; calls
    // that look him up by tag then find the new one.
    field.removeChildByTag(ground_tag::kBowler);
    ResourceManager::Instance().installDressed(image_file::kBowlerFrame, shirt);
    auto bowler = std::make_shared<engine::Armature>(armature_name::kBowler.file);
    bowler->removeBone("06");
    field.addChild(bowler, ground_depth::kBowler, ground_tag::kBowler);
    return bowler;
}

std::shared_ptr<engine::Armature> addBatsman(FieldLayer& field, const engine::Rect& visible, Side batting,
                                             int row, bool recolour, std::optional<BatsmanFigure>& figure) {
    field.removeChildByTag(ground_tag::kBatsman);
    ResourceManager& kits = ResourceManager::Instance();
    // The recoloured kit is kept between calls: if the side already has row 3 and row 3 is asked
    // for without recolour, only the frames are installed again.
    if (recolour || kits.rowOf(batting) != row) {
        kits.CreateColoredPlayers(batting, row);
    }
    kits.installBatsmanFrames(batting);
    auto batsman = std::make_shared<engine::Armature>(armature_name::kBatsman.file);
    batsman->setScale(1.333f);
    batsman->setPosition({0.45f * visible.size.width + visible.origin.x, 0.321f * visible.size.height});
    batsman->showFrame(0, 0);
    field.addChild(batsman, ground_depth::kBatsman, ground_tag::kBatsman);
    // Any earlier figure drove the armature removed above, so it is replaced before the handler
    // that uses it is set.
    figure.emplace(batsman);
    // The figure belongs to the scene that owns this ground, so it lives as long as this handler may run.
    batsman->onEvent(
        [&figure](engine::Armature&, engine::Armature::Event event, const std::string& movement) {
            // The handler reads the optional when the event comes, not when it is set, so an owner
            // that has emptied it gets no call. Other events than Complete are passed over.
            if (event == engine::Armature::Event::Complete && figure) {
                figure->onStrokeComplete(movement);
            }
        });
    return batsman;
}

FielderHeights fielderHeights() {
    const engine::Size frame = engine::director::frameSize();
    // A frame of 768 by 1024 has a ratio of 1.33 and counts as squarer; 640 by 960 is exactly 1.5
    // and does not. The width test comes first to keep a zero width out of the division.
    const bool squarer = frame.width > 0 && frame.height / frame.width < 1.5f;
    return squarer ? FielderHeights{0.65f, 0.6f} : FielderHeights{0.58f, 0.55f};
}

// The tag decides who finds this fielder later: flightGround looks only under kRightFielder and
// kLeftFielder.
std::shared_ptr<engine::Armature> addFielder(FieldLayer& field, int tag, engine::Vec2 at, bool flipped,
                                             engine::Armature::EventHandler onEvent) {
    auto fielder = std::make_shared<engine::Armature>(armature_name::kFielder.file);
    fielder->setPosition(at);
    fielder->setFlipped(flipped);
    fielder->showFrame(0, 0);
    fielder->onEvent(std::move(onEvent));
    field.addChild(fielder, ground_depth::kFielder, tag);
    return fielder;
}

std::shared_ptr<engine::Armature> addUmpire(FieldLayer& field, const engine::Rect& visible) {
    auto umpire = std::make_shared<engine::Armature>(armature_name::kUmpire.file);
    umpire->setPosition(visiblePoint(visible, 0.5f, 0.57f));
    field.addChild(umpire, ground_depth::kUmpire, ground_tag::kUmpire);
    return umpire;
}

std::shared_ptr<engine::Armature> addRunsSign(FieldLayer& field, const engine::Rect& visible) {
    auto sign = std::make_shared<engine::Armature>(armature_name::kRunsSign.file);
    sign->setPosition(visiblePoint(visible, 0.5f, 0.7f));
    field.addChild(sign, ground_depth::kRunsSign, ground_tag::kRunsSign);
    return sign;
}

void addStumps(FieldLayer& field, const engine::Rect& visible) {
    auto stumps = std::make_shared<engine::Armature>(armature_name::kStumps.file);
    stumps->setPosition(visiblePoint(visible, 0.5f, 0.5f));
    field.addChild(stumps, ground_depth::kStumps, ground_tag::kStumps);
    // In a 640 by 960 view this is (320, 153.6), apart from the armature's own position, so moving
    // the armature does not move the point that the rules engine holds.
    GameEngine::Instance().setBigStumpPos({0.5f * visible.size.width, 0.16f * visible.size.height});
}

// A null field is accepted, which lets timers and signals call this without checking whether the
// ground still stands. Showing comes with playing, so a hidden piece needs no separate call.
void playGroundArmature(FieldLayer* field, int tag, int movement, float speed) {
    if (auto armature = field ? field->childByTag<engine::Armature>(tag) : nullptr) {
        armature->setVisible(true);
        armature->play(movement, speed);
    }
}

// A single lights the sign without a sound, and totals with no case, such as 0 or 5, do nothing at
// all. The random value matters only for a six.
void signalRuns(FieldLayer* field, int runs, int randomValue) {
    MediaPlayer& sound = MediaPlayer::sharedInstance();
    auto sign = [field](RunsSign movement) {
        playGroundArmature(field, ground_tag::kRunsSign, static_cast<int>(movement), 1.0f);
    };
    auto umpire = [field](UmpireSignal movement) {
        playGroundArmature(field, ground_tag::kUmpire, static_cast<int>(movement), 1.0f);
    };
    switch (runs) {
        case 1: sign(RunsSign::One); break;
        case 2:
            sound.playEffect(Effect::CrowdTwo);
            sign(RunsSign::Two);
            break;
        case 3:
            sound.playEffect(Effect::CrowdTwo);
            sign(RunsSign::Three);
            break;
        case 4:
            sound.playEffect(Effect::CrowdFour);
            sound.playEffect(Effect::CommentFour);
            umpire(UmpireSignal::Four);
            sign(RunsSign::Four);
            break;
        case 6:
            sound.playEffect(Effect::CrowdSix);
            // An even value such as 8 picks the first comment; an odd one picks the other,
            // negative ones included, since -3 % 2 is -1 and not 0.
            sound.playEffect(randomValue % 2 == 0 ? Effect::CommentSix : Effect::CommentSixAgain);
            umpire(UmpireSignal::Six);
            sign(RunsSign::Six);
            break;
        default: break;
    }
}

// The sounds play in both cases; a no-ball changes only the umpire's movement and leaves the runs
// sign as it was.
void signalCatch(FieldLayer* field, bool noBall) {
    MediaPlayer::sharedInstance().playEffect(Effect::BallCatch);
    MediaPlayer::sharedInstance().playEffect(Effect::CommentCatch);
    if (noBall) {
        playGroundArmature(field, ground_tag::kUmpire, static_cast<int>(UmpireSignal::NotOut), 1.0f);
    } else {
        playGroundArmature(field, ground_tag::kUmpire, static_cast<int>(UmpireSignal::Out), 1.0f);
        playGroundArmature(field, ground_tag::kRunsSign, static_cast<int>(RunsSign::Out), 1.0f);
    }
}

// The pitch point, pitch band, side and pace are read from the ball, so they must be set on it
// before this call.
void launchDelivery(Ball& ball, engine::Sprite& shadow, const BowlerStruct& bowler,
                    const DeliveryStart& start) {
    const GameEngine& rules = GameEngine::Instance();
    const FlightTimes times{rules.GetAirTimeTip(), rules.GetAirTimeTipStump(), rules.GetAirTimeStumpKeeper()};
    ArcInputs inputs;
    inputs.pitchPoint = ball.getBallTipPos();
    inputs.band = ball.getBallPitch();
    inputs.line = ball.getBallSide();
    inputs.type = bowler.type;
    inputs.loopHeight = bowler.loopHeight;
    inputs.spin = bowler.spin;
    inputs.visibleHeight = start.visibleHeight;
    inputs.windowHeight = start.windowHeight;
    const DeliveryArc arc = planArc(inputs);

    // Earlier actions are stopped before the ball is placed, or the last delivery's path would
    // pull it away from its new start.
    ball.stopAllActions();
    ball.setPosition(start.ballAt);
    // The ball starts at no size and fully transparent; the fade below runs beside the path, which
    // is given the scales for its growth.
    ball.setScale(0);
    ball.setOpacity(0);
    ball.setVisible(true);
    ball.runAction(engine::fadeIn(0.1f));
    shadow.stopAllActions();
    shadow.setPosition(start.shadowAt);
    shadow.setScale(start.shadowScale);
    shadow.setOpacity(start.shadowOpacity);
    shadow.setVisible(true);
    // Ball and shadow share the same times, arc and pitch point, which keeps them together on the
    // way. Each path has its own tag, so it can be stopped without touching other actions.
    ball.runAction(BallFlight::ballPath(times, arc, inputs.pitchPoint, ball.getBallPace(), start.events,
                                        start.runUp, start.scales),
                   match_action::kBallPath);
    shadow.runAction(BallFlight::shadowPath(times, arc, inputs.pitchPoint, start.runUp.seconds),
                     match_action::kShadowPath);
}

// The box reaches further right and up than left and down, and its edges are outside. Stumps at
// (320, 150) sized 40 by 100 take x between 296 and 348 and y between 90 and 220; a zero size
// takes nothing.
bool ballInStumps(engine::Vec2 stumps, engine::Size stumpsSize, engine::Vec2 ball) {
    const float w = stumpsSize.width;
    const float h = stumpsSize.height;
    return stumps.x - 0.6f * w < ball.x && ball.x < stumps.x + 0.7f * w && stumps.y - 0.6f * h < ball.y &&
           ball.y < stumps.y + 0.7f * h;
}

// This is a snapshot of where ball and fielders are now, so it must be taken at the moment of the
// stroke. A fielder that is absent leaves the default values of FlightGround in place.
FlightGround flightGround(const engine::Rect& visible, const Ball& ball, const FieldLayer* field) {
    const GameEngine& rules = GameEngine::Instance();
    FlightGround ground;
    ground.width = visible.size.width;
    ground.height = visible.size.height;
    ground.stadiumHeight = rules.getStadiumHight();
    ground.stadiumBottomMid = rules.getStadiumBottom_Mid();
    ground.ball = ball.position();
    ground.ballSize = ball.size();
    ground.line = ball.getBallSide();
    if (const auto right = field ? field->childByTag<engine::Node>(ground_tag::kRightFielder) : nullptr) {
        ground.rightFielder = right->position();
        ground.rightFielderSize = right->size();
    }
    if (const auto left = field ? field->childByTag<engine::Node>(ground_tag::kLeftFielder) : nullptr) {
        ground.leftFielder = left->position();
        ground.leftFielderSize = left->size();
    }
    return ground;
}

engine::Action shotFlightPath(const ShotFlight& flight, engine::Vec2 ballAt,
                              const std::function<void()>& end) {
    std::vector<engine::Action> legs;
    if (flight.startY) {
        // Only the height jumps to the flight's own start; x stays where the ball was met.
        legs.push_back(engine::place({ballAt.x, *flight.startY}));
    }
    for (const FlightLeg& leg : flight.legs) {
        legs.push_back(leg.arc > 0 ? engine::jumpTo(leg.seconds, leg.target, leg.arc)
                                   : engine::moveTo(leg.seconds, leg.target));
    }
    // Growth runs beside the legs, and the fade waits for both. With legs of 0.6 and 0.4 seconds,
    // growth of 0.8 and a fade of 0.3, the fade starts at 1.0 and end is called at 1.3.
    return engine::sequence({
        engine::spawn({engine::sequence(legs), engine::scaleTo(flight.scaleSeconds, flight.endScale)}),
        engine::fadeOut(flight.fadeSeconds),
        engine::call(end),
    });
}

void scheduleCatch(engine::Node& scene, const std::shared_ptr<FieldLayer>& field, const ShotFlight& flight,
                   const CatchTimers& timers, const std::function<void()>& signal) {
    // A named fielder takes precedence over catchEffectsAfter. If he goes after 0.5 seconds and
    // his catch delay were 0.4, the signal would come at 0.9. A flight with neither sets no timer.
    if (flight.fielder != FielderMove::None) {
        // The move is copied because the flight is only borrowed and may be gone when the timer
        // fires. The field is held weakly for the same reason: a waiting timer neither keeps it
        // alive nor touches it once it is gone.
        const FielderMove move = flight.fielder;
        scene.scheduleOnce(
            timers.fielder, flight.fielderAfter, [ground = std::weak_ptr<FieldLayer>(field), move] {
                playGroundArmature(ground.lock().get(), fielderTag(move), fielderMovement(move), 1.0f);
            });
        scene.scheduleOnce(timers.signal, flight.fielderAfter + catchEffectsDelay(move), signal);
    } else if (flight.catchEffectsAfter) {
        scene.scheduleOnce(timers.signal, *flight.catchEffectsAfter, signal);
    }
}
