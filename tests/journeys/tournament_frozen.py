"""Live players whose games stop in a cup on a real server. Cara's game is frozen while she bats against Asha:
Asha, left waiting, goes through to the final, and she and Ben play the cup to one champion without a time-out.
In a cup of two others, Eli's game is frozen on the bracket once his first match is over: Dev plays the cup to
its champion, whether Eli is his opponent in the final or out. When a frozen game runs again it is on a screen
that it can leave, and leaves to the hub.

    tournament_frozen.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "cup"))
from cup_steps import (check, cups_shown, enter_tournament, follow_cup, open_tournaments,  # noqa: E402
                       returning_player, take_turns, touchable_names)
from kovalta_journey import Server  # noqa: E402
from tournament_together import paced, settle_links  # noqa: E402

NAMES = ("Asha Rao", "Ben Ito", "Cara Diaz")
# At least: well beyond the server's patience with a silent link.
FROZEN_SECONDS = 25


def in_match(game):
    return any(node["name"] == "batsman" for node in game.nodes())


def freeze_in_match(game, others_done):
    """Steps the game into its first match, stops its process a while in, and lets it stand still until the
    others' cups have ended and the server has long given up on its link."""
    played = 0.0
    while played < 20:
        if in_match(game):
            played += 0.5
        game.say("run 0.5")
        yield
    return (yield from stand_still(game, others_done))


def freeze_between_rounds(game, others_done):
    """Follows the game's cup until its first match is over and the bracket is back, then stops it."""
    steps = follow_cup(game, strike=True, bracket_step=0.5)
    played = False
    while True:
        next(steps)
        texts = game.texts()
        played = played or "Match Ended" in texts
        if played and "VS" in texts and "You" in texts:
            break
        yield
    return (yield from stand_still(game, others_done))


def stand_still(game, others_done):
    """Stops the game's process until the others' cups have ended."""
    game.process.send_signal(signal.SIGSTOP)
    stopped = time.time()
    try:
        while not others_done() or time.time() - stopped < FROZEN_SECONDS:
            time.sleep(0.05)
            yield
    finally:
        game.process.send_signal(signal.SIGCONT)
    return {"frozen": time.time() - stopped}


def way_out(game, limit=240):
    """After the time it stood still the game catches up with what it missed; once on the bracket, its back
    button and the confirmation lead to the hub."""
    for _ in range(limit):
        names = touchable_names(game)
        texts = game.texts()
        back = [name for name in names if name.startswith("back_btn")]
        if "Tournament TimeOut!!" in texts or (back and "VS" in texts):
            break
        game.say("run 1")
    else:
        check(False, f"no way out after the freeze: {game.texts()} {touchable_names(game)}")
    if "Tournament TimeOut!!" in game.texts():
        exit_button = next(n["box"] for n in game.nodes() if n["name"] == "exit button" and n["touchable"])
        game.say(f"tap {exit_button[0] + exit_button[2] / 2} {exit_button[1] + exit_button[3] / 2}")
    else:
        # A first touch may only close the scoreboard that was open when the game stopped.
        for _ in range(3):
            game.say(f"tap {back[0]}")
            game.say("run 1")
            yes = [name for name in touchable_names(game) if name.startswith("yes_button")]
            if yes:
                break
        check(yes, f"no confirmation of the leave: {game.texts()}")
        game.say(f"tap {yes[0]}")
    game.say("run 3")
    check(cups_shown(game) or "Quick Match" in game.texts(), f"Cara is not back on the hub: {game.texts()}")


def into_one_cup(players):
    settle_links(players)
    for game in players:
        open_tournaments(game)
    paced(players, 3)
    for game in players:
        enter_tournament(game, 4, "Unlock Tournament")
        paced(players, 2)
    locked = paced(players, 40, until=lambda: all("VS" in game.texts() for game in players))
    check(locked, f"the lobby did not lock for all: {[game.texts() for game in players]}")


def counted(steps, done):
    value = yield from steps
    done.append(value)
    return value


def frozen_between_rounds(drive, server):
    with tempfile.TemporaryDirectory() as dir_a, tempfile.TemporaryDirectory() as dir_b:
        dev = returning_player(drive, server, dir_a, "Dev Iyer", coins=20000)
        eli = returning_player(drive, server, dir_b, "Eli Park", coins=20000)
        into_one_cup([dev, eli])
        done = []
        cup, frozen = take_turns(counted(follow_cup(dev, strike=True, bracket_step=0.5), done),
                                 freeze_between_rounds(eli, lambda: done))
        print("frozen between rounds:", cup["champion"], cup["scores"], frozen, file=sys.stderr)
        check(not cup.get("timeout") and cup["champion"], f"Dev's cup has no champion: {cup['texts']}")
        way_out(eli)
        for game in (dev, eli):
            game.close()


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    dirs = [tempfile.TemporaryDirectory() for _ in NAMES]
    try:
        players = [returning_player(drive, server, folder.name, name, coins=20000)
                   for folder, name in zip(dirs, NAMES)]
        # Asha takes seat 0, Ben seat 2 and Cara seat 1: Asha and Cara meet in the first round.
        into_one_cup(players)
        asha, ben, cara = players
        check("Cara Diaz" in asha.texts()[:3], f"Asha's first opponent is not Cara: {asha.texts()}")

        done = []
        cups = take_turns(counted(follow_cup(asha, strike=True, bracket_step=0.5), done),
                          counted(follow_cup(ben, strike=True, bracket_step=0.5), done),
                          freeze_in_match(cara, lambda: len(done) == 2))
        champions = [cup["champion"] for cup in cups[:2]]
        print("frozen:", champions, [cup["scores"] for cup in cups[:2]], cups[2], file=sys.stderr)
        for cup, name in zip(cups[:2], NAMES):
            check(not cup.get("timeout"), f"{name}'s cup timed out: {cup['texts']}")
            # The bracket's finalists follow its four seats and three "VS"; the first came through Asha's room.
            finalists = [name if text == "You" else text for text in cup["texts"][7:9]]
            check(finalists[0] == "Asha Rao", f"{name}: Asha did not go through against the frozen Cara: "
                                              f"{cup['texts']}")
        check(champions[0] and champions[0] == champions[1], f"two champions: {champions}")
        way_out(cara)
        for game in players:
            game.close()
        frozen_between_rounds(drive, server)
    finally:
        server.stop()
        for folder in dirs:
            folder.cleanup()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
