"""A timed event by touch: the hub's event button opens the list, a wrong code is refused, the right one
joins, the event room starts a match whose score goes to the event, and the joining is still there after
the game is closed and opened again.

    tournament_event.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sqlite3
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "cup"))
from cup_steps import (check, dismiss_notices, match_scores, play_match_until, returning_player,  # noqa: E402
                       touchable_names)
from kovalta_journey import Game, Server  # noqa: E402


def type_code(game, code):
    game.say("tap TextField_addbyid")
    game.say(f"type {code}")
    game.say("enter")
    game.say("run 1")
    game.say("tap go")
    game.say("run 0.5")


def open_events(game):
    check("event_btn" in touchable_names(game), f"no event button: {game.texts()}")
    game.say("tap event_btn")
    game.say("run 2")
    return game.texts(), touchable_names(game)


def event_entries(server):
    """The server's record of who joined which event, and what they scored there."""
    with sqlite3.connect(f"file:{server.data_dir}/backend.sqlite?mode=ro", uri=True) as db:
        entries = db.execute("SELECT event, name, played FROM entries").fetchall()
        scores = db.execute("SELECT series, score FROM scores").fetchall()
    return entries, scores


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    try:
        with tempfile.TemporaryDirectory() as user_dir:
            game = returning_player(drive, server, user_dir, "Ravi Kumar", coins=5000)
            texts, buttons = open_events(game)
            check("Floodlight Cup" in texts and "join_btn" in buttons, f"the event list: {texts} {buttons}")
            game.say("tap join_btn")
            game.say("run 2")
            check("go" not in touchable_names(game), "go is offered before a code is typed")
            type_code(game, "howzat")
            check("That is not the code" in game.texts(), f"a wrong code passed: {game.texts()}")
            check("play_btn" not in touchable_names(game), "a wrong code opened the event room")
            game.say("run 3")
            type_code(game, "HOWZAT")
            game.say("run 2")
            texts, buttons = game.texts(), touchable_names(game)
            check("play_btn" in buttons and "Entry fee" in texts, f"the event room: {texts}")
            game.say("run 5")
            game.say("tap play_btn")
            runs, _ = match_scores(play_match_until(game, "Points"))
            game.say("run 5")
            entries, scores = event_entries(server)
            check([entry[:2] for entry in entries] == [("floodlight", "Ravi Kumar")], f"the entries: {entries}")
            check(("event:floodlight", runs) in scores, f"the event's score is not the match's {runs}: {scores}")
            game.close()

            # The joining outlives the game: the hub's event button now opens the event room itself.
            game = Game(drive, user_dir, start=1798005000, config=server.config)
            game.say("wait 30 Quick Match")
            game.say("run 2")
            dismiss_notices(game)
            texts, buttons = open_events(game)
            check("play_btn" in buttons and "Floodlight Cup" in texts, f"the joined event's room: {texts}")
            game.say("tap back_btn")
            game.say("run 2")
            buttons = touchable_names(game)
            check("enter_btn" in buttons and "join_btn" not in buttons, f"the list after joining: {buttons}")
            game.close()
    finally:
        server.stop()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
