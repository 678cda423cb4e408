"""Skipping the first-launch lessons at awkward moments: batting is skipped while a ball is on its way, and
nothing of it follows the player into bowling; bowling is skipped while a delivery is in the air, and the
first match starts. After it the hub opens, and the next launch offers no lesson.

    road_skip_tutorial.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, first_match_to_hub, label

BATTING_TEXTS = ("Swipe on Screen to hit shot", "Shot Timing Accuracy", "Let's try again", "Batting Tutorial")


def watch_for(game, seconds, unwanted):
    """Runs the game in small steps and fails if any of those texts shows."""
    for _ in range(int(seconds * 4)):
        game.say("run 0.25")
        shown = [text for text in game.texts() if any(bad in text for bad in unwanted)]
        if shown:
            raise SystemExit(f"after the skip the screen still shows {shown}")


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        game.say("run 10")
        game.say("tap TextField_addbyid")
        game.say("type Leena Das")
        game.say("enter")
        game.say("tap go")
        game.say("wait 10 Batting Tutorial")
        game.say("run 2")
        game.say("tap go")
        # The first ball is on its way: skip before it reaches the bat.
        game.say("run 4.5")
        game.say("tap sckipBtn")
        game.say("wait 10 Bowling Tutorial")
        game.say("run 2")
        watch_for(game, 8, BATTING_TEXTS)
        if label(game, "playerscorelabel") != "0/0":
            raise SystemExit("the skipped ball still scored")
        game.say("tap go")
        game.say("wait 20 Set ball marker")
        game.say("drag 384 288 340 330 0.2")
        game.say("wait 5 Tap on Launch")
        game.say("tap serveBtn")
        game.say("run 1")
        game.say("tap sckipBtn")
        first_match_to_hub(game)
        game.close()

        game = Game(drive, user_dir)
        game.say("wait 30 Quick Match")
        watch_for(game, 3, ("Batting Tutorial", "Bowling Tutorial"))
        game.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
