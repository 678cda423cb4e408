"""The coin shop by touch: an item the player cannot afford is refused and costs nothing; a bought item is
active for exactly the matches it was sold for, counting down on its card after each match.

    shop_items.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, coins, finish_match, first_launch_to_hub, node, start_quick_match

DEAR = "Golden Kit"  # 800 coins, more than a new player holds
BOUGHT = "Power Bat"  # 150 coins, for 3 matches
MATCHES = 3


def card_state(game, item):
    """(matches left, price shown) of an item's card in the open shop; matches left is 0 for an idle item."""
    nodes = game.nodes()
    picture = node(game, item)
    if picture is None:
        raise SystemExit(f"the shop shows no {item}")
    middle = picture["box"][0] + picture["box"][2] / 2
    top = picture["box"][1] + picture["box"][3]

    def near(found):
        x, y, width, _ = found["box"]
        # The price, or the count of an active item in its place, stands under the picture.
        return abs(x + width / 2 - middle) < 35 and top - 170 < y < top - 100

    price = next((n["text"] for n in nodes if n["name"] == "prize" and near(n)), None)
    counts = [n for n in nodes if n["name"] == "matches_no" and near(n)]
    return (int(counts[0]["text"]) if counts else 0), price


def buy(game, item):
    game.say(f"tap {item}")
    game.say("run 1")
    game.say("tap itme_info/buy_btn")
    game.say("run 1")


def open_shop(game):
    game.say("tap shop_btn")
    game.say("run 2")


def close_shop(game):
    game.say("tap exit_btn")
    game.say("run 2")


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        first_launch_to_hub(game, "Shop Keeper")
        before = coins(game)

        open_shop(game)
        buy(game, DEAR)
        if card_state(game, DEAR)[0] != 0:
            raise SystemExit(f"{DEAR} became active without being paid for")
        close_shop(game)
        if coins(game) != before:
            raise SystemExit(f"a refused purchase spent coins: {before} -> {coins(game)}")

        open_shop(game)
        idle, price = card_state(game, BOUGHT)
        buy(game, BOUGHT)
        left, price_after = card_state(game, BOUGHT)
        if idle != 0 or left != MATCHES or price_after is not None:
            raise SystemExit(f"{BOUGHT} ({price}, {idle} left before) after buying shows {left} matches, price {price_after}")
        close_shop(game)
        if coins(game) != before - int(price.lstrip("^ ")):
            raise SystemExit(f"{BOUGHT} cost {before - coins(game)}, not its price {price}")

        for played in range(1, MATCHES + 1):
            start_quick_match(game)
            finish_match(game)
            open_shop(game)
            left, price = card_state(game, BOUGHT)
            if left != MATCHES - played or (left == 0) != (price is not None):
                raise SystemExit(f"after {played} matches {BOUGHT} shows {left} left, price {price}")
            close_shop(game)
        game.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
