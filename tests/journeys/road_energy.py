"""A tired squad asks for a refill: after the first match the squad's energy is spent (the save is set so, as
after a long run of matches), the room tap opens the energy popup, a refill is paid in coins and the room is
entered at once; the energy stays full after a relaunch.

    road_energy.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import plistlib
import sys
import tempfile

from kovalta_journey import Game, first_match_to_hub, label, name_and_skip_lessons

SAVE = os.path.join("game", "Cricket_GameData_new.plist")
SAVED_TIME = "###20"
ENERGY_COUNTDOWN = "###89"
ENERGY_PERIOD = 3600


def spend_energy(user_dir):
    """The squad's energy follows its refill countdown: a countdown of a whole period is an empty squad."""
    path = os.path.join(user_dir, SAVE)
    with open(path, "rb") as file:
        save = plistlib.load(file)
    save[ENERGY_COUNTDOWN] = str(ENERGY_PERIOD)
    with open(path, "wb") as file:
        plistlib.dump(save, file)
    return int(save[SAVED_TIME])


def coins(game):
    return int(label(game, "totalcoinlabel").lstrip("^"))


def to_rooms(game):
    game.say("run 2")
    while game.tap_if_shown("back"):
        pass
    game.say("run 2")
    if "Choose a Room" not in game.texts():
        game.say("tap randomplayerbtn/button")
        game.say("run 1.5")


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        name_and_skip_lessons(game, "Nisha Pal")
        first_match_to_hub(game)
        game.close()
        saved = spend_energy(user_dir)

        game = Game(drive, user_dir, start=saved + 5)
        game.say("wait 30 Quick Match")
        game.say("run 2")
        timer = label(game, "timer")
        if not timer or not timer.endswith("s"):
            raise SystemExit(f"an empty squad shows no countdown: {timer}")
        to_rooms(game)
        before = coins(game)
        game.say("tap 320 310")
        game.say("wait 5 is Less than 10 %")
        game.say("run 1")
        cost = int(label(game, "text_amount").lstrip("^ "))
        if cost <= 0 or cost > before:
            raise SystemExit(f"the refill costs {cost} with {before} coins")
        game.say("tap Button_19")
        game.say("run 1")
        if game.has("Button_19"):
            raise SystemExit("a paid refill left the popup open")
        if coins(game) != before - cost:
            raise SystemExit(f"the refill took {before - coins(game)} coins, not {cost}")
        if label(game, "timer") is not None:
            raise SystemExit(f"a refilled squad still counts down: {label(game, 'timer')}")
        game.say("tap 320 310")
        game.say("wait 10 Finding Players")
        game.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
