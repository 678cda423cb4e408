"""A new player's road through the real game, by touch: a name, both lessons skipped, the first match against
the computer, its result and the hub; then a second launch that opens the hub with the name kept.

    first_launch.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, name_and_skip_lessons


def first_launch(drive, user_dir):
    game = Game(drive, user_dir)
    name_and_skip_lessons(game, "Ravi Kumar")
    # The first match: the computer bowls to a player who does not swing, and the launch clock bowls for him.
    game.say("wait 60 Hiring closes in")
    game.say("wait 600 Points")
    texts = game.texts()
    if "Ravi Kumar" not in texts:
        raise SystemExit(f"the result does not name the player: {texts}")
    game.say("run 3")
    for button in ("cancel_btn", "cancal_btn"):
        game.tap_if_shown(button)
    game.say("wait 30 Quick Match")
    game.close()


def second_launch(drive, user_dir):
    game = Game(drive, user_dir)
    game.say("wait 30 Quick Match")
    texts = game.texts()
    if "What shall the crowd call you?" in texts:
        raise SystemExit("the second launch asked for a name again")
    game.say("run 3")
    game.say("tap profileBtn")
    game.say("wait 10 Ravi Kumar")
    game.close()


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        first_launch(drive, user_dir)
        second_launch(drive, user_dir)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
