"""Two real games that meet on one real server, for the live-play journeys.

Each game runs kovalta-drive with --real-time, so that the other game's messages arrive while its clock runs;
commands to the two go out together, one thread each. The players are made once per journey: a name, the
lessons skipped, and the first matches against the computer, since only a player with more than three
matches is matched with a live opponent or offered buddies.
"""
import contextlib
import json
import os
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "journeys"))
from kovalta_journey import START, Game, Server, close_result, name_and_skip_lessons  # noqa: E402

SPEED = 16
BEGINNER_MATCHES = 3
FEE_ROOM_0 = 25
TICK = "reactionTick"


class PacedGame(Game):
    """A game held to the wall clock, SPEED simulated seconds to the real one."""

    def __init__(self, drive, user_dir, config, name, start=START, speed=SPEED):
        self.name = name
        command = [drive, "--user-dir", user_dir, "--time", str(start), "--config", config, "--real-time",
                   "--speed", str(speed)]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, command):
        """The answer, also when it is a refusal."""
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise SystemExit(f"{self.name}'s game ended at: {command}")
        return json.loads(line)

    def shows(self, text):
        return text in self.texts()

    def coins(self):
        """The coin count on the lobby or the hub, e.g. "^550" -> 550."""
        for node in self.nodes():
            if node["name"] == "totalcoinlabel" or (node["text"].startswith("^") and node["name"] == ""):
                return int(node["text"].lstrip("^ "))
        raise SystemExit(f"{self.name}: no coin count on screen")


def both(first, second):
    """Runs the two calls at once and gives both results; a failure in either is raised."""
    results, errors = [None, None], [None, None]

    def call(index, function):
        try:
            results[index] = function()
        except BaseException as error:  # noqa: BLE001 - carried to the caller's thread
            errors[index] = error

    threads = [threading.Thread(target=call, args=(0, first)), threading.Thread(target=call, args=(1, second))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for error in errors:
        if error is not None:
            raise error
    return results


def close_result_screens(game):
    game.say("run 3")
    close_result(game)


def result_to_hub(game):
    """From the live match's result to the hub."""
    close_result(game)
    game.say("wait 60 Quick Match")
    game.say("run 2")


def quick_match_against_computer(game):
    game.say("tap button")
    game.say("run 2")
    game.say("tap 320 310")
    game.say("wait 900 Points")
    close_result_screens(game)
    game.say("wait 30 Quick Match")
    game.say("run 3")
    game.tap_if_shown("back")


def make_player(drive, user_dir, config, name):
    """A player past the beginner's matches, left at the hub and closed."""
    game = Game(drive, user_dir, config=config)
    name_and_skip_lessons(game, name)
    game.say("wait 60 Hiring closes in")
    game.say("wait 600 Points")
    close_result_screens(game)
    game.say("wait 30 Quick Match")
    game.say("run 3")
    game.tap_if_shown("back")
    for _ in range(BEGINNER_MATCHES):
        quick_match_against_computer(game)
    game.close()


def make_players(drive, root, config, names=("Asha", "Bilal")):
    dirs = [os.path.join(root, name.lower()) for name in names]
    both(lambda: make_player(drive, dirs[0], config, names[0]),
         lambda: make_player(drive, dirs[1], config, names[1]))
    return dirs


def open_pair(drive, dirs, configs, names=("Asha", "Bilal"), start=START):
    """The two games at their hubs. A pair opened again must start later than the last one ended, since the
    saves hold times of the clock."""
    games = [PacedGame(drive, user_dir, config, name, start=start)
             for user_dir, config, name in zip(dirs, configs, names)]
    both(lambda: games[0].say("wait 30 Quick Match"), lambda: games[1].say("wait 30 Quick Match"))
    both(lambda: games[0].say("run 2"), lambda: games[1].say("run 2"))
    return games


@contextlib.contextmanager
def pair_on_server(drive, server_binary, names):
    """Two players made and their games opened on a real server of their own, which stops at the end; yields
    the two games, their folders and the server's client.json."""
    server = Server(server_binary)
    try:
        with tempfile.TemporaryDirectory() as root:
            dirs = make_players(drive, root, server.config, names)
            first, second = open_pair(drive, dirs, [server.config] * 2, names)
            yield first, second, dirs, server.config
    finally:
        server.stop()


def relay_port(config):
    with open(config) as source:
        return json.load(source)["port"]


def config_through(config, port, folder):
    """A copy of the server's client.json whose relay is at another port (a proxy's), written in the folder."""
    with open(config) as source:
        settings = json.load(source)
    settings["port"] = port
    path = os.path.join(folder, "through-proxy.json")
    with open(path, "w") as target:
        json.dump(settings, target)
    return path


def enter_quick_match(first, second):
    """Both players pick the first room; the first one a moment earlier, so that the second finds his room."""
    for game in (first, second):
        game.say("tap button")
        game.say("run 2")
    first.say("tap 320 310")
    first.say("run 1")
    second.say("tap 320 310")


def tick_height(nodes):
    for node in nodes:
        if node["name"] == TICK:
            return node["box"][1]
    return None


def play_out(game, swing_after=None, until="Points", limit=900):
    """Plays until a label shows `until`. With `swing_after`, the player swings that long after each delivery
    starts (the reaction bar's tick moves), so that some balls are hit; without, he never swings."""
    if swing_after is None:
        return game.say(f"wait {limit} {until}")
    waited = 0.0
    resting = None
    while waited < limit:
        game.say("run 0.05")
        waited += 0.05
        nodes = game.nodes()
        if any(node["text"] == until for node in nodes):
            return {"ok": True}
        height = tick_height(nodes)
        if height is None:
            resting = None
        elif resting is not None and height != resting:
            game.say(f"run {swing_after}")
            game.say("drag 320 300 330 520 0.05")
            game.say("run 2.5")
            waited += swing_after + 2.6
            resting = None
        else:
            resting = height
    raise SystemExit(f"{game.name}: no label shows \"{until}\"")


def result_of(game, names):
    """From a result screen: each player's score and who has the winner's mark, read by position."""
    texts = game.texts()
    scores = {}
    winner = None
    blocks = sorted((texts.index(name), name) for name in names if name in texts)
    if len(blocks) != len(names):
        raise SystemExit(f"{game.name}: the result does not name both players: {texts}")
    for number, (start, name) in enumerate(blocks):
        end = blocks[number + 1][0] if number + 1 < len(blocks) else len(texts)
        block = texts[start:end]
        if "Score" not in block:
            raise SystemExit(f"{game.name}: no score for {name}: {texts}")
        scores[name] = block[block.index("Score") + 1]
        if "WINNER" in block:
            if winner is not None:
                raise SystemExit(f"{game.name}: two winners: {texts}")
            winner = name
    return scores, winner
