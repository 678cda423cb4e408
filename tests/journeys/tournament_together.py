"""Two live players in one four-player cup on a real server, with two computers: both wait in the same lobby,
see the same bracket and the same champion, and only the champion's or runner-up's device pays its reward,
once. One of them bats; the other does not, so that it goes out.

    tournament_together.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "cup"))
from cup_steps import (check, coins_of, enter_tournament, follow_cup, leave_finished_tournament,  # noqa: E402
                       open_tournaments, returning_player, take_turns)
from kovalta_journey import Server  # noqa: E402

REWARD = {"won": 600, "runner-up": 80, "out": 0}


def paced(games, seconds, step=0.25, until=None):
    """Runs the games side by side at the pace of the wall clock, as phones on one network would."""
    waited = 0.0
    while waited < seconds:
        for game in games:
            game.say(f"run {step}")
        time.sleep(step)
        waited += step
        if until and until():
            return True
    return False


def settle_links(games):
    """A game that stood still while the others were launched has lost its link to the server, which drops a
    silent one; it comes back some seconds after the game runs again. Entering a cup without it would be
    entering alone."""
    paced(games, 15)


def outcome(cup, name):
    if cup["champion"] == name[:10]:
        return "won"
    return "runner-up" if "Runner-up" in cup["texts"] else "out"


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    try:
        with tempfile.TemporaryDirectory() as dir_a, tempfile.TemporaryDirectory() as dir_b:
            asha = returning_player(drive, server, dir_a, "Asha Rao", coins=20000)
            ben = returning_player(drive, server, dir_b, "Ben Ito", coins=20000)
            players = [asha, ben]
            settle_links(players)
            for game in players:
                open_tournaments(game)
            before = [coins_of(game) for game in players]
            # Opening the cups asks the server for the time, on which each reads the other's lobby's age.
            paced(players, 3)

            enter_tournament(asha, 4, "Unlock Tournament")
            # The first to come makes the lobby and its rooms before the second looks for it.
            paced(players, 5)
            enter_tournament(ben, 4, "Unlock Tournament")
            locked = paced(players, 40, until=lambda: all("VS" in game.texts() for game in players))
            check(locked, f"the lobby did not lock for both: {asha.texts()} {ben.texts()}")
            for game, other in ((asha, "Ben Ito"), (ben, "Asha Rao")):
                check(other in game.texts(), f"{other} is not in the bracket: {game.texts()}")

            cups = take_turns(follow_cup(asha, strike=True, bracket_step=0.5),
                              follow_cup(ben, strike=False, bracket_step=0.5))
            champions = [cup["champion"] for cup in cups]
            print("together:", champions, [cup["scores"] for cup in cups], file=sys.stderr)
            check(champions[0] and champions[0] == champions[1], f"two champions: {champions}")
            for game, cup, name, coins in zip(players, cups, ("Asha Rao", "Ben Ito"), before):
                leave_finished_tournament(game)
                result = outcome(cup, name)
                check(coins_of(game) == coins - 1500 + REWARD[result],
                      f"{name}, {result}: {coins} - 1500 + {REWARD[result]} is not {coins_of(game)}")
            for game in players:
                game.close()
    finally:
        server.stop()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
