"""Two players meet by Quick Match on one real server and play a whole match with opposite roles: both screens
show the same scoreboard and the same winner, the winner is paid and the loser is not; then they play a
rematch the same way.

    live_match.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from live_pair import FEE_ROOM_0, both, enter_quick_match, pair_on_server, play_out, result_of  # noqa: E402

NAMES = ("Asha", "Bilal")
# The second player swings this long after each delivery starts; the first never does, so that one side
# scores and the match has a winner.
SWING_AFTER = 1.0


def roles(first, second):
    both(lambda: first.say("wait 120 You are"), lambda: second.say("wait 120 You are"))
    said = []
    for game in (first, second):
        line = next(text for text in game.texts() if text.startswith("You are"))
        said.append(line.strip())
    if sorted(said) != ["You are Batting", "You are Bowling"]:
        raise SystemExit(f"the toss did not give opposite roles: {said}")
    return said


def play_match(first, second, coins_before, fee):
    said = roles(first, second)
    both(lambda: play_out(first), lambda: play_out(second, swing_after=SWING_AFTER))
    both(lambda: first.say("run 2"), lambda: second.say("run 2"))
    seen = [result_of(game, NAMES) for game in (first, second)]
    if seen[0] != seen[1]:
        raise SystemExit(f"the two screens differ: {seen[0]} and {seen[1]}")
    scores, winner = seen[0]
    if winner is None:
        raise SystemExit(f"the match has no winner: {scores}")
    coins = {game.name: game.coins() for game in (first, second)}
    loser = NAMES[1] if winner == NAMES[0] else NAMES[0]
    if coins[loser] != coins_before[loser] - fee:
        raise SystemExit(f"the loser was paid or charged wrongly: {coins_before} -> {coins}")
    if coins[winner] <= coins_before[winner] - fee:
        raise SystemExit(f"the winner was not paid: {coins_before} -> {coins}")
    print(f"{said}: {scores}, winner {winner}, coins {coins_before} -> {coins}")
    return coins


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    with pair_on_server(drive, server_binary, NAMES) as (first, second, _, _):
        coins = {game.name: game.coins() for game in (first, second)}
        enter_quick_match(first, second)
        coins = play_match(first, second, coins, FEE_ROOM_0)
        for game in (first, second):
            game.tap_if_shown("cancel_btn", settle=1)
        # One asks for the rematch, and the other sees it asked for and accepts.
        first.say("tap rematch_btn")
        both(lambda: first.say("run 1"), lambda: second.say("wait 30 I want to play Again"))
        second.say("tap rematch_btn")
        # A rematch is played for twice the stake.
        play_match(first, second, coins, 2 * FEE_ROOM_0)
        first.close()
        second.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
