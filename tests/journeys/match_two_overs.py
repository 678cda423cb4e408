"""A two-over match in Grand Stadium through the real screens, by touch. A new player reaches the hub; the game is
closed and the saves are changed as buying the room with coins would have left them; the game is opened again, the
room list is paged to Grand Stadium by dragging, and both innings are played by swipe (a player this new bats
first against the computer). The scoreboard must count
twelve balls an innings, each side must change its bowler after the first over, and the coins and the profile
must account for the entry fee and the prize.

    match_two_overs.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import plistlib
import re
import sys
import tempfile

from kovalta_journey import (Game, close_notices, coins, first_launch_to_hub, label, node, play_ball, result_to_hub,
                             tap_node)

START = 1798001000
ROOM = "Grand Stadium"
ROOM_INDEX = 6
ENTRY = 2500
PRIZE = 2 * ENTRY
GAME_POINTS = 70
COINS = 3000
BALLS = 12
BOWLER_TYPES = {"Fast", "Medium", "Leg Spin", "Off Break"}
# The overlay's bowler rows cut names short, at different lengths; this much of a name always shows.
NAME_PREFIX = 7


def fail(message):
    raise SystemExit(message)


def edit_save(user_dir, name, change):
    path = os.path.join(user_dir, "game", name)
    with open(path, "rb") as file:
        save = plistlib.load(file)
    change(save)
    with open(path, "wb") as file:
        plistlib.dump(save, file)


def buy_room(save):
    """What buying the room leaves in the main save: the room as the highest unlocked, and the first tournament
    opened, as buying the third room does. Every value is stored as text."""
    save["###79"] = str(ROOM_INDEX)
    if int(save.get("###80", "-1")) < 0:
        save["###80"] = "0"


def profile(game):
    game.say("tap profileBtn")
    game.say("run 2")
    shown = {found["name"]: found["text"] for found in game.nodes() if found["name"].startswith("valuelabel")}
    game.say("tap backbutton")
    game.say("run 2")
    return shown


def balls_of(over):
    whole, _, balls = over.partition(".")
    return 6 * int(whole) + int(balls or 0)


def centred_room(game):
    for found in game.nodes():
        if found["name"] == "penal_no." and 0 <= found["box"][0] < 640:
            return found["text"]
    return None


def to_grand_stadium(game):
    """Quick Match, then the room list dragged page by page until Grand Stadium is in the middle."""
    game.say("tap button")
    game.say("run 3")
    for _ in range(ROOM_INDEX + 2):
        if centred_room(game) == ROOM:
            break
        game.say("drag 520 450 120 450 0.3")
        game.say("run 1")
    if centred_room(game) != ROOM:
        fail(f"dragging the room list never brought {ROOM} to the middle, but {centred_room(game)}")
    page = [found for found in game.nodes() if 0 <= found["box"][0] < 640]
    overs = [found["text"] for found in page if found["name"] == "noofovers"]
    fees = [found["text"] for found in page if found["name"] == "amount"]
    if overs != ["2.0"] or fees != [f"^{ENTRY}"]:
        fail(f"{ROOM} offers {overs} overs for {fees}")
    play = [found for found in page if found["name"] == f"{ROOM_INDEX} RoomName" and found["touchable"]]
    if not play:
        fail(f"{ROOM} offers no play button")
    tap_node(game, min(play, key=lambda found: found["box"][2] * found["box"][3]), 0.5)
    for _ in range(200):
        if "Hiring closes in" in game.texts():
            return
        game.say("run 0.2")
    fail(f"team selection for {ROOM} never opened")


class Scoreboard:
    """What the overlay showed, poll by poll: the balls of each innings, the computer's bowler on the card shown
    before each of his balls, and the player's bowler in the top row of the player's panel."""

    def __init__(self):
        self.order = []  # "player" or "opponent", in batting order
        self.overs = {"player": [], "opponent": []}
        self.computer_bowlers = {}  # over -> names on the card
        self.own_bowlers = {}  # over -> names in the player's top row
        self.first_over_figures = None  # the player's top row figures as the second over began
        self.first_over_score = None  # the computer's score then

    def look(self, game):
        nodes = game.nodes()
        over = next((found for found in nodes if found["name"] == "overlabel" and found["text"]), None)
        side = None
        if over:
            side = "player" if over["box"][0] < 320 else "opponent"
            if not self.order or self.order[-1] != side:
                self.order.append(side)
            if not self.overs[side] or self.overs[side][-1] != over["text"]:
                self.overs[side].append(over["text"])
        shown_over = balls_of(over["text"]) // 6 if over else None
        if side == "player":
            for found in nodes:
                if found["name"] == "type" and found["text"] and 0 <= found["box"][0] < 640:
                    self.computer_bowlers.setdefault(shown_over, set()).add(found["text"])
        rows = [found for found in nodes if found["name"] in ("name", "label") and 0 <= found["box"][0] < 320]
        if not rows:
            return
        top = max(found["box"][1] for found in rows)
        names = {found["text"] for found in rows
                 if found["name"] == "name" and found["box"][1] == top and found["text"] not in BOWLER_TYPES}
        figures = [found["text"] for found in rows if found["name"] == "label" and found["box"][1] == top]
        if side == "opponent":
            self.own_bowlers.setdefault(shown_over, set()).update(names)
            if shown_over == 1 and self.first_over_figures is None:
                self.first_over_figures = next((text for text in figures if "/" in text), None)
                self.first_over_score = next(found["text"] for found in nodes if found["name"] == "opponentscorelabel")
        elif side == "player" and balls_of(over["text"]) == BALLS and "opponent" not in self.order:
            # The player's innings is over; his panel now shows his first bowler.
            self.own_bowlers.setdefault(0, set()).update(names)


def play_out(game, board):
    for _ in range(3000):
        texts = game.texts()
        if "Points" in texts and "Score" in texts:
            return texts
        board.look(game)
        if play_ball(game, "swipe", limit=0.3):
            continue
        game.say("run 0.2")
    fail("the match never reached its result")


def scores(texts):
    lines = [texts[i + 1] for i, text in enumerate(texts) if text == "Score" and i + 1 < len(texts)]
    if len(lines) != 2:
        fail(f"the result does not show both scores: {texts}")
    return [[int(part) for part in line.split("/")] for line in lines]


def check_innings(board, player, opponent):
    if sorted(board.order) != ["opponent", "player"]:
        fail(f"the sides batted in the order {board.order}")
    totals = {"player": player, "opponent": opponent}
    for number, side in enumerate(board.order):
        shown = board.overs[side]
        balls = [balls_of(over) for over in shown]
        if balls != sorted(balls) or max(balls) > BALLS:
            fail(f"the {side}'s innings counted {shown}")
        chased = number == 1 and totals[side][0] > totals[board.order[0]][0]
        if balls[-1] != BALLS and not (chased or totals[side][1] == 10):
            fail(f"the {side}'s innings ended at {shown[-1]} overs with {totals}")
    if board.overs[board.order[0]][-1] != "2.0":
        fail(f"the first innings ended at {board.overs[board.order[0]][-1]}, not 2.0")


def check_bowlers(board, opponent):
    first, second = board.computer_bowlers.get(0, set()), board.computer_bowlers.get(1, set())
    if len(first) != 1 or len(second) != 1 or first == second:
        fail(f"the computer's bowlers: first over {first}, second over {second}")
    if max(balls_of(over) for over in board.overs["opponent"]) <= 6:
        fail(f"the computer's innings ended in the first over: {board.overs['opponent']}")
    own_first, own_second = board.own_bowlers.get(0, set()), board.own_bowlers.get(1, set())
    prefixes = {name[:NAME_PREFIX] for name in own_first}
    if not own_first or not own_second or any(name[:NAME_PREFIX] in prefixes for name in own_second):
        fail(f"the player's bowlers: first over {own_first}, second over {own_second}")
    # As the second over begins the first one's figures are booked to its bowler: the computer's score then.
    after_first = board.overs["opponent"]
    if board.first_over_figures is None or not re.fullmatch(r"\(\d+/\d+\)", board.first_over_figures):
        fail(f"the player's panel showed no bowling figures after the first over: {board.first_over_figures}")
    wickets, runs = board.first_over_figures.strip("()").split("/")
    if f"{runs}/{wickets}" != board.first_over_score or "1.0" not in after_first:
        fail(f"the first over's figures {board.first_over_figures} do not match the computer's "
             f"{board.first_over_score} after it")


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir, start=START)
        first_launch_to_hub(game, "Ravi Kumar")
        close_notices(game)
        before = profile(game)
        game.close()

        edit_save(user_dir, "Cricket_GameData_new.plist", buy_room)
        edit_save(user_dir, "Cricket_GameData_new_1.plist", lambda save: save.update({"###13": str(COINS)}))

        game = Game(drive, user_dir, start=START + 3600)
        game.say("wait 30 Quick Match")
        game.say("run 3")
        close_notices(game)
        if coins(game) != COINS:
            fail(f"the reopened game shows {coins(game)} coins, expected {COINS}")
        to_grand_stadium(game)
        if label(game, "totalcoinlabel") != f"^{COINS - ENTRY}":
            fail(f"entering {ROOM} left {label(game, 'totalcoinlabel')} coins, expected {COINS - ENTRY}")

        board = Scoreboard()
        texts = play_out(game, board)
        (runs, wickets), opponent = scores(texts)
        check_innings(board, [runs, wickets], opponent)
        check_bowlers(board, opponent)

        outcome = "won" if runs > opponent[0] else "lost" if runs < opponent[0] else "drawn"
        expected = COINS + {"won": PRIZE - ENTRY, "lost": -ENTRY, "drawn": 0}[outcome]
        result_to_hub(game)
        if coins(game) != expected:
            fail(f"after a match {outcome} in {ROOM} the hub shows {coins(game)} coins, expected {expected}")

        played = int(before["valuelabel2"].split("/")[1]) + 1
        won = int(before["valuelabel2"].split("/")[0]) + (outcome == "won")
        streak = int(before["valuelabel4"]) + 1 if outcome == "won" else 0
        after = {
            "valuelabel0": str(int(before["valuelabel0"]) + (GAME_POINTS if outcome == "won" else 0)),
            "valuelabel2": f"{won}/{played}",
            "valuelabel3": f"{won * 100 // played}%",
            "valuelabel4": str(streak),
            "valuelabel5": str(int(before["valuelabel5"]) + runs),
            "valuelabel6": str(int(before["valuelabel6"]) + opponent[1]),
        }
        shown = profile(game)
        for name, value in after.items():
            if shown.get(name) != value:
                fail(f"after the match the profile's {name} shows {shown.get(name)}, expected {value}: {shown}")
        if node(game, "event_tutorial") is None:
            fail("the profile did not close to the hub")
        game.close()
    print(f"{ROOM}: {runs}/{wickets} against {opponent[0]}/{opponent[1]}, {outcome}, batting order {board.order}; "
          "1 passed, 0 failed")


if __name__ == "__main__":
    main()
