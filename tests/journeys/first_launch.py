"""A new player's road through the real game, by touch: a name, both lessons skipped, the first match against
the computer, its result and the hub; then a second launch that opens the hub with the name kept.

    first_launch.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, first_match_to_hub, name_and_skip_lessons, relaunch_to_hub


def first_launch(drive, user_dir):
    game = Game(drive, user_dir)
    name_and_skip_lessons(game, "Ravi Kumar")
    first_match_to_hub(game, player="Ravi Kumar")
    game.close()


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        first_launch(drive, user_dir)
        relaunch_to_hub(drive, user_dir, "Ravi Kumar", ["What shall the crowd call you?"])
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
