"""A played profile whose saves are damaged, one file and one kind of damage at a time: cut short, a byte
changed, emptied, a folder in its place, a sparse file of 1 GiB. Each time the game starts at the hub with no
name entry and shows the name, coins, record and squad of before; the damaged file is kept aside.

    save_damage.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import shutil
import sys
import tempfile
import time

from kovalta_journey import Game, close_notices, coins, first_launch_to_hub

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


def empty(path):
    os.truncate(path, 0)


def folder(path):
    os.remove(path)
    os.makedirs(os.path.join(path, "inside"))


def huge(path):
    os.truncate(path, 1 << 30)  # sparse: no disk is used


DAMAGES = [("cut short", truncate), ("a byte changed", change_byte), ("emptied", empty), ("a folder", folder),
           ("1 GiB", huge)]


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


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        first_launch_to_hub(game, NAME)
        game.close()
        # The first visit of the squad screen writes the file of opponents and clears the squad's notice.
        for _ in range(2):
            game = Game(drive, user_dir)
            before = look(game)
            game.close()

        saves_dir = os.path.join(user_dir, "game")
        whole_dir = os.path.join(user_dir, "whole")
        shutil.copytree(saves_dir, whole_dir)
        saves = sorted(name for name in os.listdir(whole_dir)
                       if name.endswith(".plist") and name not in NOT_SAVES)
        if len(saves) < 4:
            raise SystemExit(f"the played profile has too few saves: {saves}")
        for save in saves:
            for what, damage in DAMAGES:
                shutil.rmtree(saves_dir)
                shutil.copytree(whole_dir, saves_dir)
                damage(os.path.join(saves_dir, save))
                began = time.monotonic()
                game = Game(drive, user_dir)
                game.say("wait 30 Quick Match")
                started = time.monotonic() - began
                after = look(game)
                game.close()
                if after != before:
                    raise SystemExit(f"{save} {what}: the game shows {after}, not {before}")
                if not os.path.exists(os.path.join(saves_dir, save + ".unreadable")):
                    raise SystemExit(f"{save} {what}: the damaged file was not kept aside")
                if started > 10:
                    raise SystemExit(f"{save} {what}: the game took {started:.1f} s to start")
            print(f"{save}: whole after each damage")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
