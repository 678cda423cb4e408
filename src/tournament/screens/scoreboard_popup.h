// The card with both sides' figures in one match of the bracket, and the animated tie-break of a drawn one.
#pragma once

#include "engine/node.h"
#include "tournament/rules/match_summary.h"

class Tournament;

class ScoreboardPopup {
public:
    ScoreboardPopup(engine::NodePtr card, Tournament& cup);

    // Shrinks into `from`, calls `fill`, and grows from `origin` to `home`.
    void open(std::optional<engine::Vec2> from, engine::Vec2 origin, engine::Vec2 home,
              std::function<void()> fill);
    void close(std::optional<engine::Vec2> into);
    bool isOpen() const { return m_card->isVisible() && m_card->scale() == 1; }
    bool isAnimatingDraw() const { return m_drawAnimationOn; }

    void show(int room);
    void applyTheme(engine::Color color);

private:
    void showSide(int side, int seat, int round);
    void showRows(bool drawn);
    void showResult(int winnerSide, float seconds);
    void animateDraw(TieBreak tieBreak, int winnerSide);
    float compareRow(const char* figure, float start, int winnerSide);

    engine::NodePtr m_card;
    std::array<engine::NodePtr, 2> m_sides;
    Tournament& m_cup;
    bool m_drawAnimationOn = false;
};
