"""A spin bowler hired in the squad screen, by touch, bowls spin in the next match, and is still in the squad
after the game is closed and opened again.

    squad_hire_spinner.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, close_notices, first_launch_to_hub, node, start_quick_match, tap_node

SPIN = ("Leg Spin", "Off Break")
# A one-over match takes its bowlers from the end of the squad; the last one comes on first.
POSITION = 10
# A launch whose first draw of bowlers holds a spinner; the journey moves on from it if it ever does not.
SPINNER_LAUNCH = 1798011000


def spin_kind(text):
    return next((kind for kind in SPIN if kind in text), None)


def open_card(game, position):
    """Scrolls the squad list until the card of that position shows, then taps it."""
    for _ in range(4):
        card = node(game, "player_1", position)
        if card and 200 <= card["box"][1] + card["box"][3] / 2 <= 740:
            tap_node(game, card)
            return
        game.say("drag 320 300 320 600 0.5")
        game.say("run 1")
    raise SystemExit(f"the card of position {position} never comes into view")


def spinner_on_offer(game):
    """The offered spinner as (buy button, name, type text), or None."""
    nodes = game.nodes()
    buttons = [n for n in nodes if n["name"].startswith("purchase") and n["name"].endswith("_btn")]
    names = [n for n in nodes if n["name"] == "name"]
    for kind in (n for n in nodes if n["name"] == "player_typ" and spin_kind(n["text"])):
        middle = kind["box"][1]
        button = min(buttons, key=lambda b: abs(b["box"][1] + b["box"][3] / 2 - middle))
        name = min(names, key=lambda n: abs(n["box"][1] - middle))
        if abs(button["box"][1] + button["box"][3] / 2 - middle) < 60:
            return button, name["text"], kind["text"]
    return None


def launch(drive, user_dir, start):
    game = Game(drive, user_dir, start=start)
    game.say("wait 30 Quick Match")
    game.say("run 3")
    close_notices(game)
    return game


def hire_spinner(drive, user_dir):
    """Opens the recruit panel at later and later launches until its first, free draw offers a spinner (about
    one draw in eleven does), hires him, and closes the game. A launch that offers none is ended unsaved."""
    for tries in range(40):
        game = launch(drive, user_dir, SPINNER_LAUNCH + tries * 1000)
        game.say("tap event_tutorial")
        game.say("run 2")
        open_card(game, POSITION)
        game.say("tap remove_player")
        game.say("run 2")
        offer = spinner_on_offer(game)
        if offer:
            print(f"a spinner is offered at launch {tries}")
            break
        game.kill()
    else:
        raise SystemExit("no spin bowler was offered in forty draws")
    button, name, kind = offer
    tap_node(game, button, 2)
    texts = game.texts()
    if name not in texts or kind not in texts:
        raise SystemExit(f"the hired {name} ({kind}) is not on the squad's cards: {texts}")
    game.say("back")
    game.say("run 2")
    game.close()
    return name, spin_kind(kind)


def squad_still_holds(game, name, kind):
    game.say("tap event_tutorial")
    game.say("run 2")
    open_card(game, POSITION)
    texts = game.texts()
    if name not in texts or not any(kind in text for text in texts):
        raise SystemExit(f"after a restart the squad lost {name} ({kind}): {texts}")
    game.say("back")
    game.say("run 2")
    close_notices(game)


def bowls_spin(game, name, kind):
    """The match's bowling card names the hired bowler with his kind while the player bowls."""
    start_quick_match(game)
    for _ in range(120):
        game.say("run 5")
        texts = [text.strip() for text in game.texts()]
        named = any(len(text) >= 5 and name.startswith(text) for text in texts)
        if named and kind in texts:
            print(f"bowling: {[text for text in texts if kind in text or name.startswith(text)]}")
            return
        if "Points" in texts:
            break
    raise SystemExit(f"{name} never came on to bowl {kind}: {texts}")


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        first_launch_to_hub(game, "Spin Doctor")
        game.close()
        name, kind = hire_spinner(drive, user_dir)
        game = launch(drive, user_dir, SPINNER_LAUNCH + 100000)
        squad_still_holds(game, name, kind)
        bowls_spin(game, name, kind)
        game.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
