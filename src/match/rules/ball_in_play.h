// One ball from the moment it is bowled until it ends: which side bats it and in which over, the umpire's
// calls, and what the stroke made of it. The scene changes it only through its steps, in order (bowl, the
// stroke and the stumps, end), each of which says what happened; the scoreboard's ball count is raised once,
// at the end, and only for a ball that counts.
#pragma once

#include "core/constants/match_codes.h"
#include "engine/geometry.h"
#include "match/rules/after_ball.h"

class BoardManager;
class GameEngine;

class BallInPlay {
public:
    struct Bowled {
        Side batting = Side::User;
        int over = 0;       // the over this ball belongs to, counted from 0
        int deliveries = 0; // every ball bowled so far with this value, extras too, this one included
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
    struct Ended {
        BallCall call = BallCall::Legal;
        bool counted = false; // the batting side's count of balls went up by this one
        int ballsFaced = 0;   // that count after the ball
    };

    // A new ball for the batting side: the calls and the stroke of the last one are gone.
    Bowled bowl(Side batting, const BoardManager& board);
    // The umpire's call at the release.
    void callNoBall(bool noBall) { m_noBall = noBall; }
    // The stroke as judged; returns the ball's score, which stays a wicket once the stumps are hit.
    int stroke(Stroke stroke, int runs, bool sameSide, int randomValue);
    // The batsman's answer to this ball has come from the other device; only the first one is played.
    // False for a repeat, or when no ball is in play.
    bool answer();
    // The ball hit the stumps: a wicket, whatever was struck before.
    void hitStumps();
    // The stroke's flight has been shown; its marks are done with.
    void strokeShown();
    // Ends the ball, wide or not. Only the first end after a bowl counts; a later one changes nothing.
    Ended end(bool wide, BoardManager& board);
    // The match was decided while the ball was in the air: it ends without counting.
    void abandon() { m_inPlay = false; }

    bool inPlay() const { return m_inPlay; }
    Side batting() const { return m_batting; }
    Side bowling() const { return otherSide(m_batting); }
    int over() const { return m_over; }
    bool isNoBall() const { return m_noBall; }
    bool isWide() const { return m_wide; }
    bool isExtra() const { return m_noBall || m_wide; }
    BallCall call() const;
    int scoreHit() const { return m_scoreHit; }
    bool sameSide() const { return m_sameSide; }
    bool bowled() const { return m_bowled; }
    Stroke shownStroke() const { return m_stroke; }
    int randomValue() const { return m_randomValue; }
    int deliveries() const { return m_deliveries; }
    bool answered() const { return m_answered; }
    const Flight& flight() const { return m_flight; }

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
    bool m_noBall = false;
    bool m_wide = false;
    int m_scoreHit = 0;
    bool m_sameSide = false;
    bool m_bowled = false;
    Stroke m_stroke = Stroke::None;
    int m_randomValue = 0;
    int m_deliveries = 0;
    bool m_answered = false;
    Flight m_flight;
};
