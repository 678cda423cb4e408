// The guided practice match: a reduced copy of the match scene that teaches batting with three guided balls
// and bowling with two guided deliveries, or serves as batting-only or bowling-only practice. The swipe and
// the tap tutorial are this one class with two batting controls; both play on the match's own ball,
// figures, controls and rules.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/effects.h"
#include "engine/ui.h"
#include "match/play/batting_input.h"
#include "match/play/bowling_controls.h"
#include "match/play/players.h"
#include "match/play/power_bar.h"
#include "match/play/timing_warnings.h"
#include "match/rules/ball_in_play.h"
#include "tutorial/guided_balls.h"

#include <memory>
#include <optional>

class Ball;
class FieldLayer;
class GameHUDLayer;
class ReactionLayer;

enum class TutorialControl { Swipe = 1, Tap = 2 };

// The welcome and completion popups.
enum class TutePopup { BattingWelcome = 0, BattingDone = 1, BowlingWelcome = 2, BowlingDone = 3, None = 4 };

// The message strip's plate is drawn at this part of its height unless a message sets its own.
inline constexpr float kStripHeightShown = 0.6f;

// The practice's launch dial fills in twenty seconds, twice as long as the match's.
inline constexpr float kPracticeTimerKnobRate = 5;

class TutorialScene : public engine::Layer {
public:
    static constexpr int kPanelTag = 51;
    static constexpr int kInstructionTag = 52;
    static constexpr int kGoTag = 53;
    static constexpr int kSkipTag = 54;
    static constexpr int kPopupTag = 8;

    static std::shared_ptr<engine::Scene> scene(TutorialControl control);
    static std::shared_ptr<TutorialScene> create(TutorialControl control);

    explicit TutorialScene(TutorialControl control) : m_control(control) {}
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // Buttons: go and skip; serve, pause and over/around.
    void onTutorialClicked(int tag);
    void onControllClicked(int tag);

    // ---- Guidance: tutorial_guidance.cpp
    void showTutorialPopup(TutePopup kind);
    void showTutorialMessage(TuteMessage message);
    void showTutorialBatting();
    void showTutorialBowling();
    void hideTute();
    void setCurrentRole();
    void switchToBolling();
    void showWaitforBowlerMSG();
    void startBowlerAiAfterTuteShow();
    void showTimingAccuracy();
    void showEndTutePopup();
    void proceedToGameplay();
    void cleanUP();

    // ---- The balls: tutorial_balls.cpp
    void changePlayMode(Role role);
    void playBowllerAI();
    void manageBallingTime();
    void swipeRegister(float angle, ShotSide side);
    void tapRegister(Stroke stroke, ShotSide side);
    void startBollingSession();
    void updatePowerBar(float seconds);
    void updateTimerBar(float seconds);
    void updateMarkerTimer(float seconds);
    void tapHandler();
    void servBall();
    void changeBowlerPos(int side);
    void addRandomWaitBatsmanAI();
    void playBatting_AI();
    void endBollingSession();

    // What a test or the screen reads.
    TutorialControl control() const { return m_control; }
    TuteState getTutorialState() const { return m_state; }
    void setTutorialState(TuteState state) { m_state = state; }
    TutePopup popupKind() const { return m_popupKind; }
    // The balls bowled in each part, the one under way included; the scoreboard counts those that ended.
    int getBallDeliveredCount() const { return m_delivered; }
    int getBallRecievedCount() const { return m_received; }
    int guidedBalls() const { return m_guidedBalls; }
    int bowlingGuides() const { return m_bowlingGuides; }
    bool isFinished() const { return m_finished; }
    bool swipeAccepted() const { return m_swipe.isOpen(); }
    int getScoreHit() const;
    int getBowlerSide() const { return m_bowlerSide; }
    int powerPercent() const { return m_powerBar.percent(); }
    // Where the guided ball of that state pitches and where its hint ends, on this screen.
    engine::Vec2 guidePitch(TuteState ball) const;
    engine::Vec2 guideEnd(TuteState ball) const;
    const engine::WidgetPtr& popupRoot() const { return m_popupRoot; }
    const engine::WidgetPtr& overlay() const { return m_overlay; }
    const engine::WidgetPtr& controls() const { return m_controls; }
    const std::shared_ptr<Ball>& ball() const { return m_ball; }
    engine::Vec2 markerPoint() const;
    bool isGuided() const;

private:
    void buildField();
    void buildControls();
    void buildOverlay();
    void buildPopup();
    void placeStripHome();
    void addArmatures(bool rebuild);
    void runGo();
    void runSkip();
    void goToHub();
    void replaceWithNewTutorial();
    void stopEveryTimer();
    void placeStrip(float scaleX, float scaleY, float textScale);
    void startTuteSwipeStreak();
    void stopTuteSwipeStreak();
    void startDelivery(float runUpSeconds, bool toPlayer);
    void tipSound();
    void checkBatsmanBold();
    void resetReactionBar();
    void strokeAgainstBall(Stroke stroke, float speed);
    void runBallHitAnimation();
    void showRippleEffect(engine::Vec2 point);
    void manageRaeactions();
    void showTimingResult(int runs, Timing zone);
    void updateScore();
    void updateBall(const BallInPlay::Ended& ended);
    // The ball in play, which the practice changes through its steps as the match does.
    static BallInPlay& thisBall();
    LimitArea markerArea() const;
    Role role() const;
    bool leftHanded() const;
    engine::Vec2 visiblePoint(float fx, float fy) const;
    engine::Vec2 visiblePoint(engine::Vec2 fraction) const { return visiblePoint(fraction.x, fraction.y); }

    TutorialControl m_control;
    engine::Rect m_visible;

    // Limits and counters.
    int m_receivedLimit = 3;
    int m_deliveredLimit = 2;
    int m_totalLimit = 5;
    int m_delivered = 0;
    int m_received = 0;
    TuteState m_state = TuteState::None;
    int m_guidedBalls = 0;
    int m_bowlingGuides = 0;
    TutePopup m_popupKind = TutePopup::None;
    bool m_singlePart = false;
    bool m_finished = false;
    bool m_trailFollows = false;
    int m_bowlerSide = 0;

    // The ball in play is the rules engine's, as in a match (thisBall); here is where it is aimed from.
    engine::Vec2 m_pitchPoint;
    engine::Vec2 m_ballStart;
    engine::Vec2 m_tickStart; // where the timing bar's tick rests before a ball
    bool m_touchStarted = false;
    bool m_draggingMarker = false;

    // The match's controls: the swipe, the power bar, the two launch clocks and the bowler's widgets.
    SwipeInput m_swipe;
    PowerBar m_powerBar;
    LaunchClock m_timerKnob{kPracticeTimerKnobRate};
    LaunchClock m_markerKnob{kMarkerKnobRate};
    BowlingControls m_bowlingControls;
    TimingWarnings m_warnings;
    int m_tapCount = 0;

    // Nodes.
    std::shared_ptr<FieldLayer> m_field;
    std::shared_ptr<engine::WidgetLayer> m_controlLayer;
    engine::WidgetPtr m_controls;
    std::shared_ptr<ReactionLayer> m_reaction;
    std::shared_ptr<GameHUDLayer> m_hud;
    std::shared_ptr<engine::WidgetLayer> m_overlayLayer;
    engine::WidgetPtr m_overlay;
    engine::WidgetPtr m_strip;
    std::shared_ptr<engine::Widget> m_msgBg;
    std::shared_ptr<engine::Label> m_msgText;
    std::shared_ptr<engine::Widget> m_nice;
    std::shared_ptr<engine::Widget> m_skip;
    std::shared_ptr<engine::Widget> m_hand;
    engine::Vec2 m_msgBgHome, m_msgTextHome, m_stripHome;
    std::shared_ptr<engine::MotionStreak> m_hint;
    std::shared_ptr<engine::MotionStreak> m_lightTrail; // follows the player's finger while he bats
    std::shared_ptr<engine::WidgetLayer> m_popupLayer;
    engine::WidgetPtr m_popupRoot;
    engine::Vec2 m_popupHome;
    std::shared_ptr<Ball> m_ball;
    std::shared_ptr<engine::Sprite> m_shadow;
    std::shared_ptr<engine::Sprite> m_pitchMarker;
    std::shared_ptr<engine::Sprite> m_ripple; // where a practice tap fell
    std::optional<BatsmanFigure> m_batsman;
    std::optional<BowlerFigure> m_bowler;
};
