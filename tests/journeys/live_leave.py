"""A live match that one player gives up: first by the leave button, then by his game being killed. The other
player sees "Opponent Left the Game" and is the only winner; the one who left wins nothing.

    live_leave.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from live_pair import PacedGame, both, enter_quick_match, pair_on_server, result_of, result_to_hub  # noqa: E402

NAMES = ("Asha", "Bilal")
# A killed game's session outlives its socket for the recovery time it asked for (a minute, on the wall
# clock), so the wait for the verdict is long in simulated seconds.
VERDICT_AFTER_KILL = 2400


def start_and_play_a_while(first, second):
    enter_quick_match(first, second)
    both(lambda: first.say("wait 120 You are"), lambda: second.say("wait 120 You are"))
    both(lambda: first.say("run 30"), lambda: second.say("run 30"))


def sole_winner(winner_game, names):
    winner_game.say("wait 60 Points")
    winner_game.say("run 2")
    _, winner = result_of(winner_game, names)
    if winner != winner_game.name:
        raise SystemExit(f"{winner_game.name} was left alone but the winner is {winner}")


def left_by_button(first, second):
    start_and_play_a_while(first, second)
    first.say("back")
    first.say("run 1")
    first.say("tap yes_button_0")
    both(lambda: first.say("run 10"), lambda: second.say("wait 60 Opponent Left the Game"))
    both(lambda: first.say("run 2"), lambda: sole_winner(second, NAMES))
    if "WINNER" in first.texts():
        raise SystemExit(f"the player who left sees a winner's screen: {first.texts()}")
    both(lambda: result_to_hub(first), lambda: result_to_hub(second))


def left_by_kill(drive, first, second, second_dir, config):
    start_and_play_a_while(first, second)
    second.kill()
    first.say("wait 60 Waiting for Opponent...")
    first.say(f"wait {VERDICT_AFTER_KILL} Opponent Left the Game")
    sole_winner(first, NAMES)
    # The killed player comes back to his hub, with no match left hanging.
    again = PacedGame(drive, second_dir, config, second.name)
    again.say("wait 60 Quick Match")
    again.close()


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    with pair_on_server(drive, server_binary, NAMES) as (first, second, dirs, config):
        left_by_button(first, second)
        left_by_kill(drive, first, second, dirs[1], config)
        first.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
