"""The first match on screens of other shapes than the design's, through the real screens, by touch: a tall phone,
whose visible part of the design starts right of its left edge, and a tablet, whose visible part starts above its
bottom edge. On the phone the player never touches the screen, so that every ball he faces is left alone and
only the umpire's calls give runs; on the tablet he swipes at every ball. Either match must reach its result in
the time that two unhurried innings take, the swipes with runs, the untouched balls with few extras.

    match_screen_sizes.py KOVALTA_DRIVE KOVALTA_SERVER
"""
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


def first_match(drive, size, stroke):
    with tempfile.TemporaryDirectory() as user_dir:
        game = TimedGame(drive, user_dir, start=START, size=size)
        name_and_skip_lessons(game, "Ravi Kumar")
        game.clock = 0.0
        while game.clock < LONGEST_MATCH:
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
