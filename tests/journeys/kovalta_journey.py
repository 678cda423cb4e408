"""What every journey shares: the real game driven by touch through kovalta-drive, and a real server.

A journey is a script `tests/journeys/<name>.py` run as  `<name>.py KOVALTA_DRIVE KOVALTA_SERVER`.
It raises SystemExit with a message on the first thing that is wrong.
"""
import json
import os
import struct
import subprocess
import tempfile
import zlib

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
    """A real kovalta-server on free loopback ports; `config` is the client.json to hand to each game. With
    `backend`, the server starts from those settings in place of its own."""

    def __init__(self, server_binary, backend=None):
        self.data_dir = tempfile.mkdtemp(prefix="kovalta-server-")
        if backend is not None:
            with open(os.path.join(self.data_dir, "backend.json"), "w") as file:
                json.dump(backend, file)
        self.process = subprocess.Popen(
            [server_binary, "--data-dir", self.data_dir, "--port", "0", "--http-port", "0"],
            stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise SystemExit("the server did not start")
        self.config = os.path.join(self.data_dir, "client.json")

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)


def give_name(game, name):
    """A first launch: type a name, up to the first lesson."""
    game.say("run 10")
    game.say("tap TextField_addbyid")
    game.say(f"type {name}")
    game.say("enter")
    game.say("tap go")
    game.say("run 7")


def name_and_skip_lessons(game, name):
    """A first launch: type a name, then skip both lessons, which leads into the first match."""
    give_name(game, name)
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


def close_result(game):
    """Closes the result screens, whichever of the two cancel buttons they show."""
    for button in ("cancel_btn", "cancal_btn"):
        game.tap_if_shown(button)


def first_match_to_hub(game, player=None):
    """From the first match's lobby to the hub: the computer bowls to a player who does not swing, the launch
    clock bowls for him, and the result, which names the player when one is given, is closed."""
    game.say("wait 60 Hiring closes in")
    game.say("wait 600 Points")
    if player is not None and player not in game.texts():
        raise SystemExit(f"the result does not name the player: {game.texts()}")
    game.say("run 3")
    close_result(game)
    game.say("wait 30 Quick Match")


def relaunch_to_hub(drive, user_dir, name, never_again):
    """The launch after the first: straight to the hub, with none of the first launch's questions again, and
    the profile keeping the name."""
    game = Game(drive, user_dir)
    game.say("wait 30 Quick Match")
    texts = game.texts()
    for asked in never_again:
        if asked in texts:
            raise SystemExit(f"the second launch showed {asked!r} again")
    game.say("run 3")
    game.say("tap profileBtn")
    game.say(f"wait 10 {name}")
    game.close()


def first_launch_to_hub(game, name):
    """A first launch up to the hub: the name, both lessons skipped, the first match and its result, and the
    queue of notices that greets the hub answered."""
    name_and_skip_lessons(game, name)
    first_match_to_hub(game)
    game.say("run 3")
    game.tap_if_shown("back")  # a room that the coins can unlock
    close_notices(game)


FRAME = 1 / 60
# The ball is drawn at 0.45 of its size where it pitches; its picture is 56 units across.
BALL_TAG = 6
BOUNCE_WIDTH = 0.45 * 56


def ball_box(game):
    for node in game.nodes():
        if node["tag"] == BALL_TAG and node["box"][2] > 0:
            return node["box"]
    return None


def play_ball(game, stroke="swipe", lead=7, limit=3.0):
    """Waits up to `limit` seconds for a ball to leave the bowler's hand and strokes it about as it pitches:
    a swipe up towards the side it comes down on, or a tap. The ball grows at an even rate until it pitches,
    so its size tells when that will be. Gives whether a ball came."""
    waited = 0.0
    box = ball_box(game)
    while box is None or box[1] < 500 or box[2] > 12:
        if waited >= limit:
            return False
        game.say("run 0.1")
        waited += 0.1
        box = ball_box(game)
    first = box[2]
    for frames in range(1, 240):
        game.say(f"run {FRAME}")
        box = ball_box(game)
        if box is None:
            return True
        rate = (box[2] - first) / frames
        if frames >= 8 and rate > 0 and (BOUNCE_WIDTH - box[2]) / rate <= lead:
            if stroke == "tap":
                game.say("tap 320 300")
            else:
                across = -130 if box[0] + box[2] / 2 < 320 else 130
                game.say(f"drag 320 200 {320 + across} 330 0.05")
            return True
    return True


def label(game, name):
    """The text of the first label of that name on screen, or None."""
    for node in game.nodes():
        if node["name"] == name:
            return node["text"]
    return None


def node(game, name, tag=None):
    """The first node on screen of that name (and tag), or None."""
    for found in game.nodes():
        if found["name"] == name and (tag is None or found["tag"] == tag):
            return found
    return None


def tap_node(game, found, settle=1):
    x, y, width, height = found["box"]
    game.say(f"tap {x + width / 2} {y + height / 2}")
    game.say(f"run {settle}")


def hub_shows(game):
    """Whether the hub's bottom bar is on screen and nothing covers it."""
    squad = node(game, "event_tutorial")
    return squad is not None and 0 <= squad["box"][1] < 200


def close_notices(game, most=10):
    """Answers the hub's queue of notices (unlocks, rewards, the rating's "Later") until the hub itself
    shows."""
    for _ in range(most):
        if hub_shows(game):
            return
        for name in ("back", "collect_btn", "cancel_btn", "close_btn", "play_btn", "Button_25"):
            found = node(game, name)
            if found and found["touchable"] and 0 <= found["box"][1] < 960:
                tap_node(game, found, 2)
                break
        else:
            game.say("run 2")
    if not hub_shows(game):
        raise SystemExit("the hub stays covered by its notices")


def start_quick_match(game):
    """From the hub into a match against whoever comes, in the first room."""
    game.say("tap randomplayerbtn/button")
    game.say("run 2")
    play = [n for n in game.nodes() if n["name"] == "0 RoomName" and n["touchable"]]
    if not play:
        raise SystemExit("the first room offers no play button")
    tap_node(game, min(play, key=lambda n: n["box"][2] * n["box"][3]), 2)


def result_to_hub(game):
    """From a match's result back to the hub, its notices answered."""
    game.say("run 3")
    close_result(game)
    game.say("wait 30 Quick Match")
    game.say("run 3")
    close_notices(game)


def finish_match(game):
    """Lets the match run to its result, closes it and comes back to the hub."""
    game.say("wait 900 Points")
    result_to_hub(game)


def coins(game):
    """The coin balance on the hub's coin bar."""
    label = node(game, "totalcoinlabel")
    if label is None:
        raise SystemExit("the hub shows no coin balance")
    return int(label["text"].lstrip("^").strip())


def watch_video(game):
    """Watches the free-coins screen's video to its end; True when one was on offer."""
    game.say("tap freeCoinBtn")
    game.say("run 2")
    offer = node(game, "packname")
    watched = offer is not None and "Watch Video" in offer["text"]
    if watched:
        game.say("tap videoBtn")
        game.say("run 40")
    game.say("tap back Button")
    game.say("run 2")
    return watched


def pixels(path):
    """Width, height and the RGBA rows of an 8-bit RGBA PNG, as the game's shots are."""
    data = open(path, "rb").read()
    at, chunks, width, height = 8, b"", 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour != 6:
                raise SystemExit(f"{path}: not an 8-bit RGBA picture")
        elif kind == b"IDAT":
            chunks += body
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(chunks), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up, corner = previous[x], previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                best = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + best[2]) & 255
        rows.append(line)
        previous = line
    return width, height, rows


def changed_share(before, after, boxes):
    """The share of the pixels inside the boxes (design units, y up) that differ clearly between two shots."""
    _, height, old = pixels(before)
    _, _, new = pixels(after)
    changed = total = 0
    for x, y, width, tall in boxes:
        for row in range(int(height - y - tall), int(height - y)):
            for column in range(int(x) * 4, int(x + width) * 4, 4):
                total += 1
                if max(abs(a - b) for a, b in zip(old[row][column:column + 3], new[row][column:column + 3])) > 48:
                    changed += 1
    return changed / max(total, 1)


# The three phone shapes at which every screen is looked at, and the least sizes a player can read and touch.
SHAPES = ("640x960", "540x1170", "768x1024")
DESIGN = (640, 960)
SMALLEST_TEXT = 20
FINGER = 64
# A popup is drawn at its full size where the window shows this much of the design's width; a narrower phone
# shows the whole popup smaller, its buttons with it.
FULL_POPUP_WIDTH = 600


def visible_area(size):
    """The part of the design that a window of this size shows: the design fills it and is cut at two edges."""
    width, height = (int(side) for side in size.split("x"))
    scale = max(width / DESIGN[0], height / DESIGN[1])
    shown = (width / scale, height / scale)
    return ((DESIGN[0] - shown[0]) / 2, (DESIGN[1] - shown[1]) / 2, shown[0], shown[1])


def boxes_overlap(a, b, slack=0.5):
    return (a[0] + slack < b[0] + b[2] and b[0] + slack < a[0] + a[2]
            and a[1] + slack < b[1] + b[3] and b[1] + slack < a[1] + a[3])


class ScreenLook:
    """Looks at what a screen shows at one window shape: the texts and buttons named stay inside the visible
    screen, texts are readable and clear of each other, buttons are a finger wide, and a hint's hand hides no
    text. With KOVALTA_SHOTS naming a folder, a picture of each screen is kept there, named after it and the shape."""

    def __init__(self, game, size):
        self.game, self.size, self.area = game, size, visible_area(size)
        self.folder = os.environ.get("KOVALTA_SHOTS")

    def keep(self, name):
        if self.folder:
            self.game.say(f"shot {self.folder}/{name}-{self.size}.png")

    def inside(self, box):
        left, bottom, width, height = self.area
        x, y, w, h = box
        return (x >= left - 0.5 and y >= bottom - 0.5
                and x + w <= left + width + 0.5 and y + h <= bottom + height + 0.5)

    def find(self, nodes, key, screen, by_text=True):
        """The node of that name, or the label of that text, that lies on the visible screen (the last one
        drawn: a popup stands over what it covers); a button among what takes touches. The tree names a node
        by its own name alone."""
        name = key.split("/")[-1]

        def matches(n):
            if by_text:
                return n["name"] == name or n["text"] == key
            return n["name"] == name and n["touchable"]

        found = [n for n in nodes if matches(n) and n["box"][2] > 0 and boxes_overlap(n["box"], self.area)]
        if not found:
            texts = [n["text"] for n in nodes if n["text"]]
            raise SystemExit(f"{screen} at {self.size}: no {key!r} on screen: {texts}")
        # A button's picture may take touches of its own: the button is the largest of them.
        return found[-1] if by_text else max(found, key=lambda n: n["box"][2] * n["box"][3])

    def check(self, screen, texts=(), touch=(), popup=True, hint=None):
        """Keeps the screen's picture, then checks it as it stands; the buttons of a popup are a finger wide
        where it shows at its full size, and a hint's hand points at a button without hiding a text."""
        self.keep(screen)
        nodes = self.game.nodes()
        shown = []
        for key in texts:
            found = self.find(nodes, key, screen)
            if not self.inside(found["box"]):
                raise SystemExit(f"{screen} at {self.size}: {key!r} runs off the screen: {found['box']}")
            if found["box"][3] < SMALLEST_TEXT - 0.5:
                raise SystemExit(f"{screen} at {self.size}: {key!r} is {found['box'][3]:.0f} units high")
            for other_key, other in shown:
                if boxes_overlap(found["box"], other["box"]):
                    raise SystemExit(f"{screen} at {self.size}: {key!r} runs into {other_key!r}")
            shown.append((key, found))
        if hint is not None:
            hand = self.find(nodes, hint, screen)
            for key, text in shown:
                if boxes_overlap(hand["box"], text["box"]):
                    raise SystemExit(f"{screen} at {self.size}: the hint's {hint!r} hides {key!r}")
        for key in touch:
            found = self.find(nodes, key, screen, by_text=False)
            if not self.inside(found["box"]):
                raise SystemExit(f"{screen} at {self.size}: {key!r} runs off the screen: {found['box']}")
            shrunk = popup and self.area[2] < FULL_POPUP_WIDTH
            width, height = found["box"][2:]
            if not shrunk and min(width, height) < FINGER - 0.5:
                raise SystemExit(f"{screen} at {self.size}: {key!r} is {width:.0f}x{height:.0f}")
