/*
 * Drives the armatures of the batsman and the bowler and plans the bowler's run-up. The batsman
 * goes from a stroke back to idle when the stroke's completion is reported, and his contact frame
 * tells when the bat meets the ball. For the bowler, planRunUp picks start, movement and release;
 * standAt must store that plan before runIn or walkBack, which both start from it.
 */
#include "match/play/players.h"

#include "core/constants/asset_names.h"
#include "engine/action.h"

#include <array>
#include <utility>

namespace {

// By stroke, in the order of movement_name::kStrokes.
constexpr std::array<int, 12> kContactFrames = {13, 7, 12, 9, 12, 16, 6, 4, 6, 6, 14, 13};

constexpr int kWalkBackAction = 281;

} // namespace

int BatsmanFigure::contactFrame(std::string_view movement) {
    // Both tables are read with one index, so a stroke added to kStrokes needs its frame at the
    // same place in kContactFrames.
    for (std::size_t i = 0; i < movement_name::kStrokes.size(); ++i) {
        if (movement == movement_name::kStrokes[i]) {
            return kContactFrames[i];
        }
    }
    return -1;
}

void BatsmanFigure::playStroke(Stroke stroke, float speed) {
    m_armature->play(static_cast<int>(stroke), speed);
}

void BatsmanFigure::rest() {
    play(*m_armature, BatsmanPose::Idle, 1.0f);
}

bool BatsmanFigure::atContact() const {
    const int frame = contactFrame(m_armature->movementName());
    // The check for -1 matters: any frame is at least -1, so a movement that is no stroke would
    // otherwise count as contact. Later frames still count, so an update that skips the exact
    // frame does not miss it.
    return frame >= 0 && m_armature->currentFrame() >= frame;
}

void BatsmanFigure::onStrokeComplete(const std::string& movement) {
    // Only strokes lead back to idle; the end of another movement changes nothing.
    if (contactFrame(movement) >= 0) {
        rest();
    }
}

RunUp planRunUp(BowlerType type, BowlerSide side, const BowlerStance& s) {
    const float x0 = 0.57f * s.visibleWidth + s.visibleOrigin.x;
    const float x1 = 0.42f * s.visibleWidth + s.visibleOrigin.x;
    const float y0 = kBowlerStandHeight * s.visibleHeight + s.visibleOrigin.y;
    const float w = s.box.width;
    const float h = s.box.height;
    // A box of 100 by 160 is tall at 1.6, one of 100 by 150 is not; a zero width never is, and is
    // not divided by.
    const bool tall = w > 0 && h / w > 1.5f;
    const bool around = side == BowlerSide::Around;

    RunUp runUp;
    // In a view 640 wide with its origin at 0, he starts at x = 268.8 around the wicket and at
    // 364.8 otherwise.
    runUp.start = around ? engine::Vec2{x1, y0} : engine::Vec2{x0, y0};
    switch (type) {
        case BowlerType::Fast:
        case BowlerType::Medium:
            runUp.move = BowlerRun::PaceRunUp;
            runUp.releaseSeconds = 1.74f;
            if (around) {
                runUp.release = {tall ? x1 + 0.4f * w : x1, y0 + 0.41f * h};
            } else if (type == BowlerType::Medium && tall) {
                runUp.release = {1.01f * x0, y0 + 0.5f * h};
            } else {
                runUp.release = {x0, y0 + 0.5f * h};
            }
            break;
        case BowlerType::LegSpin:
        case BowlerType::OffBreak:
            runUp.move = BowlerRun::SpinRunUp;
            runUp.releaseSeconds = 1.64f;
            runUp.release =
                around ? engine::Vec2{1.05f * x1, y0 + 0.1f * h} : engine::Vec2{1.04f * x0, y0 + 0.1f * h};
            break;
        default:
            runUp.move = BowlerRun::PaceRunUp;
            runUp.releaseSeconds = 1.66f;
            runUp.release = {x0, y0};
            break;
    }
    return runUp;
}

void BowlerFigure::standAt(const RunUp& runUp) {
    m_runUp = runUp;
    m_armature->setVisible(true);
    reset();
}

void BowlerFigure::reset() {
    // A walk back still under way would go on moving and shrinking him, and its last step would
    // put him back on the start in mid run.
    m_armature->stopAction(kWalkBackAction);
    m_armature->showFrame(static_cast<int>(m_runUp.move), 0);
    m_armature->setScale(1.0f);
    m_armature->setPosition(m_runUp.start);
}

void BowlerFigure::runIn(float speed) {
    reset();
    play(*m_armature, m_runUp.move, speed);
}

void BowlerFigure::walkBack(float visibleWidth, float visibleHeight) {
    const bool spinner = m_runUp.move == BowlerRun::SpinRunUp;
    engine::Armature& bowler = *m_armature;
    bowler.stopAction(kWalkBackAction);
    // He appears a little above his start and smaller, then shrinks further as he moves, which
    // reads as walking away.
    bowler.setPosition(m_runUp.start + engine::Vec2{0, 0.1f * bowler.size().height});
    bowler.setScale(0.7f);
    play(bowler, BowlerRun::WalkBack, spinner ? 1.0f : 0.5f);
    const engine::Vec2 by = spinner ? engine::Vec2{0.05f * visibleWidth, 0.015f * visibleHeight}
                                    : engine::Vec2{0, 0.02f * visibleHeight};
    std::weak_ptr<engine::Armature> weak = m_armature;
    // The plan is copied and the armature held weakly, so the last step needs neither this figure
    // nor a living armature. A new plan cannot be undone by the old copy, since standAt stops this
    // action through reset.
    const RunUp runUp = m_runUp;
    bowler.runAction(engine::sequence({
                         engine::spawn({engine::moveBy(kWalkBackSeconds, by),
                                        engine::scaleTo(kWalkBackSeconds, spinner ? 0.5f : 0.57f)}),
                         engine::call([weak, runUp] {
                             if (auto armature = weak.lock()) {
                                 armature->showFrame(static_cast<int>(runUp.move), 0);
                                 armature->setScale(1.0f);
                                 armature->setPosition(runUp.start);
                             }
                         }),
                     }),
                     kWalkBackAction);
}
