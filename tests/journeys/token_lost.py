"""A player logged in to his social account loses his installation token, and still writes his own record on
the server: once when a file of an older version, which had no check, holds a token with one digit changed,
and once when both copies of the file are gone and the game asks him to log in again.

    token_lost.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import glob
import json
import os
import secrets
import sys
import tempfile
import urllib.request

from kovalta_journey import Game, Server, close_notices, first_launch_to_hub, stop_and_remove
from backend_boards import rename, settle

ACCOUNT, PASSPHRASE = "tara", "square cut 7"


def log_in_here(game):
    """Answers the social log-in dialog that is on screen."""
    game.say("wait 5 Social log-in")
    game.say(f"type {ACCOUNT}")
    game.say("tap passphrase")
    game.say(f"type {PASSPHRASE}")
    game.say("tap log_in")
    settle(game, 15)
    game.tap_if_shown("play_btn", settle=3)  # the welcome reward


def names_on_board(server):
    """The names on the server's top board, as a stranger sees them."""
    with open(server.config) as config:
        url = json.load(config)["backend_url"] + "/api/scores/board"
    body = json.dumps({"board": "global", "player": "", "rows": "50", "friends": ""}).encode()
    request = urllib.request.Request(url, data=body, headers={"Content-Type": "application/json",
                                                              "X-Installation-Token": secrets.token_hex(16)})
    with urllib.request.urlopen(request, timeout=30) as reply:
        rows = json.loads(reply.read()).get("rows", "")
    return [row.split(";")[2] for row in rows.split(",") if row]


def expect_renamed(game, server, name):
    rename(game, "Q")
    if name + "Q" not in names_on_board(server):
        raise SystemExit(f"the server did not take the rename to {name}Q: {names_on_board(server)}")
    return name + "Q"


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    try:
        with tempfile.TemporaryDirectory() as user_dir:
            tokens = os.path.join(user_dir, "game", "tokens.json")
            game = Game(drive, user_dir, config=server.config)
            first_launch_to_hub(game, "Nila Rao")
            game.say("tap settingsBtn")
            game.say("run 2")
            game.say("tap fb_loging")
            log_in_here(game)
            name = expect_renamed(game, server, "Nila Rao")
            game.close()

            # An older version's file, with no check: a changed digit still reads as a token.
            with open(tokens) as file:
                kept = json.load(file)
            token = kept["installation"]
            for copy in glob.glob(tokens + "*"):
                os.remove(copy)
            with open(tokens, "w") as file:
                json.dump({"installation": ("1" if token[0] != "1" else "2") + token[1:],
                           "social": kept["social"]}, file)
            game = Game(drive, user_dir, config=server.config)
            game.say("wait 30 Quick Match")
            game.say("run 3")
            close_notices(game)
            name = expect_renamed(game, server, name)
            game.close()

            # Both copies gone: the social token went with them, and the game asks for the log-in.
            for copy in glob.glob(tokens + "*"):
                os.remove(copy)
            game = Game(drive, user_dir, config=server.config)
            game.say("run 3")
            log_in_here(game)
            close_notices(game)
            expect_renamed(game, server, name)
            game.close()
    finally:
        stop_and_remove(server)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
