"""Free coins by touch: the hourly bonus pays nothing before it is due and exactly once when it is; a watched
video pays its reward.

    shop_free_coins.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, close_notices, coins, first_launch_to_hub, node, tap_node, watch_video

BONUS = 100
VIDEO = 50
HOUR = 3600


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        first_launch_to_hub(game, "Coin Collector")
        start = coins(game)
        # Both free-coin buttons hide behind their collect art once the bonus is due, and still take taps.
        hub_button = node(game, "freeCoinBtn")

        game.say("tap freeCoinBtn")
        game.say("run 2")
        bonus = node(game, "freecoinBtn")
        label = node(game, "collectlabel")
        if bonus is None or label is None or "Collect in" not in label["text"]:
            raise SystemExit("the bonus button does not count down")
        tap_node(game, bonus, 2)
        game.say("back")
        game.say("run 2")
        if coins(game) != start:
            raise SystemExit(f"the bonus paid before it was due: {start} -> {coins(game)}")

        if not watch_video(game) or coins(game) != start + VIDEO:
            raise SystemExit(f"the video did not pay {VIDEO}: {start} -> {coins(game)}")

        game.say(f"run {HOUR}")
        close_notices(game)
        tap_node(game, hub_button, 2)
        if "Bonus Ready!" not in game.texts():
            raise SystemExit(f"the due bonus is not offered: {game.texts()}")
        for _ in range(2):
            tap_node(game, bonus, 2)
        label = node(game, "collectlabel")
        if label is None or "Collect in" not in label["text"]:
            raise SystemExit("after paying, the bonus does not count down again")
        game.say("tap back Button")
        game.say("run 2")
        if coins(game) != start + VIDEO + BONUS:
            raise SystemExit(f"the bonus did not pay {BONUS} exactly once: {start} -> {coins(game)}")
        game.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
