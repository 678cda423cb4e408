// The end of a tournament: the champion on the trophy, the player's reward and the card that announces both.
#include "backend/parse_manager.h"
#include "core/media_player.h"
#include "core/profile/economy.h"
#include "core/profile/user_profile.h"
#include "core/save/game_data_util.h"
#include "core/session/game_session.h"
#include "core/ui/widgets.h"
#include "engine/effects.h"
#include "tournament/rules/match_summary.h"
#include "tournament/screens/bottom_bar.h"
#include "tournament/screens/bracket_view.h"
#include "tournament/screens/tournament_layer.h"
#include "tournament/tournament.h"

using namespace engine;

namespace {

// The keys of its timers.
constexpr char kAnimWinnerAnnouncedEndsTimer[] = "animWinnerAnnouncedEnds";

constexpr char kAnimWinnerRewardEndsTimer[] = "animWinnerRewardEnds";

constexpr float kEntrySeconds = 0.5f;
// Counted from zero, so a row needs at least four columns before it may be written.
constexpr std::size_t kGraphWinColumn = 3;

TournamentOutcome outcomeOf(const Bracket& bracket, int seat) {
    if (bracket.champion() == seat) {
        return TournamentOutcome::Won;
    }
    // A loser whose current room is the final was beaten there; one whose room is an earlier match
    // went out before it.
    return bracket.currentRoom(seat) == bracket.finalRoom() ? TournamentOutcome::RunnerUp
                                                            : TournamentOutcome::OutEarlier;
}

void recordTournamentWin(TournamentType type) {
    GameSession& session = GameSession::sharedInstance();
    if (!session.performanceGraph.empty() && session.performanceGraph.back().size() > kGraphWinColumn) {
        session.performanceGraph.back()[kGraphWinColumn] = 1;
    }
    UserProfile& profile = UserProfile::sharedInstance();
    // The choice yields the counter itself, so the increment lands in the profile. It comes before
    // the trophies are worked out, which then see the new total.
    ++(type == TournamentType::FourPlayer ? profile.tournamentsWon4P : profile.tournamentsWon8P);
    session.calculateUnLockedTropies();
}

// Starts at the given scale and ends at full size. Starting from {1, 0} opens the node in height
// alone, and it stays flat during the wait.
void growIn(Node& node, Vec2 from, float wait) {
    node.setVisible(true);
    node.setScale(from.x, from.y);
    node.runAction(sequence({delay(wait), backOut(scaleTo(kEntrySeconds, 1))}));
}

void sweepIn(Node& node, float offset) {
    // The resting place is read before the node is moved aside. A second call during the sweep
    // would take a halfway point for home.
    const Vec2 home = node.position();
    node.setX(home.x + offset);
    node.runAction(backOut(moveTo(kEntrySeconds, home)));
}

} // namespace

void TournamentLayer::showWinner() {
    Bracket& bracket = m_cup.bracket;
    // The order matters: without a champion the flag is left untouched, so a later call can still
    // run. Once it is set, further calls return here and the reward is not paid twice.
    if (bracket.champion() == kNoSeat || std::exchange(bracket.rooms.back().winnerShown, true)) {
        return;
    }
    m_cup.outcome = outcomeOf(bracket, m_cup.ownSeat);
    // Paid before it is shown, so that leaving during the ceremony loses nothing.
    payRewards();

    const TGAMEPLAYER& champion = bracket.seats[bracket.champion()];
    // A beaten finalist sees their own name and photo on the card; everyone else sees the
    // champion's, which for the winner is their own.
    const TGAMEPLAYER& honoured =
        m_cup.outcome == TournamentOutcome::RunnerUp ? bracket.seats[m_cup.ownSeat] : champion;
    setLabelText(*m_layout, "result_panel/winner_name", shortName(honoured.name));
    BracketView::cropPlayerImage(*m_layout->child("result_panel/winner"), honoured.photo);

    MediaPlayer::sharedInstance().stopMusic();
    MediaPlayer::sharedInstance().playMusic(music_file::kTournament, false);
    m_winnerSequenceOn = true;
    clearSelection();
    // Hidden for the ceremony; Share comes back with the reward, or at tapToContinue for a player
    // without one.
    m_cup.setCurrentCBS(BottomPanel::Hidden);
    m_bracket->crown(champion);
    scheduleOnce(kAnimWinnerAnnouncedEndsTimer, 2, [this] { animWinnerAnnouncedEnds(); });
}

// Relies on the outcome being set already and has no guard against a second call; showWinner
// provides both.
void TournamentLayer::payRewards() {
    const bool won = m_cup.outcome == TournamentOutcome::Won;
    if (m_cup.outcome != TournamentOutcome::OutEarlier) {
        TournamentData& stage = GameSession::sharedInstance().tournamentData;
        // Loads the figures of the last round, counted from zero, into the session's own stage
        // data, not into a copy. They must be loaded before the amounts below are read.
        stage.LoadAllData(static_cast<int>(m_cup.type), m_cup.bracket.rounds() - 1);
        const int coins = won ? stage.getWinReward() : stage.getLostReward();
        const int points = won ? stage.getWinTP() : stage.getLostTP();
        setLabelText(*m_layout, "result_panel/reward_panel/reward_coin_amount", std::to_string(coins));
        setLabelText(*m_layout, "result_panel/reward_panel/reward_trophy_no", std::to_string(points));
        GameEconomyInfo::sharedEconomyinfo().earn(Currency::Coins, coins);
        GameEconomyInfo::sharedEconomyinfo().earn(Currency::TrophyPoints, points);
    }
    if (won) {
        recordTournamentWin(m_cup.type);
    }
    // Runs for every outcome: a runner-up and a player knocked out earlier are both reported with
    // kNoWin.
    ParseManager::sharedInstance().saveDateAndTimeTournamnet(won ? 1 : ParseManager::kNoWin);
    ParseManager::sharedInstance().saveUsereDataToParse();
    // Comes last, so that the coins, the points and the win count changed above are in what is
    // saved.
    GameDataUtil::sharedInstance().saveData();
}

void TournamentLayer::animWinnerAnnouncedEnds() {
    const auto card = m_layout->child("result_panel");
    const bool runnerUp = m_cup.outcome == TournamentOutcome::RunnerUp;
    card->setVisible(true);
    setActive(*m_layout->child<Widget>("black_bg"), true);
    growIn(*card->child(runnerUp ? "runner_up_trophy" : "final_winner_trophy"), {0, 0}, 0);
    // One and a half window widths: in a window 1000 wide the two pictures start 1500 to either
    // side of their places.
    const float offScreen = 1.5f * director::windowSize().width;
    sweepIn(*card->child("img1"), -offScreen);
    sweepIn(*card->child("img2"), offScreen);
    card->child("BitmapLabel_460")->runAction(repeatForever(blink(1, 2)));

    if (m_cup.outcome != TournamentOutcome::OutEarlier) {
        const auto reward = card->child("reward_panel");
        setChildVisible(*reward, "txt_winner", !runnerUp);
        setChildVisible(*reward, "txt_runner_up", runnerUp);
        // Waits out the half second in which the trophy grows, so the two appear one after the
        // other.
        growIn(*reward, {1, 0}, kEntrySeconds);
        m_cup.setCurrentCBS(BottomPanel::Share);
    }
    // One second covers the trophy's half second and the reward's, so the burst comes when both
    // have settled.
    scheduleOnce(kAnimWinnerRewardEndsTimer, 1, [this] { animWinnerRewardEnds(); });
}

void TournamentLayer::animWinnerRewardEnds() {
    const auto burst =
        make<Particles>(ParticleSettings::load("TournamentParticle/yellowBig/dulvar_yellow_big.plist"));
    burst->setPosition(m_layout->child("trophyimg")->position());
    burst->setRemovesItself(true);
    // One step above the dark backdrop, which would otherwise cover the burst.
    m_layout->addChild(burst, m_layout->child("black_bg")->zOrder() + 1);
    showTrophyPoints();
}

void TournamentLayer::tapToContinue() {
    MediaPlayer::sharedInstance().playMusic(music_file::kLobby, false);
    setChildVisible(*m_layout, "result_panel", false);
    setActive(*m_layout->child<Widget>("black_bg"), false);
    // Set before the bar is updated, since the bar is handed the engine's state. It also brings
    // back the panel for a player who had no reward.
    m_cup.setCurrentCBS(BottomPanel::Share);
    m_bottomBar->update(m_cup);
    m_winnerSequenceOn = false;
}
