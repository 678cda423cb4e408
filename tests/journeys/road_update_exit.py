"""The update prompt and the exit prompt. When the server plays a newer version, the fourth launch (the version
is checked every fourth) stops on the update prompt, which neither the back key nor its button closes; the
next launch plays on. On the hub the back key first leaves the rooms, then asks before quitting: "No" keeps
the game, "Yes" closes it.

    road_update_exit.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import json
import os
import re
import sys
import tempfile

from kovalta_journey import Game, first_match_to_hub, name_and_skip_lessons

UPDATE = "A newer version is out."
EXIT = "Do you want to Exit ?"


def serve_version(user_dir, version):
    """The built-in server reads the version it plays from its settings at each start."""
    path = os.path.join(user_dir, "server", "backend.json")
    with open(path) as file:
        text = file.read()
    text = re.sub(r'"APP_VERSION": "[^"]*"', f'"APP_VERSION": "{version}"', text)
    json.loads(text)
    with open(path, "w") as file:
        file.write(text)


def launch_to_hub(drive, user_dir):
    game = Game(drive, user_dir)
    game.say("wait 30 Quick Match")
    if UPDATE in game.texts():
        raise SystemExit("the update prompt came before its launch")
    game.close()


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        name_and_skip_lessons(game, "Dev Anand")
        first_match_to_hub(game)
        game.close()
        serve_version(user_dir, "2.0.0")
        launch_to_hub(drive, user_dir)
        launch_to_hub(drive, user_dir)

        game = Game(drive, user_dir)
        game.say(f"wait 30 {UPDATE}")
        game.say("run 1")
        game.say("back")
        game.say("run 1")
        game.say("tap update_btn")
        game.say("run 3")
        texts = game.texts()
        if UPDATE not in texts or "Quick Match" in texts:
            raise SystemExit(f"the update prompt let the player through: {texts}")
        game.close()

        # The next launch does not check, and plays on.
        game = Game(drive, user_dir)
        game.say("wait 30 Quick Match")
        game.say("run 3")
        while game.tap_if_shown("back"):
            pass
        game.say("tap randomplayerbtn/button")
        game.say("wait 5 Choose a Room")
        game.say("run 1")
        game.say("back")
        game.say("run 1.5")
        if EXIT in game.texts():
            raise SystemExit("the back key on the rooms asked to quit")
        game.say("back")
        game.say(f"wait 3 {EXIT}")
        game.say("run 1")
        game.say("tap cancel_button_0")
        game.say("run 1.5")
        if EXIT in game.texts():
            raise SystemExit("No did not close the exit prompt")
        game.say("back")
        game.say(f"wait 3 {EXIT}")
        game.say("run 1")
        game.process.stdin.write("tap yes_button_0\n")
        game.process.stdin.flush()
        game.process.stdin.write("run 5\n")
        game.process.stdin.flush()
        try:
            code = game.process.wait(timeout=60)
        except Exception:
            game.kill()
            raise SystemExit("Yes did not close the game")
        if code != 0:
            raise SystemExit(f"the game closed with {code}")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
