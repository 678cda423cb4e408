"""The rest of a match against the computer through the real screens, by touch: batting by tap chosen in the
settings, a batsman hired at team selection, a wide and a no-ball seen on the ground, and a rematch accepted
once the computer offers one. The coins must account for every fee, reward and hire.

    match_extras.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, label, name_and_skip_lessons, play_ball
from match_results import fail, side_figures, to_hub

START = 1798000700
TAP_LESSON_OFFER = "Learn to bat by tapping?"
FEE = 25
REWARD = 2 * FEE
WIDE_STRIP_TAG = 60
NO_BALL_SIGN_TAG = 61
REMATCH_OFFER = "Press         for Rematch"


class Watch:
    """What the ground has shown so far: the wide strip the umpire's call lights, the no-ball sign."""

    def __init__(self):
        self.wide = self.no_ball = False

    def look(self, game):
        tags = {node["tag"] for node in game.nodes()}
        self.wide = self.wide or WIDE_STRIP_TAG in tags
        self.no_ball = self.no_ball or NO_BALL_SIGN_TAG in tags


def play_out(game, stroke, watch):
    for _ in range(3000):
        texts = game.texts()
        if "Points" in texts and "Score" in texts:
            return texts
        watch.look(game)
        if stroke and play_ball(game, stroke, limit=0.3):
            continue
        game.say("run 0.2")
    fail("the match never reached its result")


def choose_tap(game):
    """Settings, Controls, Tap; then the game is closed and opened again, which shows that the choice is kept."""
    game.say("tap settingsBtn")
    game.say("run 2")
    game.say("tap game_selection")
    game.say("run 2")
    game.say("tap tuch_btn")
    game.say("run 1")
    game.say("tap exit_btn")
    game.say("run 1")
    game.close()


def to_team_selection(game):
    for _ in range(200):
        game.say("run 0.2")
        if "Hiring closes in" in game.texts():
            return
    fail(f"team selection never opened: {game.texts()[:20]}")


def coins_of(outcome, stake=1):
    """A rematch is played for twice the stake and twice the reward."""
    return stake * {"won": REWARD - FEE, "lost": -FEE, "drawn": 0}[outcome]


def outcome_of(texts):
    (runs, _), (opponent_runs, _), _ = side_figures(texts)
    return "won" if runs > opponent_runs else "lost" if runs < opponent_runs else "drawn"


def main():
    drive = sys.argv[1]
    watch = Watch()
    coins = 500
    outcomes = []
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir, start=START)
        name_and_skip_lessons(game, "Ravi Kumar")
        outcomes.append(outcome_of(play_out(game, None, watch)))
        coins += coins_of(outcomes[-1])
        to_hub(game)
        choose_tap(game)
        game = Game(drive, user_dir, start=START + 600)
        game.say("wait 30 Quick Match")
        game.say("run 3")
        # A tap batsman is offered the tap lesson once; put it off.
        if TAP_LESSON_OFFER in game.texts():
            game.say("tap cancel_btn")
            game.say("run 2")

        # A quick match with a batsman hired for it, batting by tap.
        game.say("tap button")
        game.say("run 3")
        game.say("tap 0 RoomName/0 RoomName")
        to_team_selection(game)
        before = label(game, "totalcoinlabel")
        price = label(game, "BitmapLabel_36")
        game.say("tap selection_panel")
        game.say("run 0.5")
        cost = int(price.lstrip("^ "))
        if label(game, "totalcoinlabel") != f"^{coins - FEE - cost}" or before != f"^{coins - FEE}":
            fail(f"hiring for {price} took the coins from {before} to {label(game, 'totalcoinlabel')}")
        if "HIRED" not in game.texts():
            fail("the hired batsman's card does not say so")
        texts = play_out(game, "tap", watch)
        (runs, _), _, batsmen = side_figures(texts)
        if runs < 6 or max(batsmen.values()) == 0:
            fail(f"tapping in time scored {runs} runs, batsmen {batsmen}")
        outcomes.append(outcome_of(texts))
        coins += coins_of(outcomes[-1]) - cost

        # More matches, until the computer offers a rematch; it is taken.
        rematches = 0
        for _ in range(8):
            to_hub(game)
            if label(game, "totalcoinlabel") != f"^{coins}":
                fail(f"after {outcomes} the hub shows {label(game, 'totalcoinlabel')} coins, expected {coins}")
            game.say("tap button")
            game.say("run 3")
            game.say("tap 0 RoomName/0 RoomName")
            to_team_selection(game)
            texts = play_out(game, "tap", watch)
            outcomes.append(outcome_of(texts))
            coins += coins_of(outcomes[-1])
            game.say("run 3")
            if "Personal Best!" in game.texts():
                game.say("tap cancel_btn")  # the personal best lies over the result and its rematch button
                game.say("run 1")
            if label(game, "rematch_label_normal") == REMATCH_OFFER:
                game.say("tap rematch_btn")
                to_team_selection(game)
                texts = play_out(game, "tap", watch)
                outcomes.append(outcome_of(texts))
                coins += coins_of(outcomes[-1], stake=2)
                rematches += 1
                break
        if not rematches:
            fail(f"the computer never offered a rematch in {len(outcomes)} matches")
        to_hub(game)
        if label(game, "totalcoinlabel") != f"^{coins}":
            fail(f"after the rematch the hub shows {label(game, 'totalcoinlabel')} coins, expected {coins}")
        game.close()
    if not watch.wide or not watch.no_ball:
        fail(f"in {len(outcomes)} matches the ground showed a wide: {watch.wide}, a no-ball: {watch.no_ball}")
    print(f"{len(outcomes)} matches ({', '.join(outcomes)}) with a wide and a no-ball; 1 passed, 0 failed")


if __name__ == "__main__":
    main()
