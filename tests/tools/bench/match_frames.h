// The match scene's frames one by one, kept for the frames that went over the budget: when in the scene each
// fell, how its time split into update, drawing and present, what it put on the graphics card and what came
// on screen with it; and the bare twin's frames over the budget beside them, so that a slow frame of the
// game can be told from a slow moment of the machine.
#pragma once

#include <string>
#include <vector>

#include "frame_record.h"

namespace bench {

// What one frame of the match scene took.
struct FrameFigures {
    double update = 0;
    double draw = 0; // the whole of the game's drawn frame, its present included
    SdlSpent drawSpent;
    bool twinDrawn = false;
    double twin = 0;
    double twinPresent = 0;
};

class MatchFrames {
public:
    explicit MatchFrames(double budgetMilliseconds) : m_budget(budgetMilliseconds) {}

    // One frame of the scene, in order; reads what the screen shows after it.
    void add(const FrameFigures& frame);
    // The lines that follow the figures: the game's frames over the budget, those that put pictures on the
    // graphics card, the slowest updates and the twin's frames over the budget, at most a few of each.
    void print() const;

private:
    struct Noted {
        int index = 0;
        FrameFigures figures;
        std::vector<std::string> appeared; // shown texts and node names that the frame before did not show
        int nodes = 0;
        int nodesBefore = 0;
    };
    bool gameSlow(const Noted& frame) const;
    bool twinSlow(const Noted& frame) const;
    bool twinSlowNear(int index, int apart) const;
    // The share of the scene's frames that lie within so many frames of one of the twin's over the budget.
    double shareNearTwinSlow(int apart) const;
    bool gameSlowNear(int index) const;
    std::string moment(const Noted& frame) const;
    void printGame(const Noted& frame) const;

    double m_budget;
    int m_frames = 0;
    std::vector<std::string> m_shown;
    int m_nodes = 0;
    std::vector<Noted> m_noted;
};

} // namespace bench
