"""Leaderboards against a real server shared with other players: a first launch gets its object id, the top
board ranks everyone by game points and marks the player's own row, a rename shows on it, and another
installation cannot write the player's record although the rows publish its id.

    backend_boards.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import json
import os
import plistlib
import secrets
import sys
import tempfile
import urllib.error
import urllib.request

from kovalta_journey import Game, Server, first_launch_to_hub, stop_and_remove

OBJECT_ID_KEY = "###5"
OTHERS = [("Kiran Das", 300), ("Lena Hart", 200), ("Omar Said", 100)]
ACCOUNT, PASSPHRASE, OWN_POINTS = "asha", "square cut 7", 120


class Installation:
    """Another phone on the same server, speaking the backend's own API."""

    def __init__(self, server):
        with open(server.config) as config:
            self.url = json.load(config)["backend_url"] + "/api/"
        self.token = secrets.token_hex(16)
        self.social = ""

    def call(self, operation, **fields):
        request = urllib.request.Request(
            self.url + operation, data=json.dumps(fields).encode(),
            headers={"Content-Type": "application/json", "X-Installation-Token": self.token,
                     "X-Social-Token": self.social})
        try:
            with urllib.request.urlopen(request, timeout=30) as reply:
                return reply.status, json.loads(reply.read() or b"{}")
        except urllib.error.HTTPError as refusal:
            return refusal.code, json.loads(refusal.read() or b"{}")

    def join(self, name, points, social=""):
        record = f"USER_NAME={name};GAME_POINTS={points};USER_IMG_PATH=0;USER_FLAG_IMG_PATH=WORLD"
        status, answer = self.call("players/save", record=record, player="", social=social)
        if status != 200:
            raise SystemExit(f"the server refused {name}: {answer}")
        return answer["player"]

    def board(self):
        status, answer = self.call("scores/board", board="global", player="", rows="50", friends="")
        return [row.split(";") for row in answer.get("rows", "").split(",") if row]


def seed(server):
    for name, points in OTHERS:
        Installation(server).join(name, points)
    # An account that has played before, with its record on the server.
    phone = Installation(server)
    status, answer = phone.call("social/login", name=ACCOUNT, passphrase=PASSPHRASE)
    phone.social = answer.get("token", "")
    status, me = phone.call("social/graph", path="me")
    if status != 200:
        raise SystemExit(f"the account was not made: {me}")
    phone.join("Asha Verma", OWN_POINTS, social=me["id"])


def settle(game, seconds):
    for _ in range(seconds):
        game.say("run 1")
    game.say("wait 30 Quick Match")
    game.say("run 2")


def saved_object_id(user_dir):
    with open(os.path.join(user_dir, "game", "Cricket_GameData_new_1.plist"), "rb") as save:
        return str(plistlib.load(save).get(OBJECT_ID_KEY, ""))


def top_board(game):
    """The rows of the top tab as (number, name, score, marked), top first."""
    game.say("tap button")  # the room list, where the ranks button lives
    game.say("run 2")
    game.say("tap leaderboardBtn")
    game.say("run 2")
    game.say("tap top_ten_btn")
    game.say("run 2")
    rows = []
    for node in game.nodes():
        if node["name"] == "row":
            rows.append({"marked": False})
        elif rows and node["name"] in ("player_no.", "name", "score"):
            rows[-1][node["name"]] = node["text"].strip()
        elif rows and node["name"] in ("select_panel", "Image_45"):
            rows[-1]["marked"] = True
    game.say("tap backbtn")
    game.say("run 2")
    game.say("tap back_btn")
    settle(game, 2)
    return [(row.get("player_no."), row.get("name"), row.get("score"), row["marked"]) for row in rows]


def expect_board(game, own_name):
    expected = [("1", "Kiran Das", "300", False), ("2", "Lena Hart", "200", False),
                ("3", own_name, str(OWN_POINTS), True), ("4", "Omar Said", "100", False),
                ("5", "Nila Rao", "0", False)]
    shown = top_board(game)
    if shown != expected:
        raise SystemExit(f"the top board shows {shown}, not {expected}")


def log_in(game):
    game.say("tap settingsBtn")
    game.say("run 2")
    game.say("tap fb_loging")
    game.say("wait 5 Social log-in")
    game.say(f"type {ACCOUNT}")
    game.say("tap passphrase")
    game.say(f"type {PASSPHRASE}")
    game.say("tap log_in")
    settle(game, 15)
    game.tap_if_shown("play_btn", settle=3)  # the welcome reward


def rename(game, more):
    game.say("tap settingsBtn")
    game.say("run 2")
    game.say("tap edit_btn")
    game.say("run 2")
    game.say("tap TextField_addbyid")
    game.say(f"type {more}")
    game.say("enter")
    game.say("tap go")
    game.say("run 2")
    # The profile screen follows, with its name panel open.
    game.say("tap bg")
    game.say("run 1")
    game.say("tap backbutton")
    # The acknowledged save starts the refresh of the boards a few seconds later.
    settle(game, 10)


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    try:
        seed(server)
        with tempfile.TemporaryDirectory() as user_dir:
            game = Game(drive, user_dir, config=server.config)
            first_launch_to_hub(game, "Nila Rao")
            guest_id = saved_object_id(user_dir)
            stranger = Installation(server)
            if not guest_id or [row[4] for row in stranger.board() if row[2] == "Nila Rao"] != [guest_id]:
                raise SystemExit(f"the first launch has no object id of its own on the server: {guest_id!r}")

            log_in(game)
            expect_board(game, "Asha Verma")
            rename(game, "Jr")
            expect_board(game, "Asha VermaJr")
            own_id = saved_object_id(user_dir)

            status, _ = stranger.call("players/save", record="USER_NAME=Taken;GAME_POINTS=9999", player=own_id,
                                      social="")
            if status != 403 or any(row[2] == "Taken" for row in stranger.board()):
                raise SystemExit(f"another installation wrote the player's record ({status})")
            expect_board(game, "Asha VermaJr")
            game.close()
    finally:
        stop_and_remove(server)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
