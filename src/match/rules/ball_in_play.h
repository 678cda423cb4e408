// One ball from the moment it is bowled until it ends: which side bats it and in which over, what the bowler
// let go, its flight, the umpire's calls, and the stroke with what it made of the ball. The scene and the
// tutorial change it only through its steps, in order (bowl, release, the stroke and the stumps, end), each
// of which says what happened; the scoreboard's ball count is raised once, at the end, and only for a ball
// that counts. The rules engine keeps the ball in play and works out its flight.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/geometry.h"
#include "match/rules/after_ball.h"
#include "match/rules/ball_messages.h"

#include <optional>

class BoardManager;
class GameEngine;

class BallInPlay {
public:
    struct Bowled {
        Side batting = Side::User;
        int over = 0;       // the over this ball belongs to, counted from 0
        int deliveries = 0; // every ball bowled so far with this value, extras too, this one included
    };
    // What the bowler let go; the path is drawn from it and the other device is sent it.
    struct Release {
        int power = 0;
        engine::Vec2 pitchPoint; // in the right-handed batsman's frame
        int side = 0;            // 0 over the wicket, 1 around it
        engine::Vec2 from;       // the bowler's hand at the release
        float runUpSeconds = 0;  // from the start of the run-up to the release
        bool noBall = false;     // the umpire's call at the release
    };
    // The path the rules engine works out for the delivery, and the local batsman's moment measured on it.
    // The engine writes it when it computes the flight and judges the stroke; the next delivery overwrites
    // it.
    struct Flight {
        engine::Vec2 pitchPoint;
        LengthBand band = LengthBand::Good;
        Pace pace = Pace::Medium;
        float toPitch = 2;        // seconds from the release to the bounce
        float pitchToStumps = 1;  // from the bounce to the stumps
        float stumpsToKeeper = 1; // from the stumps to the keeper
        float hitTime = 0;        // the stroke, in seconds since the release
        Timing timing = Timing::TooEarly;
    };
    // The stroke of the batsman on this device, as judged; in a live match it is sent with the ball's end.
    struct Shot {
        ShotSide side = ShotSide::None;
        Stroke stroke = Stroke::None;
        int runs = 0;        // what it is worth when it suits the line, else 0
        int randomValue = 0; // the draw it was judged with
        float seconds = 0;   // its moment, since the release
    };
    struct Ended {
        bool ended = false; // false for a ball that had already ended, or was never bowled: nothing happened
        BallCall call = BallCall::Legal;
        bool counted = false; // the batting side's count of balls went up by this one
        int ballsFaced = 0;   // that count after the ball
    };

    // A new ball for the batting side: the calls, the release and the stroke of the last one are gone.
    Bowled bowl(Side batting, const BoardManager& board);
    // The bowler lets go, the umpire calls a no-ball or not.
    void release(const Release& figures);
    // On the batsman's device, from the moment the ball leaves the hand: the stumps are watched and the
    // bat-ball clock starts.
    void released();
    void clockTick(float seconds) { m_sinceRelease += seconds; }
    // The batsman on this device has played a stroke; the clock stops.
    void strike(const Shot& shot);
    // The stroke as judged, played when the ball was at ballAt; returns the ball's score, which stays a
    // wicket once the stumps are hit.
    int stroke(Stroke stroke, int runs, bool sameSide, int randomValue, engine::Vec2 ballAt);
    // The batsman's answer to this ball has come from the other device, checked where it arrived; null when
    // the message held no stroke. Only the first answer to a ball in play is taken: false for a repeat, or
    // when no ball is in play. A stroke later than latestSeconds is taken as at that moment.
    bool answer(const BattingData* received, bool sameSide, float latestSeconds);
    // The answered stroke, when its moment has come: it is given once, and never when there was none.
    std::optional<BattingData> replay();
    // The batsman's device, which judges the wide, called this ball wide in its answer.
    bool answeredWide() const { return m_answeredWide; }
    // The stumps are reached: whether they were being watched, which they are no longer.
    bool checkStumps();
    // The ball hit the stumps: a wicket, whatever was struck before.
    void hitStumps();
    // The bat has met the ball and the stroke has been shown; a ball that does not fly on is watched until
    // it reaches the stumps.
    void strokeShown(bool flies);
    // Ends the ball, wide or not. Only the first end after a bowl counts; a later one changes nothing.
    Ended end(bool wide, BoardManager& board);
    // The match was decided while the ball was in the air: it ends without counting.
    void abandon() { m_inPlay = false; }

    bool inPlay() const { return m_inPlay; }
    Side batting() const { return m_batting; }
    Side bowling() const { return otherSide(m_batting); }
    int over() const { return m_over; }
    const Release& delivery() const { return m_release; }
    bool isNoBall() const { return m_release.noBall; }
    bool isWide() const { return m_wide; }
    bool isExtra() const { return m_release.noBall || m_wide; }
    BallCall call() const;
    int scoreHit() const { return m_scoreHit; }
    bool sameSide() const { return m_sameSide; }
    bool bowled() const { return m_bowled; }
    Stroke shownStroke() const { return m_stroke; }
    int randomValue() const { return m_randomValue; }
    int deliveries() const { return m_deliveries; }
    bool answered() const { return m_answered; }
    // Seconds the answered stroke came after the release; 0 without one.
    float answerSeconds() const { return m_answer ? m_answer->getDiffTime() : 0; }
    const Flight& flight() const { return m_flight; }
    float sinceRelease() const { return m_sinceRelease; }
    // The batsman on this device played a stroke at this ball, and which.
    bool struck() const { return m_struck; }
    const Shot& shot() const { return m_shot; }
    // A stroke was played at this ball, on either device.
    bool stroked() const { return m_stroked; }
    // The bat has met the ball.
    bool contact() const { return m_contact; }
    // Where the wide is judged: where the batsman on this device struck the ball, or else where it pitched.
    engine::Vec2 widePoint() const { return m_struck ? m_struckAt : m_release.pitchPoint; }

    // The bare values, which the scene's own accessors forward to.
    void setScoreHit(int score) { m_scoreHit = score; }
    void setSameSide(bool same) { m_sameSide = same; }
    void setBowled(bool bowled) { m_bowled = bowled; }
    // After the ball: the stroke's marks are cleared for the next one.
    void clearStroke();

private:
    // The flight is the rules engine's to work out.
    friend class GameEngine;

    bool m_inPlay = false;
    Side m_batting = Side::User;
    int m_over = 0;
    Release m_release;
    bool m_wide = false;
    int m_scoreHit = 0;
    bool m_sameSide = false;
    bool m_bowled = false;
    Stroke m_stroke = Stroke::None;
    int m_randomValue = 0;
    int m_deliveries = 0;
    bool m_answered = false;
    bool m_answeredWide = false;
    std::optional<BattingData> m_answer;
    Flight m_flight;
    float m_sinceRelease = 0;
    bool m_stumpsWatched = false;
    bool m_struck = false;
    Shot m_shot;
    engine::Vec2 m_struckAt;
    bool m_stroked = false;
    bool m_contact = false;
};
