// The overlay that tells the player about the connection and the opponent's, counts down while either is
// awaited, and offers a way out.
#pragma once

#include "core/constants/texts.h"
#include "core/menu/menu_state.h"
#include "engine/ui.h"
#include "multiplayer/connection_overlay.h"
#include "multiplayer/rules/connection_type.h"

#include <optional>

class Connection final : public engine::Layer, public ConnectionOverlay {
public:
    static constexpr int kWaitSeconds = 60;

    static Connection& sharedInstance();
    void Loading();
    bool isBuilt() const { return m_popup != nullptr; }

    void addConnectionNode(std::string_view message, ConnectionType type) override;
    void removeConnectionNode(ConnectionRemoval removal) override;
    bool isShown() const { return m_shown; }
    ConnectionType currentType() const { return m_type; }
    // The message shown last.
    const std::string& message() const { return m_message; }

    void changeUIColor();
    void resetTournamentTimers();
    void unscheduleTournamentTimers();
    // Takes the time spent in the background off the running tournament waits.
    void updateTournamentTimers();
    // Coming back from the background counts as a wait for the player's own return.
    void setOwnWaitRunning(bool running) { m_ownWait.running = running; }
    void backKeyEvent();

    // Fetch the leaderboards once, after the delay.
    void schedule_fetchLBData(float delay) override;
    void schedule_fetchLBData_tournamnet(float delay) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onBackKey() override;

private:
    enum class Pictures { None, Crosses, Countdown, NoSignal };
    // In a tournament each side has one minute of waiting for the whole match.
    struct TournamentWait {
        const char* timer;
        int seconds = kWaitSeconds;
        bool running = false;
    };

    void showPictures(Pictures pictures);
    void showSeconds(int seconds);
    void startCountdown();
    // The player's own link did not come back in time: the match is given up.
    void timeOut();
    void tickTournamentWait(TournamentWait& wait, std::string_view message, ConnectionType outcome);
    void open();
    void slideIn();
    void endOpening();
    void close();
    void finishClosing();

    std::shared_ptr<engine::WidgetLayer> m_ui;
    engine::WidgetPtr m_popup;
    engine::WidgetPtr m_background;
    engine::WidgetPtr m_exitButton;
    std::shared_ptr<engine::Sprite> m_spinner;
    std::shared_ptr<engine::RadialProgress> m_progress;
    std::string m_message = texts::kFindingPlayers;
    ConnectionType m_type = ConnectionType::None;
    ConnectionRemoval m_removal = ConnectionRemoval::Plain;
    std::optional<ConnectionRemoval> m_pendingRemoval; // asked for during the opening slide
    TournamentWait m_opponentWait{"opponent wait"};
    TournamentWait m_ownWait{"own wait"};
    int m_countdown = kWaitSeconds;
    float m_statusY = 0; // where the layout puts the message, above the pictures
    // The screen's state when the overlay took it over; an overlay opened again while it holds the state
    // keeps the first one, so that closing gives the screen its own state back.
    MenuState m_stateBefore = MenuState::Hub;
    bool m_shown = false;
    bool m_final = false; // an outcome is on show, and no message replaces it
    bool m_opening = false;
    bool m_exitPressed = false;
};
