// The pieces of the ground that the match scene and the tutorials build and drive alike: the field with its
// ball, shadow and pitch marker, the finger's trail and the tap's ripple, the players' armatures in their
// shirts, the umpire's and the runs sign's signals, a delivery's start, the bowled test, a stroke's flight
// and its catch.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/action.h"
#include "engine/armature.h"
#include "engine/effects.h"
#include "engine/ui.h"
#include "match/play/ball_flight.h"
#include "match/play/players.h"
#include "match/rules/shot_flights.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

class Ball;
class FieldLayer;
struct BowlerStruct;

// The pieces on the ground, by tag.
// How the ground's pieces stack, from the back: the fielders behind the umpire and the ball's shadow, the
// bowler, the marker, the batsman and the stumps, then the finger's trail and the runs sign.
namespace ground_depth {
inline constexpr int kFielder = 3;
inline constexpr int kShadow = 4;
inline constexpr int kUmpire = 4;
inline constexpr int kBall = 5;
inline constexpr int kBowler = 6;
inline constexpr int kMarker = 8;
inline constexpr int kBatsman = 9;
inline constexpr int kStumps = 10;
inline constexpr int kLightTrail = 11;
inline constexpr int kRunsSign = 12;
// Over the whole scene, not only the ground.
inline constexpr int kRipple = 20;
} // namespace ground_depth

namespace ground_tag {
inline constexpr int kLightTrail = 21;
inline constexpr int kBatsman = 27;
inline constexpr int kBowler = 28;
inline constexpr int kUmpire = 29;
inline constexpr int kRightFielder = kRightFielderTag;
inline constexpr int kLeftFielder = kLeftFielderTag;
inline constexpr int kRunsSign = 32;
inline constexpr int kStumps = 33;
} // namespace ground_tag

// The ground that the rules engine has chosen, at the back of the scene.
std::shared_ptr<FieldLayer> addField(engine::Node& scene);

// The ball and its shadow, both hidden until a delivery.
std::pair<std::shared_ptr<Ball>, std::shared_ptr<engine::Sprite>> addBall(FieldLayer& field);
// The mark where the ball will pitch, hidden until a delivery shows it.
std::shared_ptr<engine::Sprite> addPitchMarker(FieldLayer& field);
void showPitchMarker(engine::Sprite& marker, engine::Vec2 at);
// The white trail that follows the batsman's finger.
std::shared_ptr<engine::MotionStreak> addLightTrail(FieldLayer& field);
// The ripple that answers a tap, over the ground and hidden until a tap; spreadRipple grows a ripple, or a
// word that goes with it, from where the tap fell and fades it from the opacity given.
std::shared_ptr<engine::Sprite> addRipple(engine::Node& scene);
void spreadRipple(engine::Node& ripple, engine::Vec2 at, int opacity);

// The bowler in the fielding side's shirt, in place of any bowler before him.
std::shared_ptr<engine::Armature> addBowler(FieldLayer& field, int shirt);
// The striker in the colours of the batting side's recolour row, which is made again when the row differs or
// when asked; the figure is made for him and follows his finished strokes.
std::shared_ptr<engine::Armature> addBatsman(FieldLayer& field, const engine::Rect& visible, Side batting,
                                             int row, bool recolour, std::optional<BatsmanFigure>& figure);
// How high the right and the left fielder stand, as parts of the visible height: deeper on a window squarer
// than the design.
struct FielderHeights {
    float right;
    float left;
};
FielderHeights fielderHeights();
std::shared_ptr<engine::Armature> addFielder(FieldLayer& field, int tag, engine::Vec2 at, bool flipped,
                                             engine::Armature::EventHandler onEvent);
std::shared_ptr<engine::Armature> addUmpire(FieldLayer& field, const engine::Rect& visible);
std::shared_ptr<engine::Armature> addRunsSign(FieldLayer& field, const engine::Rect& visible);
// The big stumps, whose place the rules engine keeps for the bowled test.
void addStumps(FieldLayer& field, const engine::Rect& visible);

// Shows a ground armature and plays one of its movements; nothing when the ground has none by that tag.
void playGroundArmature(FieldLayer* field, int tag, int movement, float speed);
// The crowd, the commentary, the umpire's signal and the runs sign for the runs of a stroke.
void signalRuns(FieldLayer* field, int runs, int randomValue);
// The sounds of a catch and the umpire's signal: out, with the runs sign, or not out off a no-ball.
void signalCatch(FieldLayer* field, bool noBall);

// How a delivery leaves the bowler's hand: where the ball and its shadow start, and what happens on the way.
struct DeliveryStart {
    engine::Vec2 ballAt;
    engine::Vec2 shadowAt;
    float shadowScale = 0;
    int shadowOpacity = 255;
    float visibleHeight = 960;
    float windowHeight = 960;
    FlightEvents events;
    RunUpStart runUp;
    PathScales scales;
};
// Runs the ball and its shadow along the delivery path of the ball the rules engine has timed.
void launchDelivery(Ball& ball, engine::Sprite& shadow, const BowlerStruct& bowler,
                    const DeliveryStart& start);

// Whether the ball, at its place on the ground, is in the box of the big stumps.
bool ballInStumps(engine::Vec2 stumps, engine::Size stumpsSize, engine::Vec2 ball);

// The ground as a stroke's flight sees it, with the fielders where they stand on the field.
FlightGround flightGround(const engine::Rect& visible, const Ball& ball, const FieldLayer* field);
// The struck ball's moves, its growth, its fade and then the end of the ball.
engine::Action shotFlightPath(const ShotFlight& flight, engine::Vec2 ballAt,
                              const std::function<void()>& end);

// The scene's timers that play a catch.
struct CatchTimers {
    std::string_view fielder;
    std::string_view signal;
};
// For a flight that ends in a catch, the fielder that it names goes for the ball, and the catch is signalled
// once the ball is in his hands or, with no fielder to go, when the flight says.
void scheduleCatch(engine::Node& scene, const std::shared_ptr<FieldLayer>& field, const ShotFlight& flight,
                   const CatchTimers& timers, const std::function<void()>& signal);
