"""Three live players in one four-player cup on a real server, with one computer: all three wait in the same
lobby, see the same bracket and the same champion, and each is paid for its own outcome, once. Two of them
bat; the third does not.

    tournament_three.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "cup"))
from cup_steps import (check, coins_of, enter_tournament, follow_cup, leave_finished_tournament,  # noqa: E402
                       open_tournaments, returning_player, take_turns)
from kovalta_journey import Server  # noqa: E402
from tournament_together import REWARD, outcome, paced, settle_links  # noqa: E402

NAMES = ("Asha Rao", "Ben Ito", "Cara Diaz")


def bracket_of(texts, name):
    """The four seats, the final's two and the champion, as the bracket shows them, with the player's "You"
    put back into its name."""
    return [name if text == "You" else text for text in texts[:10]]


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    dirs = [tempfile.TemporaryDirectory() for _ in NAMES]
    try:
        players = [returning_player(drive, server, folder.name, name, coins=20000)
                   for folder, name in zip(dirs, NAMES)]
        settle_links(players)
        for game in players:
            open_tournaments(game)
        before = [coins_of(game) for game in players]
        # Opening the cups asks the server for the time, on which each reads the others' lobby's age.
        paced(players, 3)

        # One after the other, close enough that the server still offers the first one's lobby to the last
        # one however slowly the games run.
        for game in players:
            enter_tournament(game, 4, "Unlock Tournament")
            paced(players, 2)
        locked = paced(players, 40, until=lambda: all("VS" in game.texts() for game in players))
        check(locked, f"the lobby did not lock for all: {[game.texts() for game in players]}")
        for game, name in zip(players, NAMES):
            others = [other for other in NAMES if other != name and other not in game.texts()]
            check(not others, f"{name} does not see {others} in the bracket: {game.texts()}")

        cups = take_turns(*[follow_cup(game, strike=name != "Ben Ito", bracket_step=0.5)
                            for game, name in zip(players, NAMES)])
        champions = [cup["champion"] for cup in cups]
        print("three:", champions, [cup["scores"] for cup in cups], file=sys.stderr)
        check(not any(cup.get("timeout") for cup in cups), f"a cup timed out: {[cup['texts'] for cup in cups]}")
        check(champions[0] and champions.count(champions[0]) == 3, f"not one champion: {champions}")
        brackets = [bracket_of(cup["texts"], name) for cup, name in zip(cups, NAMES)]
        check(brackets.count(brackets[0]) == 3, f"the brackets differ: {brackets}")
        results = [outcome(cup, name) for cup, name in zip(cups, NAMES)]
        check(results.count("won") == int(champions[0] in NAMES), f"who won: {results}, {champions}")
        for game, cup, name, coins, result in zip(players, cups, NAMES, before, results):
            leave_finished_tournament(game)
            check(coins_of(game) == coins - 1500 + REWARD[result],
                  f"{name}, {result}: {coins} - 1500 + {REWARD[result]} is not {coins_of(game)}")
        for game in players:
            game.close()
    finally:
        server.stop()
        for folder in dirs:
            folder.cleanup()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
