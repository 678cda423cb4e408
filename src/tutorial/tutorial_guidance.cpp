// The guidance of the tutorial: the parts and their start, the messages, the pointing hand, the hint trail
// of the swipe variant, the timing lesson and the completion popups.
#include "tutorial/tutorial_scene.h"

#include "core/constants/asset_names.h"
#include "engine/director.h"
#include "match/layers/reaction_layer.h"
#include "match/play/ground_pieces.h"
#include "match/rules/ball.h"
#include "tutorial/tutorial_singleton.h"
#include "tutorial/tutorial_timers.h"

namespace {

// Delays in seconds for scheduleOnce(). They add up: feedback stays for 2, the timing lesson for
// 3, and the bowler waits another 3, so the next ball starts about 8 seconds after the feedback
// message.
constexpr float kBowlerWait = 3;
constexpr float kLessonAfterFeedback = 2;
constexpr float kLessonLength = 3;
constexpr int kHandAction = 201;

// Only the Hit text depends on the control. A value outside the enum falls through to an empty
// string, so callers always get a valid pointer.
const char* messageText(TuteMessage message, TutorialControl control) {
    switch (message) {
        case TuteMessage::Hit:
            return control == TutorialControl::Tap ? "Tap on Screen to hit shot"
                                                   : "Swipe on Screen to hit shot";
        case TuteMessage::TryAgain: return "Let's try again";
        case TuteMessage::AnotherBall: return "Let's try another Ball";
        case TuteMessage::SetMarker: return "Set ball marker";
        case TuteMessage::Launch: return "Tap on Launch, to Bowl at desired Power";
        case TuteMessage::NiceShot: return "Nice Shot";
        case TuteMessage::EarlyShot: return "Early Shot";
        case TuteMessage::TimingAccuracy: return "Shot Timing Accuracy";
    }
    return "";
}

// Searches depth first: a child is tested before its own subtree, and that subtree before the next
// sibling, so with duplicate tags the first in that order wins. The root itself is not tested, and
// nullptr means no match.
engine::NodePtr findTag(const engine::Node& root, int tag) {
    for (const engine::NodePtr& child : root.children()) {
        if (child->tag() == tag) {
            return child;
        }
        if (auto found = findTag(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Starts the part that the rules engine's current role names, so a caller that switches parts must
// set the role first. Batting waits for the computer's delivery, while bowling hands the turn to
// the player at once.
void TutorialScene::setCurrentRole() {
    if (role() == Role::Bowling) {
        changePlayMode(Role::Bowling);
        switchToBolling();
        return;
    }
    changePlayMode(Role::Batting);
    showWaitforBowlerMSG();
    // Only a first launch enters the guided states from here. The delivery is still waiting on its
    // timer, so setting the state after scheduling is early enough.
    if (TutorialSingleton::Instance().getIsFirstLaunch()) {
        m_state = TuteState::Ball1;
    }
}

void TutorialScene::switchToBolling() {
    changePlayMode(Role::Bowling);
    startBollingSession();
}

void TutorialScene::showWaitforBowlerMSG() {
    scheduleOnce(tutorial_timer::kComputerBowler, kBowlerWait, [this] { playBowllerAI(); });
}

// Runs from the kTimingLesson timer. The state has to be Timing before showTutorialBatting() is
// called, because that method picks what to show from m_state.
void TutorialScene::showTimingAccuracy() {
    m_nice->setVisible(false);
    m_state = TuteState::Timing;
    showTutorialBatting();
}

// Ends a timing lesson and chooses the next ball from the number of lessons already finished: 0
// gives Ball2, 1 gives Ball3, and later ones give None, which makes showTutorialBatting() return
// at once. The hints are hidden before the state changes because hideTute() reads m_state.
void TutorialScene::startBowlerAiAfterTuteShow() {
    hideTute();
    m_state = m_guidedBalls == 0 ? TuteState::Ball2 : m_guidedBalls == 1 ? TuteState::Ball3 : TuteState::None;
    showWaitforBowlerMSG();
    ++m_guidedBalls;
}

void TutorialScene::showEndTutePopup() {
    showTutorialPopup(role() == Role::Bowling ? TutePopup::BowlingDone : TutePopup::BattingDone);
}

// Centres the message at 40% of the visible height. The background and text are positioned in the
// strip's own space, so the strip must already stand at its final place when the world point is
// converted.
void TutorialScene::placeStrip(float scaleX, float scaleY, float textScale) {
    const engine::Vec2 at = m_strip->toNodeSpace(visiblePoint(0.5f, 0.4f));
    m_msgBg->setVisible(true);
    m_msgBg->setScale(scaleX, scaleY);
    m_msgBg->setPosition(at);
    m_msgText->setScale(textScale);
    m_msgText->setPosition(at);
}

// Puts every part of the strip back to its home position and full scale before applying the
// message's own layout, so nothing from the previous message carries over. Feedback messages also
// schedule the timing lesson, which makes this method part of the lesson's flow and not just its
// display.
void TutorialScene::showTutorialMessage(TuteMessage message) {
    m_nice->setVisible(false);
    m_msgText->stopAllActions();
    m_msgText->setPosition(m_msgTextHome);
    m_msgText->setScale(1);
    m_msgText->setText("");
    m_msgText->setVisible(true);
    m_msgBg->setPosition(m_msgBgHome);
    m_msgBg->setScale(1);
    m_msgBg->setVisible(true);
    m_strip->setPosition(m_stripHome);
    m_strip->setVisible(true);
    m_msgText->setText(messageText(message, m_control));
    switch (message) {
        case TuteMessage::Launch: m_msgText->setScale(0.65f); break;
        case TuteMessage::NiceShot:
            // Praise after Ball1 or Ball2 leads to a timing lesson; on Ball3 and outside the
            // guided balls it only shows the picture. The picture replaces the strip's text and
            // background.
            if (m_state == TuteState::Ball1 || m_state == TuteState::Ball2) {
                scheduleOnce(tutorial_timer::kTimingLesson, kLessonAfterFeedback,
                             [this] { showTimingAccuracy(); });
            }
            m_msgText->setText("");
            m_msgBg->setVisible(false);
            m_nice->setVisible(true);
            break;
        case TuteMessage::EarlyShot:
            // An early shot leads to the lesson on Ball2 alone. In other states the message stays
            // in its usual place and no timer is started.
            if (m_state == TuteState::Ball2) {
                placeStrip(0.4f, 0.4f, 0.72f);
                scheduleOnce(tutorial_timer::kTimingLesson, kLessonAfterFeedback,
                             [this] { showTimingAccuracy(); });
            }
            break;
        case TuteMessage::TimingAccuracy:
            m_hand->runAction(engine::fadeIn(0.1f));
            placeStrip(0.65f, 0.5f, 0.72f);
            // The lesson ends itself: this timer hides the hints, moves the state on and schedules
            // the next delivery.
            scheduleOnce(tutorial_timer::kAfterLesson, kLessonLength,
                         [this] { startBowlerAiAfterTuteShow(); });
            break;
        default: break;
    }
    // A vertical scale of exactly 1 means no layout above has changed it, so the strip gets its
    // normal height here. The 0.4 and 0.5 set through placeStrip() are left alone.
    // placeStripHome() reckons with the same factor, so the two must agree.
    if (m_msgBg->scaleY() == 1) {
        m_msgBg->setScale(m_msgBg->scaleX(), kStripHeightShown);
    }
}

// Clears the old streak before moving the hint to the hand; otherwise a line could be drawn from
// where the last round ended. The hint is a direct child of the scene while the hand sits inside
// the overlay, hence the world position. Without the swipe control there is no hint and nothing
// happens.
void TutorialScene::startTuteSwipeStreak() {
    if (!m_hint) {
        return;
    }
    m_hint->reset();
    m_hint->setPosition(m_hand->worldPosition());
    m_hint->setVisible(true);
    schedule(tutorial_timer::kHintTrail, 0, [this] {
        if (m_hint && m_hand) {
            m_hint->setPosition(m_hand->worldPosition());
        }
    });
}

// Only stops the hint from following the hand. What has been drawn stays visible until hideTute()
// hides it or the next start resets it.
void TutorialScene::stopTuteSwipeStreak() {
    unschedule(tutorial_timer::kHintTrail);
}

// Shows the hint for the current state, on a first launch and in the batting part only. A guided
// ball gets a message and a hand acting out the tap or swipe, and then input is opened; the Timing
// state points the hand at the reaction layer's tick instead.
void TutorialScene::showTutorialBatting() {
    if (m_state == TuteState::None || role() == Role::Bowling ||
        !TutorialSingleton::Instance().getIsFirstLaunch()) {
        return;
    }
    auto toHand = [this](engine::Vec2 world) { return m_hand->parent()->toNodeSpace(world); };
    m_hand->stopAllActions();
    if (const GuidedBall* guided = guidedBall(m_state)) {
        showTutorialMessage(guided->hint);
        // The ball and its shadow are frozen where they are, so the hand has a still target while
        // the player reads.
        m_ball->stopAllActions();
        m_shadow->stopAllActions();
        // The waiting ball is what the hand points at: it is drawn in front of the batsman, whose pad would
        // hide it at some of the lesson's pitch points.
        m_ball->setZOrder(ground_depth::kLightTrail);
        m_hand->setOpacity(0);
        m_hand->setVisible(true);
        m_hand->runAction(engine::fadeIn(0.05f));
        // The tap is a small bob between 20% and 21% of the visible height: 6 units up and down on
        // a height of 600.
        if (m_control == TutorialControl::Tap) {
            const engine::Vec2 from = toHand(visiblePoint(guided->tapHandX, 0.2f));
            const engine::Vec2 to = toHand(visiblePoint(guided->tapHandX, 0.21f));
            m_hand->setPosition(from);
            m_hand->runAction(engine::repeatForever(
                                  engine::sequence({engine::moveTo(0.5f, to), engine::moveTo(0.5f, from)})),
                              kHandAction);
        } else {
            const engine::Vec2 from = toHand(guidePitch(m_state));
            const engine::Vec2 to = toHand(guideEnd(m_state));
            m_hand->setPosition(from);
            // The trail starts from the hand's current world position, so the hand must be placed
            // first.
            startTuteSwipeStreak();
            m_hint->setVisible(true);
            // One round takes 1.55 seconds: a one-second drag, a fade, a quick return and a fade
            // in. The trail is detached before the hand goes back, since it would otherwise draw a
            // stroke in the wrong direction, and it is restarted once the hand is visible again.
            m_hand->runAction(engine::repeatForever(engine::sequence({
                                  engine::moveTo(1.0f, to),
                                  engine::fadeOut(0.25f),
                                  engine::call([this] { stopTuteSwipeStreak(); }),
                                  engine::moveTo(0.05f, from),
                                  engine::fadeIn(0.25f),
                                  engine::call([this] { startTuteSwipeStreak(); }),
                              })),
                              kHandAction);
        }
        // The player's swipe is accepted from here on. runSkip() undoes both of these settings
        // when it leaves the batting part.
        m_swipe.open();
        m_trailFollows = true;
        return;
    }
    if (m_state == TuteState::Timing) {
        showTutorialMessage(TuteMessage::TimingAccuracy);
        // The tick may sit at any depth in the reaction layer. Without the layer or the tick, the
        // hand points at a fixed spot near the left edge, halfway up.
        engine::NodePtr tick = m_reaction ? findTag(*m_reaction, ReactionLayer::kTick) : nullptr;
        const engine::Vec2 from = tick ? toHand(tick->worldPosition()) : toHand(visiblePoint(0.1f, 0.5f));
        const engine::Size hand = m_hand->size();
        // Moves right and down by half the hand's drawn size. A hand 100 units square at scale 0.5
        // moves 25 each way.
        const engine::Vec2 to =
            from + engine::Vec2{0.5f * hand.width * m_hand->scale(), -0.5f * hand.height * m_hand->scale()};
        m_hand->setPosition(from);
        m_hand->setOpacity(0);
        m_hand->setVisible(true);
        m_hand->runAction(engine::fadeIn(0.1f));
        m_hand->runAction(
            engine::repeatForever(engine::sequence({engine::moveTo(0.5f, to), engine::moveTo(0.5f, from)})),
            kHandAction);
    }
}

// Removes every hint and returns the message parts to their home layout. Each part is checked
// because cleanUP() also calls this. It stops the trail timer but leaves the lesson and bowler
// timers running, and does not change m_state.
void TutorialScene::hideTute() {
    if (m_hint) {
        m_hint->setVisible(false);
        m_hint->reset();
        // An unguided state has no pitch point, and guidePitch() would give the zero vector, so
        // the hint is then left where it is.
        if (isGuided()) {
            m_hint->setPosition(guidePitch(m_state));
        }
        stopTuteSwipeStreak();
    }
    if (m_hand) {
        m_hand->stopAllActions();
        m_hand->setVisible(false);
    }
    if (m_msgText) {
        m_msgText->stopAllActions();
        m_msgText->setText("");
        m_msgText->setVisible(false);
        m_msgText->setPosition(m_msgTextHome);
        m_msgText->setScale(1);
    }
    if (m_msgBg) {
        m_msgBg->setPosition(m_msgBgHome);
        m_msgBg->setScale(1);
        m_msgBg->setVisible(false);
    }
    if (m_strip) {
        m_strip->setVisible(false);
    }
    if (m_nice) {
        m_nice->setVisible(false);
    }
}

// Teaches bowling in two steps chosen by m_state. Marker shows how to drag the ball marker while
// serving is blocked; Launch then arms the controls and points at the serve button. In other
// states it does nothing.
void TutorialScene::showTutorialBowling() {
    const float dialsHidden = 0;
    if (m_state == TuteState::Marker) {
        showTutorialMessage(TuteMessage::SetMarker);
        m_bowlingControls.blinkServe(false);
        m_bowlingControls.showTimerKnob(dialsHidden);
        m_bowlingControls.showMarkerKnob(dialsHidden);
        m_bowlingControls.showTimerKnobFrame(false);
        for (int tag : {BowlingControls::kTimerKnobTag, BowlingControls::kMarkerKnobTag}) {
            if (auto knob = findTag(*m_controls, tag)) {
                knob->setVisible(false);
            }
        }
        // Power is set to zero and both dial timers are stopped, so neither timer moves a dial
        // while the marker is being explained.
        m_powerBar.setPercent(0);
        m_bowlingControls.showPower(0);
        unschedule(tutorial_timer::kLaunchDial);
        unschedule(tutorial_timer::kMarkerDial);
        if (auto serve = m_controls->find<engine::Widget>("serveBtn")) {
            serve->setVisible(true);
            // The button can be seen but not pressed until the Launch step makes it touchable.
            serve->setTouchable(false);
        }
        auto marker = m_controls->find<engine::Widget>("marker");
        marker->setVisible(true);
        auto toHand = [this](engine::Vec2 world) { return m_hand->parent()->toNodeSpace(world); };
        const engine::Vec2 markerWorld = marker->worldPosition();
        // The hand starts 15% of the marker's height below it and keeps that offset at the target.
        // For a marker 100 high, it stays 15 lower throughout.
        const engine::Vec2 start = toHand(markerWorld - engine::Vec2{0, 0.15f * marker->size().height});
        const engine::Vec2 target = guidePitch(TuteState::Ball3);
        m_hand->stopAllActions();
        m_hand->setAnchor({0, 1});
        m_hand->setPosition(start);
        m_hand->setOpacity(255);
        m_hand->setVisible(true);
        // Both legs last as long as the marker's own legs below, so hand and marker travel
        // together as if one dragged the other.
        m_hand->runAction(engine::repeatForever(engine::sequence(
                              {engine::moveTo(1.0f, toHand(target) + (start - toHand(markerWorld))),
                               engine::moveTo(1.0f, start)})),
                          kHandAction);
        // The home position is read before the movement starts, in the parent's space. The target
        // is a world point and has to be converted into that same space.
        const engine::Vec2 markerHome = marker->position();
        const engine::Vec2 markerTarget = marker->parent()->toNodeSpace(target);
        marker->stopAllActions();
        marker->runAction(engine::repeatForever(
            engine::sequence({engine::moveTo(1.0f, markerTarget), engine::moveTo(1.0f, markerHome)})));
        return;
    }
    if (m_state == TuteState::Launch) {
        showTutorialMessage(TuteMessage::Launch);
        m_bowlingControls.arm();
        m_bowlingControls.blinkServe(true);
        m_bowlingControls.showTimerKnob(0);
        m_bowlingControls.showMarkerKnob(0);
        auto serve = m_controls->find<engine::Widget>("serveBtn");
        serve->setVisible(true);
        serve->setTouchable(true);
        const engine::Vec2 from = m_hand->parent()->toNodeSpace(serve->worldPosition());
        const engine::Size hand = m_hand->size();
        const engine::Vec2 to =
            from + engine::Vec2{0.5f * hand.width * m_hand->scale(), -0.5f * hand.height * m_hand->scale()};
        m_hand->stopAllActions();
        m_hand->setAnchor({0, 1});
        m_hand->setPosition(from);
        m_hand->setOpacity(255);
        m_hand->setVisible(true);
        m_hand->runAction(
            engine::repeatForever(engine::sequence({engine::moveTo(0.5f, to), engine::moveTo(0.5f, from)})),
            kHandAction);
        // At a count of 2 the launch dial's timer is stopped as well; at other counts this step
        // leaves it as it is.
        if (m_bowlingGuides == 2) {
            unschedule(tutorial_timer::kLaunchDial);
        }
    }
}

// Gives the marker's world position, or the zero vector when the controls or the marker are
// absent. A caller cannot tell that result from a marker at the origin.
engine::Vec2 TutorialScene::markerPoint() const {
    auto marker = m_controls ? m_controls->findOrNull("marker") : nullptr;
    return marker ? marker->worldPosition() : engine::Vec2{};
}

// Turns the guided ball's pitch fractions into a point on the visible area. States without a
// guided ball give the zero vector, so check isGuided() where that matters.
engine::Vec2 TutorialScene::guidePitch(TuteState ball) const {
    const GuidedBall* guided = guidedBall(ball);
    return guided != nullptr ? visiblePoint(guided->pitch) : engine::Vec2{};
}

engine::Vec2 TutorialScene::guideEnd(TuteState ball) const {
    const GuidedBall* guided = guidedBall(ball);
    return guided != nullptr ? visiblePoint(guided->hintEnd) : engine::Vec2{};
}
