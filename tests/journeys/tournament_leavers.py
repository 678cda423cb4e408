"""Live players who go away from a cup on a real server: one whose game dies while the lobby fills, and, in a
cup of two other players, one who leaves by the bracket's back button before the first match. The one who
stays plays the cup to its end and can leave it; the one who left is back on the hub.

    tournament_leavers.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "cup"))
from cup_steps import (check, cups_shown, enter_tournament, follow_cup, leave_finished_tournament,  # noqa: E402
                       reopen_tournaments, returning_player, take_turns, touchable_names)
from kovalta_journey import Server  # noqa: E402
from tournament_together import paced, settle_links  # noqa: E402


def into_one_lobby(stays, goes, card):
    settle_links([stays, goes])
    for game in (stays, goes):
        reopen_tournaments(game)
    # Opening the cups asks the server for the time, on which each reads the other's lobby's age.
    paced([stays, goes], 3)
    enter_tournament(stays, 4, card)
    # The first to come makes the lobby and its rooms before the second looks for it.
    paced([stays, goes], 5)
    enter_tournament(goes, 4, card)
    paced([stays, goes], 2)


def finish(game):
    """The player who stayed plays on until the cup ends, and leaves it.

    A cup whose live entrant vanished before its first match can only end by its time: nobody plays that
    entrant's match against a computer."""
    cup = take_turns(follow_cup(game, strike=True))[0]
    if cup.get("timeout"):
        check(cups_shown(game) or "Quick Match" in game.texts(), f"the timed-out cup kept him: {game.texts()}")
    else:
        check(cup["champion"], f"no champion for the one who stayed: {cup['texts']}")
        leave_finished_tournament(game)
    return cup


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    try:
        with tempfile.TemporaryDirectory() as dir_a, tempfile.TemporaryDirectory() as dir_b:
            asha = returning_player(drive, server, dir_a, "Asha Rao", coins=20000)
            ben = returning_player(drive, server, dir_b, "Ben Ito", coins=20000)

            # Ben's game dies in the lobby.
            into_one_lobby(asha, ben, "Unlock Tournament")
            ben.kill()
            locked = paced([asha], 40, until=lambda: "VS" in asha.texts())
            check(locked, f"the lobby did not lock without Ben: {asha.texts()}")
            first = finish(asha)
            print("lost link in the lobby:", first["champion"] or "time-out", first["scores"], file=sys.stderr)

            asha.close()

        # Cara and Dev enter a cup; Dev leaves by the back button once the lobby has locked.
        with tempfile.TemporaryDirectory() as dir_a, tempfile.TemporaryDirectory() as dir_b:
            asha = returning_player(drive, server, dir_a, "Cara Diaz", coins=20000)
            ben = returning_player(drive, server, dir_b, "Dev Iyer", coins=20000)
            into_one_lobby(asha, ben, "Unlock Tournament")
            locked = paced([asha, ben], 40, until=lambda: all("VS" in game.texts() for game in (asha, ben)))
            check(locked, f"the lobby did not lock: {asha.texts()} {ben.texts()}")
            check("Dev Iyer" in asha.texts() and "Cara Diaz" in ben.texts(), "the two are not in one cup")
            back = [name for name in touchable_names(ben) if name.startswith("back_btn")]
            check(back, f"no way out of the bracket: {ben.texts()}")
            ben.say(f"tap {back[0]}")
            ben.say("run 1")
            yes = [name for name in touchable_names(ben) if name.startswith("yes_button")]
            check(yes, f"no confirmation of the leave: {ben.texts()}")
            ben.say(f"tap {yes[0]}")
            paced([asha, ben], 3)
            check(cups_shown(ben) or "Quick Match" in ben.texts(), f"Dev is not back on the hub: {ben.texts()}")
            second = finish(asha)
            check(second["champion"], f"Dev's leave did not let the cup end: {second['texts']}")
            print("left between rounds:", second["champion"], second["scores"], file=sys.stderr)
            for game in (asha, ben):
                game.close()
    finally:
        server.stop()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
