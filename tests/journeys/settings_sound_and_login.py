"""The settings by touch: the sound switch survives closing the game; a social log-in runs through the start-up
steps back to the hub, whose settings then offer the log-out; the log-out leads back to the start-up's choice
between logging in and playing as a guest.

    settings_sound_and_login.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, close_notices, first_launch_to_hub, node


def shown(game, name):
    return node(game, name) is not None


def open_settings(game):
    game.say("tap settingsBtn")
    game.say("run 2")


def close_settings(game):
    game.say("back")
    game.say("run 2")


def back_in_hub(game):
    """After a log-in or a log-out the start-up steps run again and end in the hub."""
    game.say("run 5")
    for _ in range(60):
        texts = game.texts()
        if "Quick Match" in texts:
            break
        game.say("run 2")
    else:
        raise SystemExit(f"the start-up steps never came back to the hub: {texts}")
    game.say("run 3")
    close_notices(game)


def type_into(game, field, text):
    game.say(f"tap {field}")
    game.say(f"type {text}")
    game.say("enter")


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        first_launch_to_hub(game, "Quiet Fan")
        open_settings(game)
        if not shown(game, "soundon"):
            raise SystemExit("a new player's sound is not on")
        game.say("tap soundBtn")
        game.say("run 1")
        if not shown(game, "soundoff") or shown(game, "soundon"):
            raise SystemExit("the sound switch does not turn off")
        close_settings(game)
        game.close()

        game = Game(drive, user_dir, start=1798005000)
        game.say("wait 30 Quick Match")
        game.say("run 3")
        close_notices(game)
        open_settings(game)
        if not shown(game, "soundoff"):
            raise SystemExit("the sound came back on after a restart")

        if not shown(game, "fb_loging") or shown(game, "logout_btn"):
            raise SystemExit("a guest is not offered the log-in")
        game.say("tap fb_loging")
        game.say("run 2")
        type_into(game, "account", "quietfan")
        type_into(game, "passphrase", "long enough phrase")
        game.say("tap log_in")
        back_in_hub(game)
        open_settings(game)
        if not shown(game, "logout_btn") or shown(game, "fb_loging"):
            raise SystemExit("after the log-in the settings do not offer the log-out")
        if not shown(game, "soundoff"):
            raise SystemExit("the log-in turned the sound back on")

        # The log-out closes the social session and clears that account's data from the device: the start-up
        # steps end in the first choice of a new device, as a guest or by logging in.
        game.say("tap logout_btn")
        game.say("run 5")
        game.say("wait 90 Play as a guest")
        if not shown(game, "GuestBtn") or not shown(game, "facebookBtn"):
            raise SystemExit(f"after the log-out the start-up does not offer the log-in: {game.texts()}")
        game.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
