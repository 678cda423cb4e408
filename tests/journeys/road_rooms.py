"""The room pages by touch: swiping through the rooms, buying the next room early with the coins of the first
match, being refused the one after it for want of coins and the one beyond for order, and entering the room
just bought.

    road_rooms.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, first_match_to_hub, label, name_and_skip_lessons


def centred_room(game):
    """The name of the room whose page stands in the middle of the screen."""
    for node in game.nodes():
        x, _, width, _ = node["box"]
        if node["name"] == "penal_no." and 0 <= x and x + width <= 640:
            return node["text"]
    return None


def page(game, towards):
    """One swipe across the pages: "next" or "previous"."""
    game.say("drag 560 450 80 450 0.3" if towards == "next" else "drag 80 450 560 450 0.3")
    game.say("run 1.5")


def expect_toast(game, text):
    game.say(f"wait 3 {text}")
    game.say("run 2.5")  # the toast goes before the next one can show


def coins(game):
    return int(label(game, "totalcoinlabel").lstrip("^"))


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        name_and_skip_lessons(game, "Omar Sheikh")
        first_match_to_hub(game)
        game.say("run 2")
        while game.tap_if_shown("back"):
            pass
        game.say("run 3")
        if "Choose a Room" not in game.texts():
            game.say("tap randomplayerbtn/button")
            game.say("run 1.5")
        if centred_room(game) != "Street Corner":
            raise SystemExit(f"the rooms open on {centred_room(game)}")
        before = coins(game)

        page(game, "next")
        if centred_room(game) != "Village Green":
            raise SystemExit(f"a swipe left the pages on {centred_room(game)}")
        # The lock of the next room names its runs and sells it at once.
        game.say("tap 320 450")
        expect_toast(game, "Score 30 Runs To Unlock")
        if coins(game) != before - 400:
            raise SystemExit(f"the early unlock cost {before - coins(game)}, not 400")

        page(game, "next")
        game.say("tap 320 450")
        expect_toast(game, "Not Enough Coins")
        if coins(game) != before - 400:
            raise SystemExit("a refused unlock took coins")

        page(game, "next")
        if centred_room(game) != "County Field":
            raise SystemExit(f"the third swipe left the pages on {centred_room(game)}")
        game.say("tap 320 450")
        expect_toast(game, "Unlock Room:'Town Park'")

        # Back to the room just bought: it is open and its match can start.
        page(game, "previous")
        page(game, "previous")
        if centred_room(game) != "Village Green":
            raise SystemExit(f"swiping back left the pages on {centred_room(game)}")
        game.say("tap 320 310")
        game.say("wait 10 Finding Players")
        if "Village Green" not in game.texts():
            raise SystemExit(f"the lobby is not of the room bought: {game.texts()}")
        game.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
