"""What every journey shares: the real game driven by touch through kovalta-drive, and a real server.

A journey is a script `tests/journeys/<name>.py` run as  `<name>.py KOVALTA_DRIVE KOVALTA_SERVER`.
It raises SystemExit with a message on the first thing that is wrong.
"""
import json
import os
import subprocess
import tempfile

START = 1798000000


class Game:
    """One game process, no window, answering one JSON line per command."""

    def __init__(self, drive, user_dir, start=START, config=None, size=None):
        command = [drive, "--user-dir", user_dir, "--time", str(start)]
        if config:
            command += ["--config", config]
        if size:
            command += ["--size", size]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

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

    def nodes(self):
        return self.say("tree")["nodes"]

    def texts(self):
        return [node["text"] for node in self.nodes() if node["text"]]

    def has(self, name):
        return any(node["name"] == name for node in self.nodes())

    def tap_if_shown(self, name, settle=2):
        if self.has(name):
            self.say(f"tap {name}")
            self.say(f"run {settle}")
            return True
        return False

    def kill(self):
        self.process.kill()
        self.process.wait(timeout=30)

    def close(self):
        self.say("quit")
        if self.process.wait(timeout=60) != 0:
            raise SystemExit("the game did not close cleanly")


class Server:
    """A real kovalta-server on free loopback ports; `config` is the client.json to hand to each game."""

    def __init__(self, server_binary):
        self.data_dir = tempfile.mkdtemp(prefix="kovalta-server-")
        self.process = subprocess.Popen(
            [server_binary, "--data-dir", self.data_dir, "--port", "0", "--http-port", "0"],
            stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise SystemExit("the server did not start")
        self.config = os.path.join(self.data_dir, "client.json")

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)


def name_and_skip_lessons(game, name):
    """A first launch: type a name, then skip both lessons, which leads into the first match."""
    game.say("run 10")
    game.say("tap TextField_addbyid")
    game.say(f"type {name}")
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


def stop_and_remove(server):
    """Stops a server, if it still runs, and removes its data folder."""
    import shutil
    if server.process.poll() is None:
        server.stop()
    shutil.rmtree(server.data_dir, ignore_errors=True)


def first_match_to_hub(game):
    """From the first match's lobby to the hub: the computer bowls to a player who does not swing, the launch
    clock bowls for him, and the result is closed."""
    game.say("wait 60 Hiring closes in")
    game.say("wait 600 Points")
    game.say("run 3")
    for button in ("cancel_btn", "cancal_btn"):
        game.tap_if_shown(button)
    game.say("wait 30 Quick Match")


def first_launch_to_hub(game, name):
    """A first launch up to the hub: the name, both lessons skipped, the first match and its result."""
    name_and_skip_lessons(game, name)
    first_match_to_hub(game)
    game.say("run 3")
    game.tap_if_shown("back")  # a room that the coins can unlock


def label(game, name):
    """The text of the first label of that name on screen, or None."""
    for node in game.nodes():
        if node["name"] == name:
            return node["text"]
    return None
