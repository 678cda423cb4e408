"""A player alone on the server plays tournaments by touch: nobody else comes, so computers fill the seats and
the cup is played on the device. A four-player cup entered by unlocking it with coins, an eight-player cup, and
the four-player cup again for its fee, all in one run; the player bats in the four-player cups and not at all
in the eight-player one; each to its end, with the bracket, the live score, the
reward, the trophy room and the cup's leaderboard checked on the way.

    tournament_alone.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "cup"))
from cup_steps import (check, coins_of, enter_tournament, leave_finished_tournament, open_tournaments,  # noqa: E402
                       play_to_the_end, returning_player, visit_cup_ranks, visit_trophy_room, wait_until_open)
from kovalta_journey import Server  # noqa: E402

NAME = "Ravi Kumar"
# What the pack's tournament table pays for the final: (winner's coins, points), (runner-up's coins, points).
FINAL_REWARDS = {4: ((600, 15), (80, 3)), 8: ((1800, 30), (200, 5))}


def outcome_of(cup):
    if cup["champion"] == NAME:
        return "won"
    return "runner-up" if "Runner-up" in cup["texts"] else "out"


def play_cup(game, players, card_text, cost, strike=True):
    open_tournaments(game)
    wait_until_open(game, players)
    before = coins_of(game)
    card = enter_tournament(game, players, card_text)
    cup = play_to_the_end(game, players, strike=strike)
    check(cup["champion"], f"the {players}-player cup has no champion: {cup['texts']}")
    outcome = outcome_of(cup)
    leave_finished_tournament(game)
    reward = {"won": FINAL_REWARDS[players][0][0], "runner-up": FINAL_REWARDS[players][1][0], "out": 0}[outcome]
    after = coins_of(game)
    check(after == before - cost + reward,
          f"{players}-player cup, {outcome}: {before} coins - {cost} + {reward} should be {after}")
    played = len(cup["scores"])
    check(played >= 1, "the player played no match")
    check(outcome != "out" or played < (2 if players == 4 else 3), f"out early after {played} matches")
    # A tie goes either way, by the tie-break.
    through = all(own >= theirs for own, theirs in cup["scores"][:-1])
    last_own, last_theirs = cup["scores"][-1]
    lost_last = last_own <= last_theirs if outcome != "won" else last_own >= last_theirs
    check(through and lost_last, f"the matches {cup['scores']} do not add up to {outcome}")
    print(f"{players} players: {outcome}, matches {cup['scores']}, champion {cup['champion']}, "
          f"live score {cup['live']!r}", file=sys.stderr)
    return card, cup, outcome


def check_trophies_and_ranks(game, won):
    """A first cup won earns the first four-player trophy, whose reward the trophy room pays once."""
    open_tournaments(game)
    coins = coins_of(game)
    points = FINAL_REWARDS[4][0][1] if won else None
    first, second = visit_trophy_room(game), visit_trophy_room(game)
    if won:
        check("Bronze Bail" in first[0] and "200 ^" in first[0], f"no trophy card on the first visit: {first}")
        check(len(second) == 1 and "Bronze Bail" not in second[0], f"the trophy card came again: {second}")
        check(coins_of(game) == coins + 200, f"the trophy's 200 coins: {coins} -> {coins_of(game)}")
        check("1/1" in first[0] and str(points) in first[0], f"the trophy room's counts: {first[0]}")
    else:
        check(len(first) == 1 and coins_of(game) == coins, f"a trophy without a cup: {first}")
    daily, top = visit_cup_ranks(game)
    check("Your Rank" in daily and "Global LeaderBoard" in top, f"the cup ranks' tabs: {daily} {top}")
    if won:
        check(NAME in top and str(points) in top[top.index(NAME):], f"the champion's points on the board: {top}")


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    try:
        with tempfile.TemporaryDirectory() as user_dir:
            game = returning_player(drive, server, user_dir, NAME, coins=20000)
            card, first, _ = play_cup(game, 4, "Unlock Tournament", cost=1500)
            check("Required 150 runs to unlock" in card and "^600  }15" in card, f"the locked card: {card}")
            check_trophies_and_ranks(game, won=outcome_of(first) == "won")
            # The eight-player cup is played without a stroke, so it is lost.
            card, second, _ = play_cup(game, 8, "Unlock Tournament", cost=4000, strike=False)
            check("^1800  }30" in card, f"the eight-player card: {card}")
            card, third, _ = play_cup(game, 4, "Entry Fees", cost=200)
            check("Total Players 4" in card and "^200" in card, f"the paid card: {card}")
            scores = first["scores"] + second["scores"] + third["scores"]
            check(any(a > b for a, b in scores) and any(a < b for a, b in scores),
                  f"no match won and lost in three cups: {scores}")
            # A player who is out follows the matches that are still being played.
            followed = [cup for cup in (first, second, third) if outcome_of(cup) == "out"]
            check(not followed or any(cup["live"] for cup in followed), "no live score was seen")
            game.close()
    finally:
        server.stop()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
