"""A new player's road through the real game, by touch: a name, both lessons skipped, the first match against
the computer, its result and the hub; then a second launch that opens the hub with the name kept.

    first_launch.py KOVALTA_DRIVE
"""
import json
import subprocess
import sys
import tempfile

START = 1798000000


class Game:
    def __init__(self, drive, user_dir):
        self.process = subprocess.Popen(
            [drive, "--user-dir", user_dir, "--time", str(START)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def say(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise SystemExit(f"the game ended at: {command}")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise SystemExit(f"{command}: {answer.get('error')}")
        return answer

    def texts(self):
        return [node["text"] for node in self.say("tree")["nodes"] if node["text"]]

    def close(self):
        self.say("quit")
        if self.process.wait(timeout=60) != 0:
            raise SystemExit("the game did not close cleanly")


def first_launch(drive, user_dir):
    game = Game(drive, user_dir)
    game.say("run 10")
    game.say("tap TextField_addbyid")
    game.say("type Ravi Kumar")
    game.say("enter")
    game.say("tap go")
    game.say("run 7")
    game.say("tap go")
    game.say("run 3")
    game.say("tap sckipBtn")
    game.say("run 4")
    game.say("tap go")
    game.say("run 4")
    game.say("tap sckipBtn")
    # The first match: the computer bowls to a player who does not swing, and the launch clock bowls for him.
    game.say("wait 60 Hiring closes in")
    game.say("wait 600 Points")
    texts = game.texts()
    if "Ravi Kumar" not in texts:
        raise SystemExit(f"the result does not name the player: {texts}")
    game.say("run 3")
    for button in ("cancel_btn", "cancal_btn"):
        if any(node["name"] == button for node in game.say("tree")["nodes"]):
            game.say(f"tap {button}")
            game.say("run 2")
    game.say("wait 30 Quick Match")
    game.close()


def second_launch(drive, user_dir):
    game = Game(drive, user_dir)
    game.say("wait 30 Quick Match")
    texts = game.texts()
    if "What shall the crowd call you?" in texts:
        raise SystemExit("the second launch asked for a name again")
    game.say("run 3")
    game.say("tap profileBtn")
    game.say("wait 10 Ravi Kumar")
    game.close()


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        first_launch(drive, user_dir)
        second_launch(drive, user_dir)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
