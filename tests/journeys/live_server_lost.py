"""The server goes away: stopped in the middle of a match, the player sees one message, "Reconnecting...", with
one countdown that only goes down, and then an end: "Connection TimeOut" and the match's result, well within
two minutes. Exit on the overlay leaves the match for its result. Stopped while the player is on the hub, the
hub's Quick Match says that there is no network instead of doing nothing.

    live_server_lost.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, Server, first_launch_to_hub, label, node, start_quick_match, stop_and_remove, \
    tap_node

WAITING = "Reconnecting..."
TIMED_OUT = "Connection TimeOut"
# The countdown is 60 s; the result follows the time-out's notice and the match's end.
END_LIMIT = 90


def fail(message):
    raise SystemExit(message)


def player_on_hub(drive, server, user_dir):
    game = Game(drive, user_dir, config=server.config)
    first_launch_to_hub(game, "Mira Test")
    game.say("run 3")
    return game


def into_match(game):
    start_quick_match(game)
    game.say("wait 60 Hiring closes in")
    game.say("wait 60 0.1")
    game.say("run 3")


def overlay(game):
    """The overlay's message and countdown as drawn, or None when it is not on screen."""
    if node(game, "connectionstatus") is None:
        return None
    countdown = node(game, "BitmapLabel_44")
    return label(game, "connectionstatus"), countdown["text"] if countdown else None


def lost_in_the_match(drive, server_binary):
    server = Server(server_binary)
    try:
        with tempfile.TemporaryDirectory() as user_dir:
            game = player_on_hub(drive, server, user_dir)
            into_match(game)
            server.stop()
            seen = []
            for second in range(END_LIMIT):
                game.say("run 1")
                shown = overlay(game)
                if shown and (not seen or seen[-1] != shown):
                    seen.append(shown)
                if "Points" in game.texts():
                    break
            else:
                fail(f"the match did not end {END_LIMIT} s after the server stopped; the overlay showed {seen}")
            messages = [message for message, _ in seen]
            waiting = [message for message in messages if message != TIMED_OUT]
            if not waiting or set(waiting) != {WAITING}:
                fail(f"the overlay's messages while the link was awaited: {messages}")
            if TIMED_OUT not in messages or messages[-1] != TIMED_OUT:
                fail(f"the match ended without saying why: {messages}")
            counts = [int(count) for message, count in seen if message == WAITING and count and count.isdigit()]
            if any(later > earlier for earlier, later in zip(counts, counts[1:])):
                fail(f"the countdown went back up: {counts}")
            if not counts or counts[0] < 55 or min(counts) > 2:
                fail(f"the countdown did not run from the minute down to the end: {counts}")
            print(f"lost in the match: ended after {second + 1} s, countdown {counts[0]} to {counts[-1]}",
                  flush=True)
            game.close()
    finally:
        stop_and_remove(server)


def exit_from_the_overlay(drive, server_binary):
    server = Server(server_binary)
    try:
        with tempfile.TemporaryDirectory() as user_dir:
            game = player_on_hub(drive, server, user_dir)
            into_match(game)
            server.stop()
            game.say(f"wait 30 {WAITING}")
            game.say("run 2")
            exits = [n for n in game.nodes() if n["name"].startswith("exit button") and n["touchable"]]
            if not exits:
                fail("the overlay offers no exit")
            tap_node(game, exits[0], 0.5)
            if overlay(game) is not None:
                fail(f"the overlay stays after its exit: {overlay(game)}")
            game.say("wait 8 Points")
            game.close()
    finally:
        stop_and_remove(server)


def told_no_network(game):
    game.say("run 0.5")
    return "No Network Available" in game.texts()


def lost_on_the_hub(drive, server_binary):
    """Quick Match, and a room's Play if the rooms still open, must say that the server is out of reach."""
    server = Server(server_binary)
    try:
        with tempfile.TemporaryDirectory() as user_dir:
            game = player_on_hub(drive, server, user_dir)
            server.stop()
            game.say("run 3")
            game.say("tap randomplayerbtn/button")
            told = told_no_network(game)
            if not told:
                game.say("run 2")
                plays = [n for n in game.nodes() if n["name"] == "0 RoomName" and n["touchable"]]
                if not plays:
                    fail(f"Quick Match with the server gone neither opens the rooms nor says why: {game.texts()}")
                tap_node(game, min(plays, key=lambda n: n["box"][2] * n["box"][3]), 0)
                told = told_no_network(game)
            if not told:
                fail(f"Quick Match with the server gone says nothing: {game.texts()}")
            game.say("run 5")
            if any(text in game.texts() for text in ("Hiring closes in", "Finding Players...")):
                fail("a match was started with the server gone")
            game.close()
    finally:
        stop_and_remove(server)


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    lost_in_the_match(drive, server_binary)
    exit_from_the_overlay(drive, server_binary)
    lost_on_the_hub(drive, server_binary)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
