// The players on the ground as jointed figures: the striker with his strokes and their contact frames, the
// bowler with his run-up, release point and walk back, the two fielders with their catches and the umpire
// with his signals. The match scene and the tutorials drive them alike.
#pragma once

#include "engine/armature.h"
#include "match/rules/match_codes.h"

#include <memory>
#include <string_view>

// Movements, by index in their armature files.
enum class BatsmanPose { Idle = 0 };
enum class BowlerRun { PaceRunUp = 0, Filler = 1, SpinRunUp = 2, WalkBack = 3 };
enum class FielderPose { Idle = 0, StandingCatch = 1, DivingCatch = 2, JumpCatch = 3 };
enum class UmpireSignal { Out = 0, Six = 1, Four = 2, NoBall = 3, Wide = 4, NotOut = 5 };
enum class RunsSign { Six = 0, Four = 1, Three = 2, Two = 3, One = 4, Out = 5 };

// Plays a movement by its number.
template <class Move>
void play(engine::Armature& armature, Move move, float speed = 1) {
    armature.play(static_cast<int>(move), speed);
}

class BatsmanFigure {
public:
    explicit BatsmanFigure(std::shared_ptr<engine::Armature> armature) : m_armature(std::move(armature)) {}

    // The frame from which the bat meets the ball in a stroke movement; -1 for any other movement.
    static int contactFrame(std::string_view movement);

    engine::Armature& armature() { return *m_armature; }
    void playStroke(Stroke stroke, float speed);
    void rest();
    // Whether the stroke being played has reached its contact frame.
    bool atContact() const;
    // A finished stroke returns to the stance.
    void onStrokeComplete(const std::string& movement);

private:
    std::shared_ptr<engine::Armature> m_armature;
};

// Where the bowler stands, lets go of the ball and how long he runs first.
struct RunUp {
    BowlerRun move = BowlerRun::PaceRunUp;
    float releaseSeconds = 1.74f;
    engine::Vec2 start;
    engine::Vec2 release;
};

struct BowlerStance {
    float visibleWidth = 640;
    float visibleHeight = 960;
    engine::Vec2 visibleOrigin;
    engine::Size box; // the bowler armature's box
};

// The bowler stands at the start of his run-up on this part of the visible height, his head this far above.
inline constexpr float kBowlerStandHeight = 0.62f;
inline constexpr float kBowlerHeadRise = 72;

RunUp planRunUp(BowlerType type, BowlerSide side, const BowlerStance& stance);

class BowlerFigure {
public:
    explicit BowlerFigure(std::shared_ptr<engine::Armature> armature) : m_armature(std::move(armature)) {}

    engine::Armature& armature() { return *m_armature; }
    // Stands at the start of the run-up, ready for the next delivery; this also cuts a walk back short.
    void standAt(const RunUp& runUp);
    void runIn(float speed = 1);
    // Back to the mark after the ball, then ready again.
    void walkBack(float visibleWidth, float visibleHeight);
    // Turned about the vertical axis when the bowler's and the batsman's hands differ.
    void faceBatsman(Hand batsman, Hand bowler) { m_armature->setFlipped(batsman != bowler); }

private:
    void reset();

    std::shared_ptr<engine::Armature> m_armature;
    RunUp m_runUp;
};

inline constexpr float kWalkBackSeconds = 5.0f;
