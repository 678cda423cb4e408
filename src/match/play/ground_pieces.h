// The pieces of the ground that the match scene and the tutorials build and drive alike: the field with its
// ball, shadow and pitch marker, the players' armatures in their shirts, the umpire's and the runs sign's
// signals, a delivery's start, the bowled test and a stroke's flight.
#pragma once

#include "engine/action.h"
#include "engine/armature.h"
#include "engine/ui.h"
#include "match/play/ball_flight.h"
#include "match/play/players.h"
#include "match/rules/match_codes.h"
#include "match/rules/shot_flights.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class Ball;
class FieldLayer;
struct BowlerStruct;

// The armatures on the ground, by tag.
namespace ground_tag {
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

// The bowler in the fielding side's shirt, in place of any bowler before him.
std::shared_ptr<engine::Armature> addBowler(FieldLayer& field, int shirt);
// The striker in the colours of the batting side's recolour row, which is made again when the row differs or
// when asked; the figure is made for him and follows his finished strokes.
std::shared_ptr<engine::Armature> addBatsman(FieldLayer& field, const engine::Rect& visible, Side batting,
                                             int row, bool recolour, std::optional<BatsmanFigure>& figure);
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
};
// Runs the ball and its shadow along the delivery path of the ball the rules engine has timed.
void launchDelivery(Ball& ball, engine::Sprite& shadow, const BowlerStruct& bowler,
                    const DeliveryStart& start);

// Whether the ball, at its place on the ground, is in the box of the big stumps.
bool ballInStumps(engine::Vec2 stumps, engine::Size stumpsSize, engine::Vec2 ball);

// The ground as a stroke's flight sees it, without the fielders.
FlightGround flightGround(const engine::Rect& visible, const Ball& ball);
// The struck ball's moves, its growth, its fade and then the end of the ball.
engine::Action shotFlightPath(const ShotFlight& flight, engine::Vec2 ballAt,
                              const std::function<void()>& end);
