/*
 * Turns a judged stroke into a timed plan for the ball, its shadow and, for a drive that is
 * caught, the fielder who takes it. planShotFlight hands the result to planCatch, planRuns or
 * planBoundary, which fill in the legs, the shrinking and the timings. planShadow then reads the
 * finished legs, so it has to run after them. The sizes of the ground pass between the helpers in
 * one Frame, and nothing is kept between calls. A planner that returns false has no flight for the
 * stroke, and the caller gets an empty optional.
 */
#include "match/rules/shot_flights.h"

#include <numeric>

namespace {

using engine::Vec2;

// The numbers a flight is drawn from.
struct Frame {
    // W and H are the visible width and height, SH the stadium's height, Bx and By its bottom
    // middle point. Targets are written as shares of these, so they scale with the screen.
    float W, H, SH, Bx, By;
    Vec2 ball;
    engine::Size size;
};

FlightLeg leg(float seconds, Vec2 target, float arc = 0) {
    return {seconds, target, arc};
}

bool isOneOf(Stroke stroke, std::initializer_list<Stroke> strokes) {
    for (const Stroke each : strokes) {
        if (each == stroke) {
            return true;
        }
    }
    return false;
}

// Stroke 3 goes a little wider or finer by the ball's line.
float straightDriveOffset(Line line, int runs, float W) {
    // The runs matter on the straight line alone. With W = 640 a single goes 44.8 to the left of
    // the ball, three runs 32 to the left, and two or four 6.4 to the right.
    switch (line) {
        case Line::Leg: return 0;
        case Line::Off: return 0.05f * W;
        case Line::Straight:
            switch (runs) {
                case 1: return -0.07f * W;
                case 3: return -0.05f * W;
                default: return 0.01f * W;
            }
    }
    return 0;
}

// A negative time stands for the whole flight and is summed from the legs at this moment, so the
// legs must be set before the call; with none the shrinking would take 0 seconds.
void scaleTo(ShotFlight& flight, float scale, float seconds = -1) {
    flight.endScale = scale;
    flight.scaleSeconds = seconds < 0 ? flight.seconds() : seconds;
}

// The four drives aim at a fielder read from the ground and return at once. The other strokes
// break out of the switch, leave fielder at None and get a delay for the effects instead.
bool planCatch(ShotFlight& flight, Stroke stroke, bool odd, const Frame& f, const FlightGround& ground) {
    switch (stroke) {
        case Stroke::CoverDrive:
        case Stroke::SquareDrive: {
            const Vec2 at = ground.rightFielder;
            const auto size = ground.rightFielderSize;
            // Odd sends the ball beside him for a dive, even sends it over him for a jump. For a
            // fielder at (500, 400) who measures 40 by 60, that is (424, 388) or (500, 460).
            const Vec2 target = odd ? Vec2{at.x - 1.9f * size.width, at.y - 0.2f * size.height}
                                    : Vec2{at.x, at.y + size.height};
            flight.legs = {leg(1, target, f.SH)};
            scaleTo(flight, 0.1f, 1.3f);
            flight.fielder = odd ? FielderMove::DiveRight : FielderMove::JumpRight;
            // Set against the ball's flight of 1 second: a dive starts after 0.2 seconds, a jump
            // after 0.5.
            flight.fielderAfter = odd ? 0.2f : 0.5f;
            return true;
        }
        case Stroke::StraightDrive:
        case Stroke::LoftedDrive: {
            const Vec2 at = ground.leftFielder;
            const auto size = ground.leftFielderSize;
            // Mirrors the right fielder's case, with the dive to the other side. The ball arrives
            // after 0.7 seconds here, so this fielder starts sooner, and at once for a dive.
            const Vec2 target = odd ? Vec2{at.x + 1.9f * size.width, at.y - 0.2f * size.height}
                                    : Vec2{at.x, at.y + size.height};
            flight.legs = {leg(0.7f, target, 0.7f * f.SH)};
            scaleTo(flight, 0.1f, 1);
            flight.fielder = odd ? FielderMove::DiveLeft : FielderMove::JumpLeft;
            flight.fielderAfter = odd ? 0 : 0.1f;
            return true;
        }
        case Stroke::SquareCut:
        case Stroke::LateCut:
            flight.legs = {leg(1, {5 * f.W, f.H}, f.SH)};
            scaleTo(flight, 0.1f, 1.3f);
            break;
        case Stroke::Pull:
            flight.legs = {leg(1, {-2 * f.W, f.H}, f.SH)};
            scaleTo(flight, 0.1f, 1.3f);
            break;
        case Stroke::Hook:
            flight.startY = 0.4f * f.H;
            flight.legs = {leg(0.5f, {-1.2f * f.W, 0.8f * f.H}, 0.2f * f.SH)};
            scaleTo(flight, 0.1f);
            break;
        case Stroke::LegGlance:
        case Stroke::Sweep:
            flight.legs = {leg(0.5f, {0, 0}, 0.1f * f.H)};
            scaleTo(flight, 0.8f);
            break;
        default: return false;
    }
    // Caught out of sight: no fielder moves, the effects follow on their own.
    flight.catchEffectsAfter = 0.5f;
    return true;
}

bool planRuns(ShotFlight& flight, Stroke stroke, int runs, const Frame& f, const FlightGround& ground) {
    const float W = f.W;
    const float H = f.H;
    // All three choices are built before one is taken, so they must be free of side effects.
    // Anything but 1 or 2 gets the third.
    const auto pick = [runs](auto one, auto two, auto three) {
        return runs == 1 ? one : runs == 2 ? two : three;
    };
    switch (stroke) {
        case Stroke::CoverDrive:
        case Stroke::SquareDrive: {
            // The two drives share their times and heights and differ in x alone.
            const float wide = stroke == Stroke::CoverDrive ? 0.85f : 0.95f;
            flight.legs = {pick(leg(1, {(stroke == Stroke::CoverDrive ? 0.8f : 0.9f) * W, 0.45f * H}, 5),
                                leg(0.85f, {wide * W, 0.5f * H}), leg(0.9f, {wide * W, 0.55f * H}))};
            // More runs carry the ball further up the ground, so it also ends smaller.
            scaleTo(flight, pick(0.4f, 0.15f, 0.1f));
            return true;
        }
        case Stroke::SquareCut:
            // A single is lifted to 0.3 H first and ends at 0.31 H, which leaves just a low arc
            // between. Two and three runs start from the ball's own height and go straight.
            if (runs == 1) {
                flight.startY = 0.3f * H;
            }
            flight.legs = {pick(leg(0.4f, {1.2f * W, 0.31f * H}, 0.04f * H), leg(0.4f, {1.2f * W, 0.34f * H}),
                                leg(0.3f, {1.2f * W, 0.34f * H}))};
            scaleTo(flight, 0.4f);
            return true;
        case Stroke::StraightDrive: {
            // Measured from the ball, not from the screen's middle, so the drive keeps to the line
            // on which it was struck.
            const float x = f.ball.x + straightDriveOffset(ground.line, runs, W);
            flight.legs = {
                pick(leg(0.6f, {x, 0.4f * H}, 20), leg(1, {x, 0.45f * H}), leg(0.95f, {x, 0.55f * H}))};
            scaleTo(flight, pick(0.4f, 0.3f, 0.15f));
            return true;
        }
        case Stroke::Pull:
            if (runs == 1) {
                flight.startY = 0.3f * H;
            }
            // The end point is the same for each result and the pace tells them apart: three runs
            // take 1.2 seconds, a single 1.8.
            flight.legs = {leg(pick(1.8f, 1.4f, 1.2f), {-1.2f * W, 0.5f * H}, runs == 1 ? 0.04f * H : 0)};
            scaleTo(flight, 0.4f);
            return true;
        case Stroke::Hook:
            flight.startY = 0.4f * H;
            // A quick drop from 0.4 H to 0.18 H, then a slower move out past the left edge. The
            // shrinking spans both legs: 0.6 seconds for one or two runs, 0.4 for three.
            flight.legs = {leg(0.1f, {0.1f * W, 0.18f * H}),
                           leg(runs == 3 ? 0.3f : 0.5f, {-0.1f * W, 0.15f * H})};
            scaleTo(flight, 0.8f);
            return true;
        case Stroke::LegGlance:
            flight.legs = {leg(0.5f, {runs == 2 ? 0 : -0.1f * W, -0.1f * H}, 0.05f * H)};
            scaleTo(flight, 0.8f);
            return true;
        case Stroke::LateCut:
            if (runs == 1) {
                flight.startY = 0.3f * H;
            }
            flight.legs = {leg(runs == 1 ? 0.5f : 0.45f, {1.1f * W, 0.35f * H}, 0.04f * H)};
            scaleTo(flight, 0.6f);
            return true;
        case Stroke::Sweep:
            // The starting height is missing here because planShotFlight has already set it for
            // every sweep.
            flight.legs = {pick(leg(0.5f, {-0.1f * W, -0.1f * H}), leg(0.5f, {0, -0.1f * H}, 0.05f * H),
                                leg(0.5f, {-0.1f * W, -0.1f * H}, 0.05f * H))};
            scaleTo(flight, 0.8f);
            return true;
        case Stroke::LoftedDrive:
            flight.legs = {pick(leg(0.5f, {0.6f * W, 0.4f * H}), leg(0.7f, {0.46f * W, 0.55f * H}, 0.17f * H),
                                leg(0.95f, {0.9f * f.Bx, 0.55f * H}))};
            scaleTo(flight, pick(0.5f, 0.25f, 0.15f));
            return true;
        default: return false;
    }
}

// A boundary of the drives along the ground: an arc with the trail for an odd value, a run along the grass
// otherwise, each ending in a little hop at the rope.
void groundedFour(ShotFlight& flight, bool odd, float x, float oddFirstY, float oddLastY, float evenY,
                  bool evenHop, const Frame& f) {
    // Both arcs share x. The shrinking takes 0.7 seconds, so it is over when the first arc ends
    // and the last hop keeps its size.
    if (odd) {
        flight.streak = true;
        flight.legs = {leg(0.7f, {x, oddFirstY * f.By}, 0.5f * f.SH),
                       leg(0.3f, {x, oddLastY * f.By}, 0.05f * f.SH)};
        scaleTo(flight, 0.1f, 0.7f);
        return;
    }
    flight.legs = {leg(0.6f, {x, evenY * f.By})};
    // The cover and square drives ask for this hop. The straight and lofted drives stop where the
    // run along the grass ends, after 0.6 seconds.
    if (evenHop) {
        flight.legs.push_back(leg(0.2f, {x, 0.77f * f.By}, 0.05f * f.SH));
    }
    scaleTo(flight, 0.1f, 0.6f);
}

bool planBoundary(ShotFlight& flight, Stroke stroke, int runs, bool odd, const Frame& f,
                  const FlightGround& ground) {
    const bool six = runs == 6;
    const float W = f.W;
    const float H = f.H;
    switch (stroke) {
        case Stroke::CoverDrive:
        case Stroke::SquareDrive: {
            const bool cover = stroke == Stroke::CoverDrive;
            if (six) {
                flight.streak = true;
                const float first = cover ? 1.9f : 2.2f;
                const float second = cover ? 1.95f : 2.2f;
                // The long arc and the short hop last 1.3 seconds together, which is the time
                // given to the shrinking below.
                flight.legs = {leg(1, {first * f.Bx, 0.8f * f.By}, f.SH),
                               leg(0.3f, {second * f.Bx, 0.82f * f.By}, 0.05f * f.SH)};
                scaleTo(flight, 0.1f, 1.3f);
            } else {
                const float x = (odd ? (cover ? 1.6f : 1.9f) : (cover ? 1.5f : 1.7f)) * f.Bx;
                groundedFour(flight, odd, x, 0.7f, 0.77f, 0.75f, true, f);
            }
            return true;
        }
        case Stroke::SquareCut:
        case Stroke::LateCut:
        case Stroke::Pull: {
            // Both ends lie well outside the visible width, so the ball leaves the screen during
            // its move. planShadow repeats these figures for a four; change them together.
            const float x = stroke == Stroke::Pull ? -2 * W : 5 * W;
            if (six) {
                flight.legs = {leg(1, {x, H}, f.SH)};
                scaleTo(flight, 0.1f, 1.3f);
            } else {
                flight.legs = {leg(0.7f, {x, 0.5f * H}, 0.5f * f.SH)};
                scaleTo(flight, 0.1f);
            }
            return true;
        }
        case Stroke::StraightDrive:
            if (six) {
                flight.streak = true;
                flight.legs = {leg(1, {f.Bx, 0.9f * f.By}, 1.3f * f.SH)};
                scaleTo(flight, 0.1f, 1.3f);
            } else {
                // Four runs have no case of their own in straightDriveOffset: on the straight line
                // they get the same 0.01 W as two.
                const float x = f.ball.x + straightDriveOffset(ground.line, runs, W);
                groundedFour(flight, odd, x, 0.69f, 0.75f, 0.75f, false, f);
            }
            return true;
        case Stroke::LoftedDrive:
            if (six) {
                flight.streak = true;
                flight.legs = {leg(1, {f.Bx, 0.8f * f.By}, f.SH)};
                scaleTo(flight, 0.1f, 1.3f);
            } else {
                groundedFour(flight, odd, 0.9f * f.Bx, 0.69f, 0.75f, 0.75f, false, f);
            }
            return true;
        case Stroke::Hook:
            if (six) {
                flight.startY = 0.4f * H;
                flight.legs = {leg(0.5f, {-1.2f * W, 0.8f * H}, 0.2f * f.SH)};
            } else {
                flight.startY = 0.3f * H;
                flight.legs = {leg(0.55f, {-1.2f * W, 0.8f * H})};
            }
            scaleTo(flight, 0.1f);
            return true;
        case Stroke::LegGlance:
        case Stroke::Sweep:
            flight.legs = {six ? leg(0.3f, {0, -0.1f * H}, 0.2f * H) : leg(0.4f, {0, -0.1f * H}, 0.1f * H)};
            // A six ends at 1.1, so here the ball grows instead of shrinking.
            scaleTo(flight, six ? 1.1f : 1.0f);
            return true;
        default: return false;
    }
}

std::optional<ShadowFlight> planShadow(const ShotFlight& flight, Stroke stroke, int runs, bool odd,
                                       const Frame& f) {
    const Vec2 ball = f.ball;
    const auto size = f.size;
    // Needs at least one leg, since back() on an empty vector is undefined. Each planner fills the
    // legs before it returns true.
    const Vec2 target = flight.legs.back().target;
    const float seconds = flight.seconds();
    ShadowFlight shadow;
    if (stroke == Stroke::Hook) {
        return std::nullopt;
    }
    // Tested before the runs, because these two strokes keep their shadow for catches and sixes as
    // well. With no scale set, the shadow keeps its size.
    if (stroke == Stroke::LegGlance || stroke == Stroke::Sweep) {
        if (stroke == Stroke::Sweep) {
            shadow.placedAt = Vec2{ball.x + 0.2f * size.width, ball.y - 0.3f * size.height};
        }
        shadow.target = target;
        shadow.seconds = seconds;
        return shadow;
    }
    if (runs >= 1 && runs <= 3) {
        shadow.placedAt = Vec2{ball.x + 0.2f * size.width, ball.y - 0.3f * size.height};
        shadow.placedScale = 0.4f;
        // The shadow ends a fifth of the ball's height below the ball and shrinks to the same
        // scale.
        shadow.target = {target.x, target.y - 0.2f * size.height};
        shadow.seconds = seconds;
        shadow.scale = flight.endScale;
        // The late cut's single is the exception: the shadow has shrunk after 0.4 seconds while
        // the ball moves for 0.5.
        shadow.scaleSeconds = stroke == Stroke::LateCut && runs == 1 ? 0.4f : seconds;
        return shadow;
    }
    if (runs != 4) {
        return std::nullopt;
    }
    if (isOneOf(stroke,
                {Stroke::CoverDrive, Stroke::StraightDrive, Stroke::SquareDrive, Stroke::LoftedDrive})) {
        if (!odd) {
            shadow.placedAt = Vec2{ball.x + 0.1f * size.width, ball.y - 0.4f * size.height};
            shadow.placedScale = 0.4f;
            // The first leg is the run along the grass. The shadow stops there and does not follow
            // a hop, and its 0.6 seconds must match groundedFour.
            shadow.target = flight.legs.front().target;
            shadow.seconds = 0.6f;
            shadow.scale = 0.1f;
            shadow.scaleSeconds = 0.6f;
            return shadow;
        }
        const bool cover = stroke == Stroke::CoverDrive || stroke == Stroke::SquareDrive;
        // The last leg has the x of the first, so target.x serves for both. The shadow moves
        // during the first arc's 0.7 seconds and then lies still.
        shadow.target = {target.x, (cover ? 0.8f : 0.69f) * f.By};
        shadow.seconds = 0.7f;
        shadow.scale = 0.1f;
        shadow.scaleSeconds = 0.8f;
        return shadow;
    }
    // The cuts and the pull are left by now. The shadow goes to the ball's own target in the same
    // 0.7 seconds, at full size.
    shadow.target = {stroke == Stroke::Pull ? -2 * f.W : 5 * f.W, 0.5f * f.H};
    shadow.seconds = 0.7f;
    return shadow;
}

} // namespace

float ShotFlight::seconds() const {
    // The legs follow one another, so their times add up; a flight without legs gives 0.
    return std::accumulate(legs.begin(), legs.end(), 0.0f,
                           [](float sum, const FlightLeg& each) { return sum + each.seconds; });
}

bool hasFlight(Stroke stroke) {
    // The range test also turns away numbers cast to Stroke from outside the table.
    return stroke != Stroke::None && stroke != Stroke::OnDrive && stroke != Stroke::Block &&
           static_cast<int>(stroke) >= 1 && static_cast<int>(stroke) <= static_cast<int>(Stroke::LoftedDrive);
}

bool startsFlight(int runs, bool sameSide) {
    return runs != 0 && sameSide && runs != kBowled;
}

std::optional<ShotFlight> planShotFlight(Stroke stroke, int runs, int randomValue,
                                         const FlightGround& ground) {
    // Comparing with 0 rather than 1 keeps negative odd values odd, as -3 % 2 is -1.
    const bool odd = randomValue % 2 != 0;
    ShotFlight flight;
    // Set before planning and left alone by the planners, so it holds for a sweep with any result.
    if (stroke == Stroke::Sweep) {
        flight.startY = 0.2f * ground.height;
    }
    Frame frame{ground.width,
                ground.height,
                static_cast<float>(static_cast<int>(ground.stadiumHeight)),
                ground.stadiumBottomMid.x,
                ground.stadiumBottomMid.y,
                ground.ball,
                ground.ballSize};
    bool planned = false;
    switch (runs) {
        case kCaught: planned = planCatch(flight, stroke, odd, frame, ground); break;
        case 1:
        case 2:
        case 3: planned = planRuns(flight, stroke, runs, frame, ground); break;
        case 4:
        case 6: planned = planBoundary(flight, stroke, runs, odd, frame, ground); break;
        default: break;
    }
    if (!planned) {
        return std::nullopt;
    }
    // A flight that starts from a new height is measured from there, the shadow's placing included.
    if (flight.startY) {
        // Must come after the planners, which decide startY, and before planShadow, which places
        // the shadow by this y.
        frame.ball.y = *flight.startY;
    }
    // Together the two tests deny a shadow to catches and sixes, except for the leg glance and the
    // sweep.
    if (runs != kCaught || stroke == Stroke::LegGlance || stroke == Stroke::Sweep) {
        if (runs != 6 || stroke == Stroke::LegGlance || stroke == Stroke::Sweep) {
            flight.shadow = planShadow(flight, stroke, runs, odd, frame);
        }
    }
    flight.fadeSeconds = stroke == Stroke::CoverDrive ? 0.1f : 0.2f;
    return flight;
}

int fielderMovement(FielderMove move) {
    // The number tells a jump from a dive but not the side; fielderTag supplies that.
    switch (move) {
        case FielderMove::JumpRight:
        case FielderMove::JumpLeft: return 3;
        case FielderMove::DiveRight:
        case FielderMove::DiveLeft: return 2;
        case FielderMove::None: return 0;
    }
    return 0;
}

float catchEffectsDelay(FielderMove move) {
    // Counted from the start of the movement. A right jump starts at 0.5 seconds, so its effects
    // come at 1 second, just as the ball arrives.
    return move == FielderMove::DiveLeft ? 1.0f : 0.5f;
}

int fielderTag(FielderMove move) {
    switch (move) {
        case FielderMove::JumpRight:
        case FielderMove::DiveRight: return kRightFielderTag;
        case FielderMove::JumpLeft:
        case FielderMove::DiveLeft: return kLeftFielderTag;
        case FielderMove::None: return 0;
    }
    return 0;
}
