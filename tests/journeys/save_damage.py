"""A played profile whose saves are damaged, one file and one kind of damage at a time: cut short, a byte
flipped, a digit changed, emptied, a folder in its place, a sparse file of 1 GiB. Each time the game starts at
the hub with no name entry and shows the name, coins, record and squad of before; the damaged file is kept
aside. The installation's tokens survive the same, so the server still takes the player's record.

    save_damage.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import json
import os
import plistlib
import shutil
import sys
import tempfile
import time
import urllib.error
import urllib.request

from kovalta_journey import Game, Server, close_notices, coins, first_launch_to_hub, stop_and_remove

NAME = "Mira Joshi"
NAME_ENTRY = "What shall the crowd call you?"
# Not a save: the three settings of the engine.
NOT_SAVES = {"settings.plist"}


def truncate(path):
    os.truncate(path, os.path.getsize(path) // 2)


def change_byte(path):
    with open(path, "r+b") as file:
        file.seek(os.path.getsize(path) // 3)
        byte = file.read(1)
        file.seek(-1, os.SEEK_CUR)
        file.write(bytes([byte[0] ^ 0x10]))


def change_digit(path):
    """Another digit in place of the first one after the middle: the file still reads as well-formed."""
    with open(path, "rb") as file:
        data = bytearray(file.read())
    at = next(i for i in range(len(data) // 2, len(data)) if chr(data[i]).isdigit())
    data[at] = ord("1") if data[at] != ord("1") else ord("2")
    with open(path, "wb") as file:
        file.write(data)


def empty(path):
    os.truncate(path, 0)


def folder(path):
    os.remove(path)
    os.makedirs(os.path.join(path, "inside"))


def huge(path):
    os.truncate(path, 1 << 30)  # sparse: no disk is used


DAMAGES = [("cut short", truncate), ("a byte flipped", change_byte), ("a digit changed", change_digit),
           ("emptied", empty), ("a folder", folder), ("1 GiB", huge)]


def look(game):
    """What the player sees of his profile: the hub's coins, the profile screen and the squad screen."""
    game.say("wait 30 Quick Match")
    if NAME_ENTRY in game.texts():
        raise SystemExit("the first launch's name entry came back")
    game.say("run 3")
    close_notices(game)
    seen = {"coins": coins(game)}
    for button, key in (("profileBtn", "profile"), ("event_tutorial", "squad")):
        hub = set(game.texts())
        game.say(f"tap {button}")
        game.say("run 2")
        seen[key] = [text for text in game.texts() if text not in hub]
        game.say("back")
        game.say("run 2")
        close_notices(game)
    if NAME not in seen["profile"]:
        raise SystemExit(f"the profile does not show {NAME}: {seen['profile']}")
    return seen


def server_takes_record(server, user_dir):
    """Whether the server takes the game's installation token for the player's record, as every save of the
    record needs."""
    with open(server.config) as config:
        url = json.load(config)["backend_url"] + "/api/players/link"
    with open(os.path.join(user_dir, "game", "tokens.json")) as tokens:
        token = json.load(tokens)["installation"]
    with open(os.path.join(user_dir, "game", "Cricket_GameData_new_1.plist"), "rb") as save:
        player = plistlib.load(save)["###5"]
    request = urllib.request.Request(url, data=json.dumps({"player": player, "social": ""}).encode(),
                                     headers={"Content-Type": "application/json", "X-Installation-Token": token})
    try:
        with urllib.request.urlopen(request, timeout=30) as reply:
            return reply.status == 200
    except urllib.error.HTTPError:
        return False


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    try:
        with tempfile.TemporaryDirectory() as user_dir:
            damage_each_file(drive, server, user_dir)
    finally:
        stop_and_remove(server)
    print("1 passed, 0 failed")


def damage_each_file(drive, server, user_dir):
    game = Game(drive, user_dir, config=server.config)
    first_launch_to_hub(game, NAME)
    game.close()
    # The first visit of the squad screen writes the file of opponents and clears the squad's notice.
    for _ in range(2):
        game = Game(drive, user_dir, config=server.config)
        before = look(game)
        game.close()
    if not server_takes_record(server, user_dir):
        raise SystemExit("the server refuses the player's own record")

    saves_dir = os.path.join(user_dir, "game")
    whole_dir = os.path.join(user_dir, "whole")
    shutil.copytree(saves_dir, whole_dir)
    saves = sorted(name for name in os.listdir(whole_dir) if name.endswith(".plist") and name not in NOT_SAVES)
    if len(saves) < 4:
        raise SystemExit(f"the played profile has too few saves: {saves}")
    for save in saves + ["tokens.json"]:
        slowest = 0.0
        for what, damage in DAMAGES:
            shutil.rmtree(saves_dir)
            shutil.copytree(whole_dir, saves_dir)
            damage(os.path.join(saves_dir, save))
            began = time.monotonic()
            game = Game(drive, user_dir, config=server.config)
            game.say("wait 30 Quick Match")
            started = time.monotonic() - began
            slowest = max(slowest, started)
            after = look(game)
            game.close()
            if after != before:
                raise SystemExit(f"{save} {what}: the game shows {after}, not {before}")
            if not os.path.exists(os.path.join(saves_dir, save + ".unreadable")):
                raise SystemExit(f"{save} {what}: the damaged file was not kept aside")
            if started > 10:
                raise SystemExit(f"{save} {what}: the game took {started:.1f} s to start")
            if not server_takes_record(server, user_dir):
                raise SystemExit(f"{save} {what}: the server refuses the installation the player's record")
        print(f"{save}: whole after each damage, the slowest start {slowest:.2f} s")


if __name__ == "__main__":
    main()
