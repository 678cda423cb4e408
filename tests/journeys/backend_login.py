"""Social log-in against a real server: the account made at the first log-in keeps the player's coins, name and
squad, and logging in to it on a fresh install brings them back; a log-in cancelled on the way loses nothing.

    backend_login.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import START, Game, Server, first_launch_to_hub, stop_and_remove

ACCOUNT, PASSPHRASE = "asha", "square cut 7"
# The squad is drawn from the clock: a later first launch draws another.
LATER = START + 3 * 86400


def coins(game):
    return next(node["text"] for node in game.nodes() if node["name"] == "totalcoinlabel")


def squad(game):
    game.say("tap event_tutorial")
    game.say("run 3")
    names = [node["text"] for node in game.nodes() if node["name"] == "name"]
    game.say("tap chat_btn")
    game.say("run 3")
    return names


def shown_name(game, name):
    game.say("tap profileBtn")
    game.say(f"wait 10 {name}")
    game.say("back")
    game.say("run 3")


def open_log_in(game):
    game.say("tap settingsBtn")
    game.say("run 2")
    game.say("tap fb_loging")
    game.say("wait 5 Social log-in")


def settle(game, seconds=20):
    """Real replies arrive in real time: short steps until the hub is back and still."""
    for _ in range(seconds):
        game.say("run 1")
    game.say("wait 30 Quick Match")
    game.say("run 3")


def log_in(game):
    open_log_in(game)
    game.say(f"type {ACCOUNT}")
    game.say("tap passphrase")
    game.say(f"type {PASSPHRASE}")
    game.say("tap log_in")
    settle(game)


def buy_a_bat(game):
    """Spent coins, so that the account's balance is not what any new player has."""
    before = coins(game)
    game.say("tap shop_btn")
    game.say("run 2")
    game.say("tap Power Bat")
    game.say("run 1")
    game.say("tap buy_btn")
    game.say("run 2")
    game.say("tap exit_btn")
    settle(game, 3)
    if coins(game) == before:
        raise SystemExit("the bat was not bought")


def first_install(drive, config, user_dir):
    game = Game(drive, user_dir, config=config)
    first_launch_to_hub(game, "Asha Verma")
    log_in(game)
    game.tap_if_shown("play_btn", settle=3)  # the welcome reward
    buy_a_bat(game)
    kept = coins(game), squad(game)
    game.close()
    return kept


def second_install(drive, config, user_dir, account):
    game = Game(drive, user_dir, start=LATER, config=config)
    first_launch_to_hub(game, "Bina Shah")
    own = coins(game), squad(game)
    if own[1] == account[1]:
        raise SystemExit("both installs drew the same squad, so a restore would prove nothing")

    open_log_in(game)
    game.say("tap cancel")
    game.say("wait 10 The log-in did not go through")
    game.say("tap yes_button")
    settle(game, 3)
    if (coins(game), squad(game)) != own:
        raise SystemExit("a cancelled log-in changed the coins or the squad")
    shown_name(game, "Bina Shah")
    game.close()

    game = Game(drive, user_dir, start=LATER + 600, config=config)
    game.say("wait 30 Quick Match")
    if "What shall the crowd call you?" in game.texts():
        raise SystemExit("the saves were lost after a cancelled log-in")
    game.say("run 3")
    shown_name(game, "Bina Shah")

    log_in(game)
    restored = coins(game), squad(game)
    if restored != account:
        raise SystemExit(f"the log-in restored {restored}, not the account's {account}")
    shown_name(game, "Asha Verma")
    game.close()


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    try:
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            account = first_install(drive, server.config, first)
            second_install(drive, server.config, second, account)
    finally:
        stop_and_remove(server)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
