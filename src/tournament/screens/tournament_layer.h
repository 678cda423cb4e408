// The screen of one tournament: the entry card, the wait for entrants, the bracket and the winner.
#pragma once

#include "engine/director.h"

class TournamentLayer {
public:
    static engine::ScenePtr scene();
};
