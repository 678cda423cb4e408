"""The first match on screens of other shapes than the design's, through the real screens, by touch: a tall phone,
whose visible part of the design starts right of its left edge, and a tablet, whose visible part starts above its
bottom edge. On the phone the player never touches the screen, so that every ball he faces is left alone and
only the umpire's calls give runs; on the tablet he swipes at every ball. Either match must reach its result in
the time that two unhurried innings take, the swipes with runs, the untouched balls with few extras.

    match_screen_sizes.py KOVALTA_DRIVE KOVALTA_SERVER

With KOVALTA_SHOTS naming a folder, it keeps a picture of the batting, the interlude and the bowling at each shape.
"""
import os
import sys
import tempfile

from kovalta_journey import Game, name_and_skip_lessons, play_ball

START = 1798002000
MATCHES = (("540x1170", None), ("768x1024", "swipe"))
BALLS = 6
# Two innings of six balls take about four minutes of the game's clock; far longer means balls that never count.
LONGEST_MATCH = 600


def fail(message):
    raise SystemExit(message)


class TimedGame(Game):
    """Keeps count of the seconds the game's clock has been moved on."""

    clock = 0.0

    def say(self, command):
        if command.startswith("run "):
            self.clock += float(command.split()[1])
        return super().say(command)


def keep_pictures(game, size, seen):
    """The first time each moment is on screen, its picture goes into the KOVALTA_SHOTS folder."""
    folder = os.environ.get("KOVALTA_SHOTS")
    if not folder:
        return
    nodes = game.nodes()
    names = {node["name"] for node in nodes}
    touchable = {node["name"] for node in nodes if node["touchable"]}
    # The player bats first in his first match; while the match slides in, its controls are not yet set.
    moments = {"batting": "reactionBar" in names and "serveBtn" not in touchable,
               "interlude": "your_score" in names,
               "bowling": "interlude" in seen and "serveBtn" in touchable and "marker" in touchable}
    for moment, shown in moments.items():
        if shown and moment not in seen:
            seen.add(moment)
            game.say(f"shot {os.path.join(folder, f'match-{moment}-{size}.png')}")


def first_match(drive, size, stroke):
    with tempfile.TemporaryDirectory() as user_dir:
        game = TimedGame(drive, user_dir, start=START, size=size)
        name_and_skip_lessons(game, "Ravi Kumar")
        game.clock = 0.0
        seen = set()
        while game.clock < LONGEST_MATCH:
            keep_pictures(game, size, seen)
            texts = game.texts()
            if "Points" in texts and "Score" in texts:
                break
            if not stroke or not play_ball(game, stroke, limit=0.3):
                game.say("run 0.5")
        else:
            fail(f"at {size} the first match had not reached its result after {LONGEST_MATCH} s")
        lines = [texts[i + 1] for i, text in enumerate(texts) if text == "Score" and i + 1 < len(texts)]
        runs = int(lines[0].split("/")[0]) if lines else 0
        if stroke and runs == 0:
            fail(f"at {size} the swipes scored nothing: {lines}")
        if not stroke and runs >= BALLS:
            fail(f"at {size} balls left alone gave {runs} runs in extras: {lines}")
        game.close()
        return f"{size}: {lines[0]} against {lines[1]} in {game.clock:.0f} s"


def main():
    drive = sys.argv[1]
    results = [first_match(drive, size, stroke) for size, stroke in MATCHES]
    print(f"{'; '.join(results)}; 1 passed, 0 failed")


if __name__ == "__main__":
    main()
