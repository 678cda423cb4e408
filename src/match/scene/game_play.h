// The screen on which a match is played: the ground with its players and ball, the bowling controls, the
// timing bar, the overlay and the waiting card, run ball by ball until both innings are over. Each concern
// lives in a file of its own in this folder; the live exchange reaches it as a DataListner.
#pragma once

#include "engine/armature.h"
#include "engine/effects.h"
#include "engine/ui.h"
#include "match/layers/control_pins.h"
#include "match/play/ball_flight.h"
#include "match/play/batting_input.h"
#include "match/play/bowling_controls.h"
#include "match/play/ground_pieces.h"
#include "match/play/limit_area.h"
#include "match/play/players.h"
#include "match/play/power_bar.h"
#include "match/play/strokes.h"
#include "match/play/timing_warnings.h"
#include "match/rules/after_ball.h"
#include "match/rules/ai_engine.h"
#include "match/rules/ball_in_play.h"
#include "match/rules/ball_messages.h"
#include "match/rules/data_listner.h"
#include "match/rules/shot_flights.h"
#include "match/scene/match_progress.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Ball;
class FieldLayer;
class GameHUDLayer;
class InGamePopup;
class ReactionLayer;

// The waiting card's kinds.
enum class WaitKind { FirstBall = 0, OwnFirstDelivery = 1, NextDelivery = 2, OpponentStroke = 3 };

// In-game states: playing, or waiting for the connection to come back.
enum class InGameState { Constructed = -1, Playing = 9, ConnectionLost = 10 };
enum class SchedulersState { Idle = -1, Armed = 0, Served = 1 };
enum class DataSendState { Nothing = -1, Acknowledgement = 4, Stroke = 5, Delivery = 6 };
enum class AlertState { WaitingCard = 2, None = 11 };

class GamePlay : public engine::Layer, public DataListner {
public:
    // Node tags on the scene and on the ground.
    static constexpr int kControlLayerTag = 2;
    static constexpr int kInningLayerTag = 3;
    static constexpr int kResultLayerTag = 4;
    static constexpr int kControlGroupTag = 5;
    static constexpr int kLeaveConfirmationTag = 6;
    static constexpr int kChatPopupTag = 9;
    static constexpr int kMarkerBoundaryTag = 16;
    static constexpr int kBallTrailTag = 22;
    static constexpr int kLightTrailTag = ground_tag::kLightTrail;
    static constexpr int kReplayTrailTag = 23;
    static constexpr int kBatsmanTag = ground_tag::kBatsman;
    static constexpr int kBowlerTag = ground_tag::kBowler;
    static constexpr int kUmpireTag = ground_tag::kUmpire;
    static constexpr int kRightFielder = ground_tag::kRightFielder;
    static constexpr int kLeftFielder = ground_tag::kLeftFielder;
    static constexpr int kRunsSignTag = ground_tag::kRunsSign;
    static constexpr int kStumpsTag = ground_tag::kStumps;
    static constexpr int kResultTag = 34;
    static constexpr int kBannerTag = 37;
    static constexpr int kTooLateTag = 38;
    static constexpr int kTooEarlyTag = 39;
    static constexpr int kWideBoundaryTag = 60;
    static constexpr int kNoBallSignTag = 61;
    // Button tags of the control layout.
    static constexpr int kServeTag = control_button::kServe;
    static constexpr int kPauseTag = control_button::kPause;
    static constexpr int kSwitchTag = control_button::kSwitch;

    // Made and initialised. Team selection instead allocates the scene, builds it over several frames and
    // initialises it last, at the hand-over.
    static std::shared_ptr<GamePlay> create();
    static std::shared_ptr<engine::Scene> scene();

    GamePlay();
    ~GamePlay() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- Building, in the order team selection calls them: setup.cpp, presentation.cpp
    void setGameEngineProperty();
    void CreateFildLayer();
    void CreateControlLayer();
    void CreateIngamePopup();
    void CreateHudLayer();
    void CreateInningChangeLayer();
    void addStadiumFlashAnimation();
    void createReactionBar();
    void addUmpireArmature();
    void addFielderArmature(bool newInnings);
    void addBowlerArmaure(bool newInnings);
    void addBoldArmature();
    void addNoballArmature();
    void addScoreArmature();
    void setBowlingBoundry();
    void changeBowlerPos(int side);
    void addBatsmanArmature(bool newInnings);
    // The non-striker, in the batting side's shirt; made with the ground and again at the innings change.
    void addNonStriker();

    // ---- The match under way: setup.cpp
    void setCurrentRole();
    void changePlayMode(Role role);
    void showPopup(WaitKind kind);
    void hidePopup();
    void scheduleDelay();
    void removeLayer();
    void cleanUP();
    void onBackKey() override;

    // ---- One ball: turn_cycle.cpp
    void endBollingSession();
    // What the end of a ball shows: the overs line, the score and the over panel, and the celebrations.
    void updateBall(const BallInPlay::Ended& ended);
    void updateOverPanel(bool reset);
    void changeBatsmanEffect();
    void changeBowlerEffect();

    // ---- Bowling: bowling.cpp
    void startBollingSession();
    void resetBallProperties();
    void servBall();
    void updatePowerBar(float seconds);
    void updateTimerBar(float seconds);
    void updateMarkerTimer(float seconds);
    void stopMarkerTimer();
    void tapHandler();
    void xtDoubleTapGesture(engine::Vec2 point);
    bool checkMarkerInsideLimiter(engine::Vec2 point) const;
    void onControllClicked(int tag);

    // ---- Batting: batting.cpp
    void manageBallingTime();
    void updateDiffBatBallTime(float seconds);
    // The bat-ball clock is the ball's; a stroke is timed a little after its reading.
    float getDifftimeBallBat() const { return thisBall().sinceRelease() + 0.05f; }
    void swipeRegister(float angle, ShotSide side);
    void tapRegister(Stroke stroke, ShotSide side);
    Stroke AnimeDecision(ShotSide side) const;
    void addAdjustDelyTime();
    void showWarnings(Timing timing);
    void createBating(ShotSide side, Stroke stroke, int runs, int randomValue);
    void updateBallHitAnimation();
    void runBallHitAnimation();
    void checkBatsmanBold();
    bool decisionWideBall();
    void updateScore();
    void runReactionBeforeSwipe();
    void setTickAfterShot(int runs, int randomValue);
    void runReactionActions(int runs);
    void resetReactionBar();
    void showRippleEffect(engine::Vec2 point);
    void checkBallBodyCollision();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // ---- The computer: computer.cpp
    int getAiBowlerWaitTime() const;
    void playBowllerAI();
    int getAiBatsmanWaitTime() const;
    void addRandomWaitBatsmanAI();
    void playBatting_AI();

    // ---- The live exchange: live_exchange.cpp
    void OnBallingDataRecieved() override;
    void OnBattingDataRecieved() override;
    void onAcknowledgeRecieved(int acknowledgement) override;
    void onConnectionpopupCallback(int code) override;
    void onConnectionState(int overlayType) override;
    // The opponent's delivery and stroke, as the exchange checked them on arrival; null when the message held
    // no record. Either is dropped when it does not fit the role and the moment of the ball.
    void playOpponentDelivery(const BollingData* received);
    void playOpponentStroke(const BattingData* received);
    void battingSimulationOnBollorSide();
    void drawSwpieAtBowlerSide(engine::Vec2 start, engine::Vec2 end);
    void swipeShowBoller(bool shown);
    void updateSwipeShowBoller(float seconds);
    void chatSent();
    void chatRecived();
    void sendAIChatMessage();
    // What this device sends to the opponent in a live match.
    void sendAcknowledgement(int acknowledgement);
    void sendBollingData(const BollingData& delivery);
    void sendBattingData(const BattingData& stroke);
    // Closes the "Opponent Left the Game" overlay a while after it opened.
    void removeExternalConnectionPopup();

    // ---- Innings change and the end: innings.cpp
    void switchRole(int kind);
    void inningChange_bowlingToBatting();
    void inningChange_BattingToBowling();
    void gameOver();
    void addDecisionLayer(Decision decision);
    void replaceGameScene();

    // ---- What is seen of a ball: presentation.cpp
    void runArmatureAnimation(int tag, int movement, float speed);
    void showScoreArm(int runs, int randomValue);
    void runNoBallAction();
    void setSceneForBatsman(Hand hand);
    void setSceneForBowler();
    void setBolwerBackWalk();
    void showScreenObjects(bool shown);
    void celebrateEvents(Side side);
    void playShotFlight(Stroke stroke, int runs, int randomValue);

    // The properties that the live exchange reads and sets.
    int getScoreHit() const { return thisBall().scoreHit(); }
    void setScoreHit(int score) { ball().setScoreHit(score); }
    bool getIsSameSide() const { return thisBall().sameSide(); }
    void setIsSameSide(bool same) { ball().setSameSide(same); }
    int getRoomID() const { return m_roomId; }
    bool getIsBold() const { return thisBall().bowled(); }
    void setIsBold(bool bowled) { ball().setBowled(bowled); }
    InGameState getInGameState() const { return m_inGameState; }
    void setInGameState(InGameState state) { m_inGameState = state; }
    SchedulersState getSchedulersState() const { return m_schedulersState; }
    DataSendState getDataSendState() const { return m_dataSendState; }
    void setDataSendState(DataSendState state) { m_dataSendState = state; }
    AlertState getAlertMsgState() const { return m_alertState; }
    int getBowlerSide() const { return m_bowlerSide; }
    void setBowlerSide(int side) { m_bowlerSide = side; }
    // The bowler as he stands for his run-up; a ball bowled from it keeps its own release figures.
    int getBowlerAnimeId() const { return static_cast<int>(m_runUp.move); }
    float getBowlerDelay() const { return m_runUp.releaseSeconds; }
    engine::Vec2 getBowlerStartPos() const { return m_runUp.start; }
    BowlerType getBowlerType() const { return m_bowlerType; }
    bool getIsNoBall() const { return thisBall().isNoBall(); }
    // The ball in play is the rules engine's; the scene changes it through its steps.
    const BallInPlay& thisBall() const;
    const MatchProgress& progress() const { return m_progress; }
    bool isGameOver() const { return m_gameOver; }
    const PowerBar& powerBar() const { return m_powerBar; }
    engine::Vec2 pitchPoint() const { return thisBall().delivery().pitchPoint; }

private:
    // setup.cpp
    // The ball in play, to change through its steps; it is the rules engine's state, not the scene's.
    BallInPlay& ball() const;
    bool isComputerMatch() const;
    bool isLiveMatch() const;
    bool isTournament() const;
    Role role() const;
    void scheduleComputerDelivery();
    void checkNetwork();
    void addExternalConnectionPopups();
    void openLeaveConfirmation(engine::Vec2 point);
    // turn_cycle.cpp
    BallCounts counts() const;
    // After the first end of a ball: the score, the crease, the spell, then the next ball or the change.
    void afterBallEnded(const BallInPlay::Ended& ended);
    void startNextBall();
    void resetBallMarks();
    // live_exchange.cpp
    bool acceptsDelivery() const;
    bool acceptsStroke() const;
    void setPauseTouchable(bool touchable);
    // innings.cpp
    void endFirstInnings();
    void inningChangeAction(const std::string& picture, bool entering);
    // bowling.cpp
    // The bowlers live in the rules engine; finding one changes nothing in the scene.
    BowlerStruct& bowlerWhileAiming() const;
    LimitArea limitArea() const;
    void stopLaunchTimers();
    // batting.cpp
    void registerStroke(Stroke stroke, ShotSide side);
    BatsmanStruct& striker();
    // presentation.cpp
    // The bowler of the delivery under way.
    BowlerStruct& bowlerOfThisBall() const;
    std::shared_ptr<engine::Armature> groundArmature(int tag) const;
    void prepareDelivery(bool keepBallHidden);
    // The delivery path of the ball and its shadow after the run-up; the release opens the batting input
    // when the player bats, or signals a no-ball when he bowls.
    void startDeliveryPath(bool withRelease);
    // The opponent's delivery, the computer's or a live player's: a new ball is counted, then the bowler runs
    // in and the ball follows its path, its pitch marked when asked.
    void openOpponentDelivery();
    void bowlOpponentDelivery(const BallInPlay::Release& figures, bool markPitch);
    void bowlerRunsIn();
    void stadiumCameraFlash();
    void stadiumScoreFlash(bool six);
    void badge(const std::string& picture);
    void onBannerDone(const std::string& movement);
    void animationEventHandler(engine::Armature& armature, engine::Armature::Event event,
                               const std::string& movement);
    void flipForHand(engine::Node& node) const;

    // Screen.
    engine::Rect m_visible;
    float m_diagonal = 0;
    float m_windowHeight = 960;

    // The course of the match.
    MatchProgress m_progress;
    ResultGate m_result;
    ForcedResult m_forced = ForcedResult::None;
    bool m_gameOver = false;
    bool m_roleSet = false;
    bool m_pendingToBatting = false;
    bool m_pendingToBowling = false;
    BowlingSpell m_userSpell;     // the player's bowlers
    BowlingSpell m_opponentSpell; // the opponent's
    BattingPlan m_aiPlan{};
    bool m_aiPlanReady = false;

    // How the scene shows and sends the ball in play; what the ball is belongs to the rules (thisBall).
    int m_roomId = 0;
    SchedulersState m_schedulersState = SchedulersState::Idle;
    InGameState m_inGameState = InGameState::Constructed;
    DataSendState m_dataSendState = DataSendState::Nothing;
    AlertState m_alertState = AlertState::None;
    // The bowler's stance before a ball: the side the switch chose (or the opponent bowled from), and the
    // run-up planned from it.
    int m_bowlerSide = 0;
    RunUp m_runUp;
    BowlerType m_bowlerType = BowlerType::Medium;
    // Where the marker aims the next delivery, in the right-handed batsman's frame.
    engine::Vec2 m_aimPoint;

    SwipeInput m_swipe;
    BattingData::SwipePair m_swipeX{};
    BattingData::SwipePair m_swipeY{};
    BollingData m_lastBolling;
    BattingData m_lastBatting;

    // The live exchange's mark: the opponent has shown he is in the match. Whether his delivery or stroke for
    // this ball has come, and the stroke until it is replayed, are the ball's own.
    bool m_peerReady = false;
    engine::Vec2 m_swipeGuideFrom;
    engine::Vec2 m_swipeGuideTo;
    float m_swipeGuideSeconds = 0;

    // Bowling controls.
    PowerBar m_powerBar;
    bool m_reloadPowerBar = false;
    LaunchClock m_timerKnob{kTimerKnobRate};
    LaunchClock m_markerKnob{kMarkerKnobRate};
    BowlingControls m_bowlingControls;
    TimingWarnings m_warnings;
    engine::Vec2 m_lastTouch;
    int m_tapCount = 0;

    // Presentation.
    int m_flashCount = 0;
    int m_boardCount = 0;
    bool m_boardSix = false;
    int m_reactionStep = 0;
    engine::Vec2 m_tickStart; // where the timing bar's tick rests before a delivery

    // Nodes.
    std::shared_ptr<FieldLayer> m_field;
    std::shared_ptr<engine::WidgetLayer> m_controlLayer;
    engine::WidgetPtr m_controls;
    std::shared_ptr<GameHUDLayer> m_hud;
    std::shared_ptr<InGamePopup> m_popup;
    std::shared_ptr<ReactionLayer> m_reaction;
    std::shared_ptr<engine::Layer> m_inningLayer;
    engine::WidgetPtr m_inningLayout;
    std::shared_ptr<engine::Armature> m_banner;
    std::shared_ptr<engine::Armature> m_noBallSign;
    std::shared_ptr<Ball> m_ball;
    std::shared_ptr<engine::Sprite> m_shadow;
    std::shared_ptr<engine::MotionStreak> m_ballTrail;
    std::shared_ptr<engine::MotionStreak> m_lightTrail;
    std::shared_ptr<engine::MotionStreak> m_replayTrail;
    std::shared_ptr<engine::Sprite> m_pitchMarker;
    std::shared_ptr<engine::Label> m_tapNow;
    std::shared_ptr<engine::Sprite> m_ripple;
    std::shared_ptr<engine::Label> m_rippleLabel;
    std::optional<BatsmanFigure> m_batsman;
    std::optional<BowlerFigure> m_bowler;
    struct InningsHomes {
        engine::Vec2 score, text1, text2, image;
    } m_homes;
};

// Finds a node by tag anywhere below the root; null when there is none.
engine::NodePtr findTagged(const engine::Node& root, int tag);
