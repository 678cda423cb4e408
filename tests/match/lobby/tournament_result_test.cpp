// The result screen of a tournament match, headless on the baked pack with the real tournament engine playing
// an offline four-player tournament: who is declared the winner, the draw card, the concession on leaving and
// the countdown back to the bracket. The decisions themselves are checked as a table first.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/profile/user_profile.h"
#include "core/session/game_session.h"
#include "core/ui/bg_layer.h"
#include "engine/clock.h"
#include "engine/diagnostics.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/java.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "launch/application.h"
#include "match/lobby/loading_layer.h"
#include "match/lobby/tournament_result.h"
#include "match/rules/board_manager.h"
#include "match/rules/game_engine.h"
#include "platform/engine/headless_runtime.h"
#include "tournament/quiet_view.h"
#include "tournament/tournament.h"

using namespace tournament_result;

// Each row gives the result, the kind of opponent, whether the tournament is online and who won a
// draw, followed by the steps expected. In these rows a bye goes out only for a loss online and
// the room is left only after a loss. A draw won by a live opponent declares nobody, as with a
// loss to him, while a computer has to be declared from this side.
TEST(TournamentResultRules, WhoIsDeclaredAndWhatIsSentAfterTheMatch) {
    struct Case {
        MatchResult result;
        bool computer;
        bool online;
        DrawWinner drawWinner;
        Declare winner;
        bool bye;
        bool leave;
    };
    const Case cases[] = {
        {MatchResult::Won, true, false, DrawWinner::Undecided, Declare::Player, false, false},
        {MatchResult::Won, false, true, DrawWinner::Undecided, Declare::Player, false, false},
        {MatchResult::Lost, true, false, DrawWinner::Undecided, Declare::Opponent, false, true},
        {MatchResult::Lost, true, true, DrawWinner::Undecided, Declare::Opponent, true, true},
        // Beaten by a live player: only the bye; the winner declares himself.
        {MatchResult::Lost, false, true, DrawWinner::Undecided, Declare::Nobody, true, true},
        {MatchResult::Draw, true, false, DrawWinner::Player, Declare::Player, false, false},
        {MatchResult::Draw, false, true, DrawWinner::Player, Declare::Player, false, false},
        {MatchResult::Draw, true, false, DrawWinner::Opponent, Declare::Opponent, false, false},
        {MatchResult::Draw, false, true, DrawWinner::Opponent, Declare::Nobody, false, false},
    };
    for (const Case& c : cases) {
        const AfterMatch steps = afterMatch(c.result, c.computer, c.online, c.drawWinner);
        // The trace runs the row's inputs together, so a failure tells which case it belongs to.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.result) << c.computer << c.online
                                        << static_cast<int>(c.drawWinner));
        EXPECT_EQ(steps.winner, c.winner);
        EXPECT_EQ(steps.sendBye, c.bye);
        EXPECT_EQ(steps.leaveRoom, c.leave);
    }
}

// The arguments are whether the opponent is a computer, whether the tournament is online and
// whether its link is up. The departure is noted locally only for a live rival with the link down,
// while the bye is asked for in both live cases.
TEST(TournamentResultRules, LeavingConcedesToAComputerAndTellsTheOthers) {
    const OnLeaving computer = onLeaving(true, false, false);
    EXPECT_TRUE(computer.concede);
    EXPECT_FALSE(computer.noteDeparture) << "a computer needs no word of it";
    EXPECT_FALSE(computer.sendBye);
    EXPECT_TRUE(computer.leaveRoom);

    const OnLeaving liveLinkDown = onLeaving(false, true, false);
    EXPECT_FALSE(liveLinkDown.concede);
    EXPECT_TRUE(liveLinkDown.noteDeparture);
    EXPECT_TRUE(liveLinkDown.sendBye);

    const OnLeaving liveLinkUp = onLeaving(false, true, true);
    EXPECT_FALSE(liveLinkUp.noteDeparture);
    EXPECT_TRUE(liveLinkUp.sendBye);
    // The flag stands for a draw, whose result card needs longer to be read: 13 seconds against 5.
    EXPECT_EQ(countdownSeconds(false), 5);
    EXPECT_EQ(countdownSeconds(true), 13);
}

namespace {

constexpr double kStart = 1774872000;

using test_runtime::packFolder;

class TournamentResult : public test_runtime::HeadlessRuntime {
protected:
    TournamentResult() : HeadlessRuntime("tresult", kStart) {
        engine::files::setAssetRoot(packFolder());
        installSearchPaths();
        // The Java helper is replaced by a function that always reports a network, so code asking
        // for one goes on as if connected. The signature ()Z means no arguments and a boolean
        // result.
        engine::java::define("com/util/Helper", "isNetworkAvailable", "()Z",
                             [](const engine::ValueList&) { return engine::Value(true); });
        UserProfile::sharedInstance().user.name = "Sam";
        session.room.LoadAllData(0);
        session.gameMode = GameMode::Tournament;
        session.startKind = StartKind::NewMatch;
        session.opponentKind = OpponentKind::Computer;
        session.fillMyPlayersData();
    }

    // The tournament, the session and the board are shared objects that outlive the test, so they
    // must let go of this fixture and its mode here. The tournament in particular holds a plain
    // pointer to the view, which is destroyed with the fixture.
    ~TournamentResult() override {
        if (holder) {
            holder->removeFromParent();
        }
        Tournament::sharedInstance().setParentScene(nullptr);
        BoardManager::purgeBoardManager();
        session.gameMode = GameMode::RandomPlayer;
        engine::java::forgetAll();
        // Before the screens and the view that the runtime's scene still reaches go.
        runtime.reset();
    }

    // Plays the offline tournament up to the pairing of the player's first match, then stops its clocks.
    void pairFirstMatch() {
        auto scene = engine::make<engine::Scene>();
        engine::director::replaceScene(scene);
        Tournament& tournament = Tournament::sharedInstance();
        tournament.prepare(TournamentType::FourPlayer);
        tournament.setParentScene(&view);
        // The tournament is a node itself and advances only while it is in the running scene, so
        // it is wrapped in a node pointer and added there.
        holder = engine::Node::shared(&tournament);
        scene->addChild(holder);
        tournament.joinTournamentLobby(TournamentType::FourPlayer, true);
        // Pairing happens after some ticks of the tournament's own clocks. The limit of 3600
        // updates makes a pairing that never comes end in the assertion below.
        for (int tick = 0; tick < 60 * 60 && !tournament.getIsPlayerOpponent(); ++tick) {
            advance(engine::kUpdateSeconds);
        }
        // A failed assertion in a helper leaves only the helper, which is why the tests call this
        // one inside ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(tournament.getIsPlayerOpponent());
        ASSERT_TRUE(tournament.opponentRecord.computer);
        // Out of the scene the tournament gets no more updates, so the bracket can change only
        // through what the tests do. The view is detached as well, so no further news reaches it.
        holder->removeFromParent();
        tournament.setParentScene(nullptr);
        // The room is looked up from the player's seat and round while he is still in the first
        // round. It is kept because his round changes when he wins, and the tests go on checking
        // this same room.
        room = tournament.bracket.roomIndex(tournament.ownSeat, tournament.ownRound);
        // Anything reported while the tournament was being paired is taken out and dropped, since
        // it does not concern the result screen.
        engine::takeProblems();
    }

    // The session's result and opponent must be set before this call, because the screen acts on
    // them while it opens: the winner is already declared when this returns. The background goes
    // in first so that the screen is drawn over it.
    void open() {
        auto scene = engine::make<engine::Scene>();
        scene->addChild(BgLayer::create());
        screen = LoadingLayer::create();
        scene->addChild(screen);
        screen->initUILayer(MenuState::Result);
        screen->Loading();
        engine::director::replaceScene(scene);
        advance(engine::kUpdateSeconds);
    }

    // This returns a reference into the live bracket, so each call sees the declarations made
    // since the last one.
    static const TGAMEROOM& match(int room) { return Tournament::sharedInstance().bracket.rooms[room]; }
    static int roundOf(int seat) { return Tournament::sharedInstance().bracket.seats[seat].round; }

    GameSession& session = GameSession::sharedInstance();
    std::shared_ptr<LoadingLayer> screen;
    engine::NodePtr holder;
    QuietView view;
    int room = kNoRoom;
};

} // namespace

TEST_F(TournamentResult, AWinAndALossDeclareTheirWinnerOnceEvenWhenThePlayerLeavesAfterwards) {
    for (const MatchResult result : {MatchResult::Won, MatchResult::Lost}) {
        SCOPED_TRACE(static_cast<int>(result));
        ASSERT_NO_FATAL_FAILURE(pairFirstMatch());
        Tournament& tournament = Tournament::sharedInstance();
        const int own = tournament.ownSeat;
        const int opponent = tournament.opponentRecord.seat;
        // The room must be undecided before the screen opens, otherwise the winner found
        // afterwards would prove nothing about the screen.
        ASSERT_FALSE(match(room).isDecided());
        session.result = result;
        open();
        const int winner = result == MatchResult::Won ? own : opponent;
        const int loser = result == MatchResult::Won ? opponent : own;
        EXPECT_EQ(match(room).winnerSeat, winner);
        // Being declared the winner moves a seat from round 0 to round 1, while the loser's seat
        // stays at 0.
        EXPECT_EQ(roundOf(winner), 1);
        EXPECT_EQ(roundOf(loser), 0);
        EXPECT_EQ(screen->statusText(), "Match Ended");
        // Leaving concedes to the computer, which changes nothing once the room is decided.
        screen->onBackKey();
        EXPECT_EQ(match(room).winnerSeat, winner);
        EXPECT_EQ(roundOf(winner), 1);
        EXPECT_EQ(roundOf(loser), 0);
        // The tournament is one shared object, so it is quit at the end of every pass and the next
        // pairing starts from a new bracket.
        tournament.quitTournament();
    }
}

TEST_F(TournamentResult, OnlineALossSendsTheByeOnceAndOnlyAComputerIsDeclaredTheWinner) {
    for (const bool computer : {true, false}) {
        SCOPED_TRACE(computer);
        ASSERT_NO_FATAL_FAILURE(pairFirstMatch());
        Tournament& tournament = Tournament::sharedInstance();
        const int own = tournament.ownSeat;
        const int opponent = tournament.opponentRecord.seat;
        // The tournament runs on the service, whose link is down: private chats wait in the engine's list.
        tournament.offline = false;
        tournament.bracket.seats[own].userId = "me";
        if (!computer) {
            // The rival is held twice, as a seat in the bracket and as the opponent's own record.
            // Both must say he is live, or the two would contradict each other.
            for (TGAMEPLAYER* rival : {&tournament.bracket.seats[opponent], &tournament.opponentRecord}) {
                rival->computer = false;
                rival->userId = "rival";
            }
        }
        // Chats queued earlier are cleared, so every bye counted below was sent by opening the
        // result.
        tournament.pendingPrivateChats.clear();
        session.result = MatchResult::Lost;
        open();
        // The text carries the player's own seat: from seat 2 it would be CHAT_BYE_ROOM:2:0. It is
        // searched for within each chat, so whatever surrounds it does not matter.
        const std::string bye = "CHAT_BYE_ROOM:" + std::to_string(own) + ":0";
        std::vector<std::string> byeRecipients;
        for (const auto& [recipient, text] : tournament.pendingPrivateChats) {
            if (text.find(bye) != std::string::npos) {
                byeRecipients.push_back(recipient);
            }
        }
        // This comes first because two empty lists would also be equal and the next check would
        // pass with no bye sent at all.
        EXPECT_FALSE(byeRecipients.empty());
        // The whole lists are compared, so a recipient left out, one added or one told twice
        // fails.
        EXPECT_EQ(byeRecipients, tournament.liveUserIds()) << "one bye to every live seat";
        // After losing to a live rival the room stays without a winner on this side, even though
        // the bye has gone out.
        EXPECT_EQ(match(room).winnerSeat, computer ? opponent : kNoSeat);
        EXPECT_EQ(roundOf(own), 0);
        tournament.quitTournament();
    }
}

TEST_F(TournamentResult, LeavingTheLobbyConcedesToTheComputerAndTellsTheEngineOfAnUnreachableRival) {
    for (const bool computer : {true, false}) {
        SCOPED_TRACE(computer);
        ASSERT_NO_FATAL_FAILURE(pairFirstMatch());
        Tournament& tournament = Tournament::sharedInstance();
        if (!computer) {
            // A live rival, and no link to reach him.
            tournament.opponentRecord.computer = false;
            tournament.opponentRecord.userId = "rival";
        }
        // No match has been played, and the screen is opened as the lobby and not as the result.
        // That is why this test builds its scene itself instead of calling open().
        session.result = MatchResult::None;
        auto scene = engine::make<engine::Scene>();
        screen = LoadingLayer::create();
        scene->addChild(screen);
        screen->initUILayer(MenuState::Lobby);
        screen->Loading();
        engine::director::replaceScene(scene);
        advance(engine::kUpdateSeconds);
        screen->onBackKey();
        const TGAMEPLAYER& own = tournament.bracket.seats[tournament.ownSeat];
        if (computer) {
            EXPECT_EQ(match(room).winnerSeat, tournament.opponentRecord.seat);
            // A computer opponent is conceded to directly, so the player's own seat is not marked
            // as left.
            EXPECT_FALSE(own.left);
        } else {
            // With a live rival the check only rules out a win for the one who left. It does not
            // ask whether the room has been decided yet.
            EXPECT_NE(match(room).winnerSeat, tournament.ownSeat);
            EXPECT_TRUE(own.left) << "the departure reaches the engine as a received record";
        }
        EXPECT_EQ(own.round, 0);
        tournament.quitTournament();
    }
}

// Runs are level in both cases, so the tie goes first to wickets taken and then to sixes. In the
// first case the player lost 1 wicket and the opponent 2, so the player took more. In the second
// both took 1, and 2 sixes beat 1.
TEST_F(TournamentResult, ADrawIsDecidedByWicketsTakenThenSixesAndTheCardSaysSo) {
    // Both made 12 off their six balls; the player is promoted each time.
    struct Case {
        int ownFallen, opponentFallen, ownSixes, opponentSixes;
        const char* rule;
        const char* decidingFigure;
    };
    const Case cases[] = {
        {1, 2, 1, 1, "Most Wickets", "wickets"},
        {1, 1, 2, 1, "Most Sixes", "sixes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // The board adds up wickets over its lifetime, so the counts of the case before must go
        // before this one adds its own.
        BoardManager::purgeBoardManager();
        ASSERT_NO_FATAL_FAILURE(pairFirstMatch());
        Tournament& tournament = Tournament::sharedInstance();
        const int own = tournament.ownSeat;
        const int opponent = tournament.opponentRecord.seat;
        BoardManager& board = BoardManager::Instance();
        board.setPlayerSixCount(c.ownSixes);
        board.setOpponentSixCount(c.opponentSixes);
        for (int wicket = 0; wicket < c.ownFallen; ++wicket) {
            // A score of -1 records a fallen wicket, so the loop makes one call for each.
            board.setUsrScoreCurBall(-1, false);
        }
        for (int wicket = 0; wicket < c.opponentFallen; ++wicket) {
            board.setOponScoreCurBall(-1, false);
        }
        // The same figures go into the bracket's innings as well as onto the board, so both
        // records of the match agree. Batting first is given to the player, which the card later
        // shows as his toss text.
        for (const auto& [seat, fallen, sixes, first] :
             {std::tuple{own, c.ownFallen, c.ownSixes, true},
              std::tuple{opponent, c.opponentFallen, c.opponentSixes, false}}) {
            SeatInnings& innings = tournament.bracket.seats[seat].innings[0];
            innings.setScore({12, kInningsBalls, fallen, sixes, 0});
            innings.batsFirst = first;
        }
        session.result = MatchResult::Draw;
        open();
        EXPECT_EQ(session.getTournamnetDrawWinner(), DrawWinner::Player);
        EXPECT_EQ(match(room).winnerSeat, own);
        EXPECT_EQ(roundOf(own), 1);

        engine::Node& card = *screen->find("player_info_panel_left");
        EXPECT_FALSE(card.isVisible());
        // The card stays hidden when the result opens and must be up a little over three seconds
        // later.
        advance(3.1f);
        EXPECT_TRUE(card.isVisible());
        EXPECT_EQ(card.child<engine::Label>("result/result_text")->text(), "Match Draw!");
        EXPECT_EQ(card.child<engine::Label>("result/result_text_0")->text(),
                  std::string("Sam Promoted: ") + c.rule);
        // The card's sides follow the order of the pair in the bracket, not who is playing on this
        // device, so the player may stand on either side.
        const bool ownFirst = tournament.bracket.pair(room)[0] == own;
        const engine::Node& ownSide = *card.child(ownFirst ? "user_a" : "user_b");
        const engine::Node& otherSide = *card.child(ownFirst ? "user_b" : "user_a");
        // The score shows the wickets a side lost, the wickets line those it took. In the first
        // case the player's side reads 12/1 with 2 wickets, the other side 12/2 with 1.
        EXPECT_EQ(ownSide.child<engine::Label>("score")->text(), fmt::format("12/{}", c.ownFallen));
        EXPECT_EQ(ownSide.child<engine::Label>("wickets")->text(), std::to_string(c.opponentFallen))
            << "taken";
        EXPECT_EQ(otherSide.child<engine::Label>("wickets")->text(), std::to_string(c.ownFallen));
        EXPECT_EQ(ownSide.child<engine::Label>("sixes")->text(), std::to_string(c.ownSixes));
        EXPECT_EQ(otherSide.child<engine::Label>("sixes")->text(), std::to_string(c.opponentSixes));
        EXPECT_EQ(ownSide.child<engine::Label>("txt_toss")->text(), "Batting");
        EXPECT_EQ(otherSide.child<engine::Label>("result")->text(), std::string("Promoted: ") + c.rule);
        // The tint comes after the card itself, so two more seconds are run before the colours are
        // read.
        advance(2.0f);
        // Only the deciding pair is tinted: the promoted side green, the other red.
        for (const char* figure : {"wickets", "sixes", "txt_toss"}) {
            SCOPED_TRACE(figure);
            if (std::string(figure) == c.decidingFigure) {
                EXPECT_EQ(ownSide.child(figure)->color(), (engine::Color{0, 255, 0}));
                EXPECT_EQ(otherSide.child(figure)->color(), (engine::Color{255, 0, 0}));
            } else {
                // The other figures are only required to match across the two sides, whatever
                // colour they have.
                EXPECT_EQ(ownSide.child(figure)->color(), otherSide.child(figure)->color());
            }
        }
        if (const char* shots = std::getenv("KOVALTA_SHOTS")) {
            EXPECT_TRUE(
                runtime->saveFrame(std::string(shots) + "/tournament_draw_" + c.decidingFigure + ".png"));
        }
        tournament.quitTournament();
    }
}

// The label shows the full number of seconds at first, drops by one each second and stays a while
// at 0 before the screen changes. The draw needs no scores here, as only the length of the
// countdown is checked.
TEST_F(TournamentResult, TheCountdownReturnsToTheBracketAfterFiveSecondsAndThirteenAfterADraw) {
    for (const MatchResult result : {MatchResult::Won, MatchResult::Draw}) {
        SCOPED_TRACE(static_cast<int>(result));
        ASSERT_NO_FATAL_FAILURE(pairFirstMatch());
        session.result = result;
        open();
        // Only the address is kept, to tell later whether another scene is running.
        const engine::Scene* resultScene = &engine::director::runningScene();
        const int seconds = result == MatchResult::Draw ? 13 : 5;
        const auto label = screen->find<engine::Label>("timer");
        EXPECT_EQ(label->text(), std::to_string(seconds));
        advance(1.05f);
        EXPECT_EQ(label->text(), std::to_string(seconds - 1));
        // For a win this brings the time to 1.05 + 4.8 = 5.85 seconds: the label reached 0 at
        // five, but the sixth second is not over. For a draw it is 13.85, short of the fourteenth.
        advance(static_cast<float>(seconds) - 0.2f);
        EXPECT_EQ(label->text(), "0");
        EXPECT_EQ(&engine::director::runningScene(), resultScene) << "still on the result";
        // The last second runs out, and the tournament screen slides in.
        advance(1.5f);
        EXPECT_NE(&engine::director::runningScene(), resultScene);
        Tournament::sharedInstance().quitTournament();
    }
}
