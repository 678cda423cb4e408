"""A career against the computer through the real screens, by touch: a drawn first match, then quick matches in
Street Corner won, lost and drawn, batting first and bowling first, by swipe, with a left-handed opener.
After every match the coins, the profile and the opener's squad figures must come out as the scoreboard says,
and the match's end must be seen: its banner changes most of the ground it stands on.

    match_results.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile

from kovalta_journey import Game, changed_share, close_result, label, name_and_skip_lessons, play_ball

START = 1798008219
FEE = 25
REWARD = 2 * FEE
GAME_POINTS = 10
OPENER = "Garan Ulmwick"
BANNER = "result_banner"
# Between looks at the screen: the banner is caught within its first frames, while it is still small.
STEP = 0.1
# The banner, landed, changes at least this share of its box from the moment it was caught.
BANNER_COVER = 0.3
# Time enough for the banner to land.
BANNER_LANDING = 0.7


def fail(message):
    raise SystemExit(message)


def side_figures(texts):
    """From the result screen: each side's (runs, wickets) and the player's batsmen named with their runs."""
    lines = [texts[i + 1] for i, text in enumerate(texts) if text == "Score" and i + 1 < len(texts)]
    if len(lines) != 2:
        fail(f"the result does not show both scores: {texts}")
    player, opponent = ([int(part) for part in line.split("/")] for line in lines)
    # The player's panel comes first: after his name, his two best batsmen with their runs.
    name = texts.index("Ravi Kumar")
    batsmen = {texts[name + 1]: int(texts[name + 2]), texts[name + 3]: int(texts[name + 4])}
    return player, opponent, batsmen


def play_out(game, stroke, shots):
    """Plays until the result screen: the player strokes every ball he faces, or never touches the screen.
    The result's banner must come. Where the player plays no ball, the screen is looked at every few frames,
    so the banner is caught as it comes: drawn then and once it has landed, it must change most of the ground
    in its box. (Nothing is drawn before it: drawing moves the crowd, and with it the match; and a stroke's
    ball is followed to its end, by which time a chase won off it has its banner landed.)"""
    toss = None
    coming, landed = os.path.join(shots, "banner-coming.png"), os.path.join(shots, "banner-landed.png")
    banner_seen = False
    for _ in range(20000):
        nodes = game.nodes()
        texts = [node["text"] for node in nodes if node["text"]]
        if "Points" in texts and "Score" in texts:
            if not banner_seen:
                fail("the match ended with no banner")
            return toss
        banner = next((node for node in nodes if node["name"] == BANNER), None)
        if banner and not banner_seen:
            banner_seen = True
            if stroke:
                continue
            game.say(f"shot {coming}")
            game.say(f"run {BANNER_LANDING}")
            game.say(f"shot {landed}")
            cover = changed_share(coming, landed, [banner["box"]])
            if cover < BANNER_COVER:
                fail(f"the result's banner is not seen: {cover:.0%} of its box changed as it landed")
            continue
        toss = toss or next((text.strip() for text in texts if text.startswith("You are")), None)
        if stroke:
            play_ball(game, stroke, limit=STEP)
        else:
            game.say(f"run {STEP}")
    fail("the match never reached its result")


def quick_match(game):
    """From the hub into Street Corner, through the lobby and the toss, up to team selection."""
    game.say("tap button")
    game.say("run 3")
    game.say("tap 0 RoomName/0 RoomName")
    toss = None
    for _ in range(200):
        game.say("run 0.2")
        texts = game.texts()
        toss = toss or next((text.strip() for text in texts if text.startswith("You are")), None)
        if "Hiring closes in" in texts:
            return toss
    fail("team selection never opened")


def to_hub(game):
    game.say("run 3")
    close_result(game)
    game.say("wait 30 Quick Match")
    game.say("run 3")
    game.tap_if_shown("back")


class Career:
    def __init__(self):
        self.coins = 500
        self.played = self.won = self.points = self.runs = self.wickets = self.streak = 0
        self.opener_runs = 0
        self.outcomes = set()
        self.tosses = set()

    def count(self, toss, texts):
        (runs, _), (opponent_runs, opponent_wickets), batsmen = side_figures(texts)
        self.played += 1
        self.runs += runs
        self.wickets += opponent_wickets
        if OPENER not in batsmen:
            fail(f"the left-handed opener is not among the batsmen: {batsmen}")
        self.opener_runs += batsmen[OPENER]
        if runs > opponent_runs:
            outcome = "won"
            self.won += 1
            self.streak += 1
            self.points += GAME_POINTS
            self.coins += REWARD - FEE
        elif runs < opponent_runs:
            outcome = "lost"
            self.streak = 0
            self.coins -= FEE
        else:
            outcome = "drawn"
            self.streak = 0
        self.outcomes.add(outcome)
        self.tosses.add(toss)
        return outcome

    def check(self, game, match):
        coins = label(game, "totalcoinlabel")
        if coins != f"^{self.coins}":
            fail(f"match {match}: the hub shows {coins} coins, expected {self.coins}")
        game.say("tap profileBtn")
        game.say("run 2")
        shown = {node["name"]: node["text"] for node in game.nodes() if node["name"].startswith("valuelabel")}
        expected = {
            "valuelabel0": str(self.points),
            "valuelabel2": f"{self.won}/{self.played}",
            "valuelabel3": f"{self.won * 100 // self.played}%",
            "valuelabel4": str(self.streak),
            "valuelabel5": str(self.runs),
            "valuelabel6": str(self.wickets),
        }
        for name, value in expected.items():
            if shown.get(name) != value:
                fail(f"match {match}: profile {name} shows {shown.get(name)}, expected {value}: {shown}")
        game.say("tap backbutton")
        game.say("run 2")
        game.say("tap event_tutorial")
        game.say("run 2")
        rows = [node for node in game.nodes() if node["name"] == "player_typ"]
        if not rows or rows[0]["text"] != "L H BatsMan":
            fail(f"the squad does not open with a left-hander: {[row['text'] for row in rows]}")
        game.say("tap 320 700")
        game.say("run 2")
        matches, runs = label(game, "matches_no"), label(game, "no_of_runs")
        if (matches, runs) != (str(self.played), str(self.opener_runs)):
            fail(f"match {match}: the opener shows {matches} matches and {runs} runs, "
                 f"expected {self.played} and {self.opener_runs}")
        game.say("back")
        game.say("wait 10 Quick Match")
        game.say("run 2")


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir, start=START)
        career = Career()
        name_and_skip_lessons(game, "Ravi Kumar")
        # The first match: the player never touches the screen.
        toss = play_out(game, None, user_dir)
        results = [career.count(toss or "You are Batting", game.texts())]
        to_hub(game)
        career.check(game, 1)
        for match, stroke in enumerate(("swipe", None, "swipe", None, "swipe"), start=2):
            toss = quick_match(game)
            play_out(game, stroke, user_dir)
            results.append(career.count(toss, game.texts()))
            to_hub(game)
            career.check(game, match)
        game.close()
    if career.outcomes != {"won", "lost", "drawn"}:
        fail(f"the career did not win, lose and draw: {results}")
    if career.tosses != {"You are Batting", "You are Bowling"}:
        fail(f"the career did not both bat and bowl first: {career.tosses}")
    print(f"{len(results)} matches: {', '.join(results)}; 1 passed, 0 failed")


if __name__ == "__main__":
    main()
