"""A stranger takes the free seat of a waiting game and says nothing: his game joins by Quick Match through a
proxy that keeps his link healthy but turns every message to his opponent into one that means nothing. The
waiting player is not held on "Finding Players...": after a short wait he plays the computer, under a name
that is not the stranger's.

    live_silent.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from kovalta_journey import Server  # noqa: E402
from link_proxy import LinkProxy  # noqa: E402
from live_pair import both, config_through, enter_quick_match, make_players, open_pair, relay_port  # noqa: E402

NAMES = ("Asha", "Mallory")
SEARCHING = "Finding Players..."
# Longer than the handshake may take, shorter than the computer's own wait for an opponent.
STILL_WAITING = 6


def say_nothing(body):
    """In place of each message, one that no reader takes, so that the link and its answers stay healthy."""
    return [b"." + body[body.rfind(b";"):]]


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    proxy = LinkProxy(relay_port(server.config), rewrite=say_nothing)
    try:
        with tempfile.TemporaryDirectory() as root:
            dirs = make_players(drive, root, server.config, NAMES)
            silent_config = config_through(server.config, proxy.port, root)
            player, stranger = open_pair(drive, dirs, [server.config, silent_config], NAMES)
            enter_quick_match(player, stranger)
            both(lambda: player.say(f"run {STILL_WAITING}"), lambda: stranger.say(f"run {STILL_WAITING}"))
            # The stranger's game has begun the handshake, so he sits in the player's room.
            if proxy.counts["out"] == 0 or not player.shows(SEARCHING):
                raise SystemExit(f"the stranger did not take the seat: {player.texts()}")
            both(lambda: player.say("wait 60 You are"), lambda: stranger.say("run 20"))
            if NAMES[1] in player.texts():
                raise SystemExit(f"the computer plays under the stranger's name: {player.texts()}")
            print(f"{NAMES[0]} plays the computer after the silent stranger")
            player.close()
            stranger.close()
    finally:
        proxy.close()
        server.stop()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
