"""The steps that the tournament journeys share: a player with savings, the way into a cup, batting, and
following a cup on the tournament screen until it has a champion."""
import glob
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from kovalta_journey import Game, START, name_and_skip_lessons  # noqa: E402

# Where the hub's two cup buttons are.
CUP_BUTTON = {4: "tap 320 600", 8: "tap 320 360"}


def fail(message):
    raise SystemExit(message)


def check(condition, message):
    if not condition:
        fail(message)


def patch_save(user_dir, values):
    """Sets keys of the saved game, as a player who has played for a while would have them."""
    for path in glob.glob(os.path.join(user_dir, "game", "Cricket_GameData_new*.plist")):
        with open(path) as file:
            text = file.read()
        for key, value in values.items():
            text = re.sub(r"(<key>%s</key>\s*<string>)[^<]*(</string>)" % re.escape(key),
                          r"\g<1>%s\g<2>" % value, text)
        # An edited file no longer matches its check; without one it reads as an older version's file.
        text = re.sub(r"<!-- check [0-9a-f]+ -->\s*$", "", text)
        with open(path, "w") as file:
            file.write(text)


def dismiss_notices(game):
    for _ in range(5):
        if "OK" in game.texts() and game.has("back"):
            game.say("tap back")
            game.say("run 1.5")
        else:
            return


def returning_player(drive, server, user_dir, name, coins, start=START):
    """A first launch to the hub, then a second launch with this many coins saved."""
    game = Game(drive, user_dir, start=start, config=server.config)
    name_and_skip_lessons(game, name)
    game.say("wait 60 Hiring closes in")
    game.say("wait 600 Points")
    game.say("run 3")
    for button in ("cancel_btn", "cancal_btn"):
        game.tap_if_shown(button)
    game.say("wait 30 Quick Match")
    game.close()
    patch_save(user_dir, {"###13": str(coins)})
    game = Game(drive, user_dir, start=start + 900, config=server.config)
    game.say("wait 30 Quick Match")
    game.say("run 2")
    dismiss_notices(game)
    return game


def coins_of(game):
    """The coin balance that the hub shows."""
    for text in game.texts():
        if re.fullmatch(r"\^\d+", text):
            return int(text[1:])
    fail(f"no coin balance on screen: {game.texts()}")


def cups_shown(game):
    """The hub shows its two cup buttons, rather than the choice of play."""
    return any(n["name"] == "btn" and n["touchable"] and abs(n["box"][0] - 40) < 2
               and abs(n["box"][3] - 170) < 2
               for n in game.nodes())


def open_tournaments(game):
    if cups_shown(game):
        return
    for _ in range(30):
        if "Quick Match" in game.texts():
            break
        game.say("run 1")
    check("Quick Match" in game.texts(), f"not on the hub: {game.texts()}")
    game.say("run 1")
    dismiss_notices(game)
    # The hub takes no touch while it slides in, so the choice is tapped until it is taken.
    for _ in range(5):
        game.say("tap tournament_panel/tournament_panel/btn")
        game.say("run 2")
        if cups_shown(game):
            return
    fail(f"the cup buttons are not shown: {[(n['name'], n['box'], n['touchable']) for n in game.nodes() if n['name'] in ('btn', 'button')]}")


def enter_tournament(game, players, expect):
    """Taps the cup's button and its card's button; gives the card's texts."""
    game.say(CUP_BUTTON[players])
    game.say("run 2")
    card = game.texts()
    check(expect in card, f"the card of the {players}-player cup: {card}")
    game.say("tap Button_10")
    game.say("wait 5 Waiting For Players")
    check(f"1/{players}" in game.texts(), f"the lobby does not count this player: {game.texts()}")
    return card


def tick_and_bar(nodes):
    boxes = {n["name"]: n["box"] for n in nodes if n["name"] in ("reactionTick", "reactionBar")}
    return boxes.get("reactionTick"), boxes.get("reactionBar")


def ball_of(nodes):
    """The ball in flight: it grows as it comes towards the batsman."""
    return next((n["box"] for n in nodes if n["tag"] == 6 and 18 < n["box"][2] < 40), None)


def player_batting(nodes):
    return any(n["name"] == "batsman" and n["box"][0] < 100 and n["box"][1] > 800 for n in nodes)


def in_time(nodes):
    """The timing bar's tick in the middle fifth of the bar; where the bar is not shown, a ball that is near."""
    tick, bar = tick_and_bar(nodes)
    if tick and bar:
        return abs(tick[1] + tick[3] / 2 - (bar[1] + bar[3] / 2)) < bar[3] / 10
    ball = ball_of(nodes)
    return bool(ball) and ball[2] >= 25.0


def bat_one_ball(game, limit=12.0):
    """Swipes once when the ball is there to be hit, then waits for the next ball."""
    waited = 0.0
    while waited < limit:
        nodes = game.nodes()
        if not player_batting(nodes) or not ball_of(nodes):
            break
        if in_time(nodes):
            game.say("drag 320 300 320 700 0.05")
            break
        game.say("run 0.0166667")
        waited += 1 / 60
    for _ in range(40):
        if not ball_of(game.nodes()):
            return
        game.say("run 0.25")


def face_ball(game, stroke, late_frames=10, limit=12.0):
    """Faces one ball as told: "in time" swipes when the ball is there to be hit, "early" as soon as it is in
    flight, "late" that many frames after it was there, and "let go" leaves it; then waits for the next ball."""
    if stroke == "in time":
        bat_one_ball(game, limit)
        return
    if stroke == "early":
        game.say("drag 320 300 320 700 0.05")
    elif stroke == "late":
        waited = 0.0
        while waited < limit:
            nodes = game.nodes()
            if not player_batting(nodes) or not ball_of(nodes):
                break
            if in_time(nodes):
                game.say(f"run {late_frames / 60}")
                game.say("drag 320 300 320 700 0.05")
                break
            game.say("run 0.0166667")
            waited += 1 / 60
    elif stroke != "let go":
        fail(f"no such stroke: {stroke}")
    for _ in range(40):
        if not ball_of(game.nodes()):
            return
        game.say("run 0.25")


def batting_ball_coming(nodes):
    return player_batting(nodes) and ball_of(nodes) is not None


def play_to_the_end(game, players, strike=True, limit=1500):
    """Plays the player's matches and follows the cup until its champion is shown. Gives what was seen."""
    steps = follow_cup(game, strike, limit)
    while True:
        try:
            next(steps)
        except StopIteration as end:
            return end.value


def follow_cup(game, strike=True, limit=1500, step=0.5, bracket_step=1.0):
    """play_to_the_end a step at a time, for several games to take turns; its value is what was seen.

    Games that take turns keep one pace on the bracket, or a follower's cup times out before the others'."""
    seen = {"matches": 0, "live": False, "champion": None, "texts": [], "scores": [], "brackets": []}
    clock = 0.0
    while clock < limit:
        nodes = game.nodes()
        texts = [n["text"] for n in nodes if n["text"]]
        # The winner's card: the black cover that waits for a tap ("Tap to continue" blinks).
        if any(n["name"] == "black_bg" and n["touchable"] for n in nodes):
            game.say("run 3")
            nodes = game.nodes()
            seen["texts"] = [n["text"] for n in nodes if n["text"]]
            seen["champion"] = trophy_name(nodes)
            return seen
        if "Tournament TimeOut!!" in texts:
            # The cup ran out of time: its popup's one button leads back to the hub.
            seen["texts"] = texts
            seen["timeout"] = True
            exit_button = next(n["box"] for n in nodes if n["name"] == "exit button" and n["touchable"])
            game.say(f"tap {exit_button[0] + exit_button[2] / 2} {exit_button[1] + exit_button[3] / 2}")
            game.say("run 2")
            return seen
        if "Match Ended" in texts:
            seen["matches"] += 1
            seen["scores"].append(match_scores(texts))
            game.say("wait 30 You")
            clock += 10
        elif strike and batting_ball_coming(nodes):
            bat_one_ball(game)
        else:
            if "LIVE" in texts and not seen["live"] and "Match Starts in" not in texts:
                follow_live_match(game, nodes, seen)
            # On the bracket the clock may go faster than in a match, where every ball is watched.
            bracket = "VS" in texts and "You" in texts
            if bracket:
                seen["brackets"].append(texts)
            game.say(f"run {bracket_step if bracket else step}")
            clock += bracket_step if bracket else step
        yield
    fail(f"the cup did not end in {limit} s: {game.texts()}")


def take_turns(*steps, pause=0.0):
    """Runs several games' steps in turn until each has ended; gives their values in order."""
    values = [None] * len(steps)
    running = dict(enumerate(steps))
    while running:
        for index, generator in list(running.items()):
            try:
                next(generator)
            except StopIteration as end:
                values[index] = end.value
                del running[index]
        if pause:
            time.sleep(pause)
    return values


def match_scores(texts):
    """The player's and the opponent's runs on the result screen."""
    scores = [texts[i + 1] for i, text in enumerate(texts[:-1]) if text == "Score"]
    check(len(scores) == 2, f"the result shows no two scores: {texts}")
    return tuple(int(score.split("/")[0]) for score in scores)


def cup_button_countdown(game, players):
    """What the countdown of the cup's button reads: "00" when it is open."""
    texts = game.texts()
    after = texts[texts.index(f"{players} Players"):]
    return after[after.index("Starts In") + 1]


def wait_until_open(game, players, limit=3600):
    """Runs the clock until the cup's button opens; gives the seconds it took."""
    waited = 0
    while cup_button_countdown(game, players) != "00" or not cups_shown(game):
        check(waited < limit, f"the {players}-player cup stays closed: {game.texts()}")
        game.say("run 5")
        waited += 5
        if not cups_shown(game):
            open_tournaments(game)
        if os.environ.get("CUP_DEBUG"):
            print("countdown", waited, cup_button_countdown(game, players), file=sys.stderr)

    game.say("run 1.5")
    return waited


def inside(box, outer):
    x, y = box[0] + box[2] / 2, box[1] + box[3] / 2
    return outer[0] <= x <= outer[0] + outer[2] and outer[1] <= y <= outer[1] + outer[3]


def trophy_name(nodes):
    """The name on the cup: the champion's."""
    trophy = next((n["box"] for n in nodes if n["name"] == "trophyimg"), None)
    names = [n["text"] for n in nodes if trophy and n["name"] == "name" and n["text"] and inside(n["box"], trophy)]
    return names[0] if names else None


def follow_live_match(game, nodes, seen):
    """Taps a match that is being played and reads its live score."""
    live = next(n for n in nodes if n["text"] == "LIVE")
    x, y, w, h = live["box"]
    game.say(f"tap {x + w / 2} {y + h / 2}")
    game.say("run 1")
    texts = game.texts()
    score = [t for t in texts if t.startswith("Scored ") or t.startswith("Need ") or t.endswith("Wins!!")]
    if score and "Score" in texts and "Over" in texts:
        seen["live"] = score[0]
    # Any touch on the screen closes the scoreboard again.
    game.say("tap 320 160")
    game.say("run 1")


def leave_finished_tournament(game):
    game.say("tap black_bg")
    game.say("run 2")
    back = [n["name"] for n in game.nodes() if n["touchable"] and n["name"].startswith("back_btn")]
    check(back, f"no way back from the finished cup: {game.texts()}")
    game.say(f"tap {back[0]}")
    game.say("wait 10 8 Players")
    game.say("run 1")


def touchable_names(game):
    return [n["name"] for n in game.nodes() if n["touchable"]]


def visit_trophy_room(game):
    """Opens the trophy room from the hub; gives what it showed, closing any trophy's card on the way."""
    game.say("tap trophy_btn")
    game.say("run 2")
    shown = [game.texts()]
    while "clame_btn" in touchable_names(game):
        game.say("tap clame_btn")
        game.say("run 1")
        shown.append(game.texts())
    game.say("tap exit_btn")
    game.say("run 2")
    return shown


def visit_cup_ranks(game):
    """Opens the cups' leaderboard from the hub; gives its texts once it has loaded."""
    game.say("tap leaderboardBtn_tounament")
    game.say("run 4")
    if os.environ.get("CUP_SHOTS"):
        game.say(f"shot {os.environ['CUP_SHOTS']}/ranks_daily.png")
    daily = game.texts()
    game.say("tap top_ten_btn")
    game.say("run 4")
    if os.environ.get("CUP_SHOTS"):
        game.say(f"shot {os.environ['CUP_SHOTS']}/ranks_top.png")
    top = game.texts()
    game.say("tap backbtn")
    game.say("run 2")
    return daily, top


def play_match_until(game, text, limit=900):
    """Bats through a match outside a cup until its result shows the text."""
    clock = 0.0
    while clock < limit:
        nodes = game.nodes()
        if any(n["text"] and text in n["text"] for n in nodes):
            return [n["text"] for n in nodes if n["text"]]
        if batting_ball_coming(nodes):
            bat_one_ball(game)
            continue
        game.say("run 0.5")
        clock += 0.5
    fail(f"no {text!r} after {limit} s: {game.texts()}")


def reopen_tournaments(game):
    """Back to the choice of play and into the cups again, which sets the game's clock by the server's.

    The journeys' clock runs ahead of the server's, and a lobby's age is read on another device's clock."""
    if cups_shown(game):
        game.say("tap back_btn")
        game.say("run 2")
    open_tournaments(game)
