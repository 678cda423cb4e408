// The rules state of one match: its settings, the line-ups, the ball in play and the judge of a stroke.
#pragma once

#include "core/constants/match_codes.h"
#include "core/util/single_instance.h"
#include "engine/geometry.h"
#include "match/rules/ball_in_play.h"
#include "match/rules/line_up.h"
#include "match/rules/stroke_judge.h"

#include <vector>

struct ShopStruct;

class GameEngine {
public:
    static GameEngine& Instance();
    static void purgeGameEngine();

    Role GetCurrentRole() const { return m_role; }
    void SetCurrentRole(Role role) { m_role = role; }
    Side battingSide() const { return m_role == Role::Bowling ? Side::Opponent : Side::User; }
    PlayProfile getPlayProfile() const { return m_playProfile; }
    void setPlayProfile(PlayProfile profile) { m_playProfile = profile; }
    BattingControl getPlayerControls() const { return m_control; }
    // Anything but the tap scheme is stored as the swipe scheme.
    void setPlayerControls(BattingControl control);

    // The countries are the sides' rows of the recolour table.
    int getUserCountry() const { return m_userCountry; }
    void setUserCountry(int row) { m_userCountry = row; }
    int getOponCountry() const { return m_oponCountry; }
    void setOponCountry(int row) { m_oponCountry = row; }
    int getStadium() const { return m_stadium; }
    void setStadium(int number) { m_stadium = number; }
    Hand getBatsmanHand() const { return m_batsmanHand; }
    void setBatsmanHand(Hand hand) { m_batsmanHand = hand; }
    Hand getBowlerHand() const { return m_bowlerHand; }
    void setBowlerHand(Hand hand) { m_bowlerHand = hand; }

    // The visible rectangle of the screen, which the lines, lengths and flight times are measured against.
    // The scene sets it when a match or a tutorial starts; until then it is the design's 640 by 960.
    const engine::Rect& screen() const { return m_screen; }
    void setScreen(const engine::Rect& visible);

    // The ball from its bowling to its end; the match and the tutorial change it through its steps.
    BallInPlay& thisBall() { return m_ball; }
    const BallInPlay& thisBall() const { return m_ball; }
    // From the bowling of a ball to its end.
    bool getIsBallServed() const { return m_ball.inPlay(); }
    // 0 in every match and tutorial; nothing sets another value.
    int GetPlayMode() const { return m_playMode; }
    void SetPlayMode(int mode) { m_playMode = mode; }

    engine::Vec2 getStadiumBottom_Mid() const { return m_stadiumPoint; }
    void setStadiumBottom_Mid(engine::Vec2 point) { m_stadiumPoint = point; }
    float getStadiumHight() const { return m_stadiumHeight; }
    void setStadiumHight(float height) { m_stadiumHeight = height; }
    engine::Vec2 getBigStumpPos() const { return m_bigStumpPos; }
    void setBigStumpPos(engine::Vec2 point) { m_bigStumpPos = point; }

    void setUserBatsman(BatsmanList list) { m_userBatsmen = std::move(list); }
    void setOponentBatsman(BatsmanList list) { m_oponentBatsmen = std::move(list); }
    void setUserBowlers(BowlerList list) { m_userBowlers = std::move(list); }
    void setOponentBowlers(BowlerList list) { m_oponentBowlers = std::move(list); }
    BatsmanList& getUserBatsman() { return m_userBatsmen; }
    BatsmanList& getOponentBatsman() { return m_oponentBatsmen; }
    BowlerList& getUserBowlers() { return m_userBowlers; }
    BowlerList& getOponentBowlers() { return m_oponentBowlers; }
    BatsmanList& batsmen(Side side) { return side == Side::User ? m_userBatsmen : m_oponentBatsmen; }
    BowlerList& bowlers(Side side) { return side == Side::User ? m_userBowlers : m_oponentBowlers; }

    // A peer may send a short line-up: past the end these give its last player, or a substitute if it is
    // empty.
    BatsmanStruct& batsman(Side side, int position);
    BowlerStruct& bowler(Side side, int over);
    BowlerStruct& getUserBowlers(int over) { return bowler(Side::User, over); }
    BowlerStruct& getOponentBowlers(int over) { return bowler(Side::Opponent, over); }

    // Works out the three flight times of a delivery and keeps its pitch point.
    void SetBallAirTimeBeforeTip(engine::Vec2 release, engine::Vec2 pitchPoint, Pace pace, float bowlerSpeed);
    // The flight's figures are the ball's own; these read and write them there.
    float GetAirTimeTip() const { return flight().toPitch; }
    float GetAirTimeTipStump() const { return flight().pitchToStumps; }
    float GetAirTimeStumpKeeper() const { return flight().stumpsToKeeper; }
    float TotalAirTime() const { return GetAirTimeTip() + GetAirTimeTipStump() + GetAirTimeStumpKeeper(); }
    engine::Vec2 getTipPos() const { return flight().pitchPoint; }
    void setTipPos(engine::Vec2 point) { m_ball.m_flight.pitchPoint = point; }
    Pace getBALL_PACE() const { return flight().pace; }
    void setBALL_PACE(Pace pace) { m_ball.m_flight.pace = pace; }
    LengthBand GetBallPitchPos() const { return flight().band; }
    void SetBallPitchPos(LengthBand band) { m_ball.m_flight.band = band; }
    float GetBatsmanHitTime() const { return flight().hitTime; }
    void SetBatsManHitTime(float secondsSinceRelease) { m_ball.m_flight.hitTime = secondsSinceRelease; }

    TimingZones getReactionTimeZones() const;
    // The runs of the stroke played at the stored hit time, or kCaught.
    int scoreHit(int randomValue, float earlyFactor, float lateFactor, float skill);
    // Both give the timing of the stroke last judged.
    Timing getShotTime() const { return flight().timing; }
    Timing getReactionType() const { return flight().timing; }
    static bool IsBallBatSameSide(Line line, ShotSide side);

    static void applyItemsOnBatsman(const BatsmanList& batsmen, const std::vector<ShopStruct>& items);
    static void applyItemsOnBowler(const BowlerList& bowlers, const std::vector<ShopStruct>& items);

private:
    friend class SingleInstance<GameEngine>;
    GameEngine();
    const BallInPlay::Flight& flight() const { return m_ball.flight(); }

    engine::Rect m_screen{{0, 0}, {640, 960}};
    int m_playMode = 0;
    Role m_role = Role::None;
    PlayProfile m_playProfile = PlayProfile::None;
    BattingControl m_control = BattingControl::Swipe;
    int m_userCountry = 0;
    int m_oponCountry = 0;
    int m_stadium = 1;
    Hand m_batsmanHand = Hand::Right;
    Hand m_bowlerHand = Hand::Right;

    engine::Vec2 m_stadiumPoint{};
    float m_stadiumHeight = 0;
    engine::Vec2 m_bigStumpPos{};

    BatsmanList m_userBatsmen;
    BatsmanList m_oponentBatsmen;
    BowlerList m_userBowlers;
    BowlerList m_oponentBowlers;
    BatsmanStruct m_substituteBatsman;
    BowlerStruct m_substituteBowler;

    BallInPlay m_ball;
};
