// What the tournament engine asks of the screen that shows it.
#pragma once

#include <string>

// Lets the engine drive its screen through an abstract interface: Tournament calls a plain,
// non-owning TournamentView pointer, null at first, and TournamentLayer implements the calls, so
// the engine need not know the layer.
enum class TournamentMessage { NoNetwork = 0, TimeOut = 1 };

class TournamentView {
public:
    virtual ~TournamentView() = default;

    virtual void showLobbyLockingState() = 0;
    virtual void showAnimOnWaitingForPlayer() = 0;
    virtual void hideLobbyLockingState() = 0;
    virtual void showTournamentTable() = 0;
    virtual void updateOverPanel() = 0;
    virtual void showChatPopup(int seat, const std::string& text) = 0;
    virtual void showWinner() = 0;
    virtual void showMessage(TournamentMessage message) = 0;
    virtual void proceedToGamePlay() = 0;
};
