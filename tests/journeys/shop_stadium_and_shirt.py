"""A stadium and a shirt bought in the coin shop by touch show in the next match: the match is played on the
applied ground, and the player's shirts on the match's line-up panel take the new colours. A stadium the
player cannot afford yet is refused and costs nothing.

    shop_stadium_and_shirt.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile

from kovalta_journey import (Game, changed_share, coins, finish_match, first_launch_to_hub, node, start_quick_match,
                             tap_node, watch_video)

STADIUM = 9  # "River Bend", 750 coins; the match plays it on ground 1
GROUND = f"ground{STADIUM - 8}"
STRIP_STEP = 160  # a card of the stadium room's strip
SHIRT_STEP = 80  # a card of the shirt carousel


def match_view(game, shot):
    """Starts a match, waits for its line-up panel, and returns the match's nodes and a shot of it."""
    start_quick_match(game)
    for _ in range(60):
        game.say("run 2")
        nodes = game.nodes()
        shirts = [n["box"] for n in nodes if n["name"] == "tshirt_img" and n["box"][0] < 160 and n["box"][1] > 600]
        if shirts and any(n["name"].startswith("ground") for n in nodes):
            game.say(f"shot {shot}")
            return nodes, shirts
    raise SystemExit("the match never showed its line-up panel")


def open_stadium_room(game):
    game.say("tap shop_btn")
    game.say("run 2")
    # The centred stadium's picture opens the room, whose strip starts at the first stadium.
    game.say("tap 326 640")
    game.say("run 2")
    game.say(f"drag 420 248 {420 - STRIP_STEP} 248 0.5")
    game.say("run 1")
    button = node(game, "buy_byn", STADIUM)
    if button is None:
        raise SystemExit(f"the stadium room does not offer stadium {STADIUM}")
    return button


def leave_shop(game):
    game.say("tap back_btn")
    game.say("run 1")
    game.say("tap exit_btn")
    game.say("run 2")


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        first_launch_to_hub(game, "Ground Owner")
        before_nodes, shirts = match_view(game, os.path.join(user_dir, "before.png"))
        if not any(n["name"] == "ground0" for n in before_nodes):
            raise SystemExit("a new player does not play on the home ground")
        finish_match(game)

        held = coins(game)
        tap_node(game, open_stadium_room(game))
        leave_shop(game)
        if coins(game) != held:
            raise SystemExit(f"a refused stadium cost coins: {held} -> {coins(game)}")

        for _ in range(8):
            if coins(game) >= 750:
                break
            watch_video(game)
            game.say("run 600")
        held = coins(game)
        button = open_stadium_room(game)
        tap_node(game, button)
        if "Apply" not in game.texts():
            raise SystemExit(f"the bought stadium offers no Apply: {game.texts()}")
        tap_node(game, node(game, "buy_byn", STADIUM))
        if node(game, "buy_byn", STADIUM) is not None:
            raise SystemExit("the applied stadium still offers its button")
        game.say("tap back_btn")
        game.say("run 1")

        # The next shirt: bought from its panel, then centred again, which puts it on.
        game.say(f"drag 407 500 {407 - SHIRT_STEP} 500 0.5")
        game.say("run 1")
        game.say("tap itme_info_t-shirt/buy_btn")
        game.say("run 1")
        game.say("tap 327 500")
        game.say("run 1")
        game.say("tap exit_btn")
        game.say("run 2")
        if coins(game) != held - 750:
            raise SystemExit(f"the stadium and a free shirt cost {held - coins(game)}, not 750")

        after_nodes, shirts_after = match_view(game, os.path.join(user_dir, "after.png"))
        if not any(n["name"] == GROUND for n in after_nodes):
            raise SystemExit(f"the match is not played on {GROUND}")
        if sorted(shirts) != sorted(shirts_after):
            raise SystemExit(f"the line-up panel moved: {shirts} -> {shirts_after}")
        # The panel itself stands still; only the recoloured shirts can differ.
        share = changed_share(os.path.join(user_dir, "before.png"), os.path.join(user_dir, "after.png"), shirts)
        if share < 0.08:
            raise SystemExit(f"the player's shirts keep their colours ({share:.0%} of them changed)")
        finish_match(game)
        game.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
