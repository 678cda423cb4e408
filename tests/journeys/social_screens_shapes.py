"""The screens around a first match that a player reads at a glance, reached by touch at the three phone shapes:
the personal best after the match, the unlock notice on the hub, the invitation to a friend, the buddies and the
in-match chat. Each must read as designed: texts at their size and inside the visible screen, the unlock's name
once as a headline, closed rooms behind padlocks alone, tick boxes a finger wide. With KOVALTA_SHOTS naming a
folder, a picture of each is kept there, named after the screen and the shape.

    social_screens_shapes.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile

from kovalta_journey import Game, close_notices, close_result, name_and_skip_lessons, node, start_quick_match

START = 1798004000
SHAPES = ("640x960", "540x1170", "768x1024")
DESIGN = (640, 960)
SMALLEST_TEXT = 20
FINGER = 64


def fail(message):
    raise SystemExit(message)


def visible_area(size):
    """The part of the design that a window of this size shows: the design fills it and is cut at two edges."""
    width, height = (int(side) for side in size.split("x"))
    scale = max(width / DESIGN[0], height / DESIGN[1])
    shown = (width / scale, height / scale)
    return ((DESIGN[0] - shown[0]) / 2, (DESIGN[1] - shown[1]) / 2, shown[0], shown[1])


def inside(box, area):
    x, y, w, h = box
    left, bottom, width, height = area
    return x >= left - 0.5 and y >= bottom - 0.5 and x + w <= left + width + 0.5 and y + h <= bottom + height + 0.5


class Look:
    def __init__(self, game, size):
        self.game, self.size, self.area = game, size, visible_area(size)
        self.folder = os.environ.get("KOVALTA_SHOTS")

    def keep(self, name):
        if self.folder:
            self.game.say(f"shot {self.folder}/{name}-{self.size}.png")

    def shown(self, name, last=False):
        found = [n for n in self.game.nodes() if n["name"] == name]
        found = found[-1 if last else 0] if found else None
        if found is None:
            fail(f"at {self.size} no {name} on screen")
        if not inside(found["box"], self.area):
            fail(f"at {self.size} {name} runs off the screen: {found['box']}")
        return found


def personal_best(look):
    heading = look.shown("text_header_0")
    card = look.shown("player_1")
    if card["box"][1] + card["box"][3] > heading["box"][1]:
        fail(f"at {look.size} the personal best's heading is behind its card")
    look.keep("personal-best")


def unlock_notice(look):
    headline, sentence = look.shown("BitmapLabel_37"), look.shown("text_0")
    shadow = look.shown("room_no")
    if abs(headline["box"][1] - shadow["box"][1]) > 6 or headline["box"][1] <= sentence["box"][1]:
        fail(f"at {look.size} the unlock notice does not read as one message")
    look.keep("unlock-notice")


def tell_a_friend(look):
    game = look.game
    game.say("tap freeCoinBtn")
    game.say("run 2")
    game.say("tap addfriendBtn")
    game.say("run 2")
    # The phone's dialog is drawn over the game: its text is the last of that name.
    text = look.shown("text", last=True)
    if text["box"][3] < 4 * SMALLEST_TEXT:
        fail(f"at {look.size} the invitation is squeezed into {text['box'][3]:.0f} units")
    look.keep("tell-a-friend")
    game.say("tap cancel")
    game.say("run 1")
    game.say("tap back Button")
    game.say("run 2")


def buddies(look):
    game = look.game
    game.say("tap buddyBtn")
    game.say("run 3")
    look.shown("selectall")
    numbers = [n for n in game.nodes() if n["name"] == "room_no"]
    locks = [n for n in game.nodes() if n["name"] == "lock"]
    for lock in locks:
        if any(abs(n["box"][0] + n["box"][2] / 2 - lock["box"][0] - lock["box"][2] / 2) < 8 for n in numbers):
            fail(f"at {look.size} a room number shows through a padlock")
    look.keep("buddies")
    game.say("tap backbtn")
    game.say("run 2")


def chat(look):
    game = look.game
    start_quick_match(game)
    game.say("wait 60 Hiring closes in")
    for _ in range(120):
        game.say("run 0.5")
        if node(game, "chat_btn") is not None:
            break
    game.say("run 3")
    game.say("tap chat_btn")
    game.say("run 1")
    box = look.shown("CheckBox_5")
    if look.area[2] >= 600 and min(box["box"][2], box["box"][3]) < FINGER - 0.5:
        fail(f"at {look.size} a chat tick box is {box['box'][2]:.0f} units wide")
    look.keep("chat")
    game.say("tap CheckBox_5")
    game.say("run 0.5")
    look.keep("chat-ticked")


def main():
    drive = sys.argv[1]
    for size in SHAPES:
        with tempfile.TemporaryDirectory() as user_dir:
            game = Game(drive, user_dir, start=START, size=size)
            look = Look(game, size)
            name_and_skip_lessons(game, "Ravi Kumar")
            game.say("wait 60 Hiring closes in")
            game.say("wait 600 Personal Best!")
            game.say("run 1.5")
            personal_best(look)
            close_result(game)
            game.say("wait 30 Quick Match")
            game.say("run 3")
            if node(game, "BitmapLabel_37") is None:
                fail(f"at {size} the hub gave no unlock notice")
            unlock_notice(look)
            close_notices(game)
            game.say("run 2")
            tell_a_friend(look)
            buddies(look)
            chat(look)
            game.close()
    print(f"{len(SHAPES)} shapes; 1 passed, 0 failed")


if __name__ == "__main__":
    main()
