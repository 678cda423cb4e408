// A tournament screen that shows nothing, for tests that read the engine rather than the screen.
#pragma once

#include <string>

#include "tournament/tournament_view.h"

class QuietView : public TournamentView {
public:
    void showLobbyLockingState() override {}
    void showAnimOnWaitingForPlayer() override {}
    void hideLobbyLockingState() override {}
    void showTournamentTable() override {}
    void updateOverPanel() override {}
    void showChatPopup(int /*seat*/, const std::string& /*text*/) override {}
    void showWinner() override {}
    void showMessage(TournamentMessage /*message*/) override {}
    void proceedToGamePlay() override {}
};
