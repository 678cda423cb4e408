"""The hub's cup buttons follow the server's daily windows and cool-downs: a cup outside its window is closed
and counts down to it, a tap on it only shakes it, and it opens when the window does; leaving a started cup
closes the cup with a cool-down for that long, while the other, without one, stays open.

    tournament_windows.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "cup"))
from cup_steps import (check, cup_button_countdown, cups_shown, enter_tournament, open_tournaments,  # noqa: E402
                       returning_player, touchable_names, CUP_BUTTON)
from kovalta_journey import Server  # noqa: E402


class ServerWithWindows(Server):
    """A server whose backend publishes these cup times."""

    def __init__(self, server_binary, tournaments):
        self.data_dir = tempfile.mkdtemp(prefix="kovalta-server-")
        settings = {
            "version": {"APP_VERSION": "1.0.0", "MULTIPLIER_VALUE": "2", "APP_PROMOTION_URL": "",
                        "APP_PROMOTION_PACKAGE": ""},
            "tournaments": tournaments,
            "events": [],
            "invitable_friends": ["Anika Rowan"],
        }
        with open(os.path.join(self.data_dir, "backend.json"), "w") as file:
            json.dump(settings, file)
        self.process = subprocess.Popen(
            [server_binary, "--data-dir", self.data_dir, "--port", "0", "--http-port", "0"],
            stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise SystemExit("the server did not start")
        self.config = os.path.join(self.data_dir, "client.json")


def clock_text(seconds_of_day):
    seconds_of_day %= 86400
    return f"{seconds_of_day // 3600:02d}:{seconds_of_day // 60 % 60:02d}"


def seconds_of(countdown):
    total = 0
    for part in countdown.split(":"):
        total = total * 60 + int(part)
    return total


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    os.environ["TZ"] = "UTC"
    # The window of the four-player cup opens a few minutes from now; the eight-player cup's is open all day
    # but keeps 30 minutes between two cups.
    today = int(time.time()) % 86400
    opens = (today // 60 + 4) * 60
    windows = {
        "TYPE": "1", "UPDATE_FOR_SERVER_TIME": "0", "TIME_DIFF_4P": "0", "TIME_DIFF_8P": "30",
        "TIME_START_4P": f"[{clock_text(opens)}]", "TIME_END_4P": f"[{clock_text(opens + 3600)}]",
        "TIME_START_8P": "[00:00]", "TIME_END_8P": "[23:59]",
    }
    server = ServerWithWindows(server_binary, windows)
    try:
        with tempfile.TemporaryDirectory() as user_dir:
            game = returning_player(drive, server, user_dir, "Ravi Kumar", coins=20000)
            open_tournaments(game)
            four = cup_button_countdown(game, 4)
            check(four != "00" and 60 < seconds_of(four) <= 600, f"the four-player cup before its window: {four}")
            check(cup_button_countdown(game, 8) == "00", "the eight-player cup is closed in its window")
            game.say(CUP_BUTTON[4])
            game.say("run 2")
            check(cups_shown(game) and "Button_10" not in touchable_names(game), "a closed cup opened")

            # Entering the eight-player cup and leaving it starts its cool-down.
            enter_tournament(game, 8, "Unlock Tournament")
            left = False
            for _ in range(120):
                game.say("run 1")
                back = [n for n in touchable_names(game) if n.startswith("back_btn")]
                if back:
                    game.say(f"tap {back[0]}")
                    game.say("run 1")
                    yes = [n for n in touchable_names(game) if n.startswith("yes_button")]
                    if yes:
                        game.say(f"tap {yes[0]}")
                    game.say("run 2")
                    left = True
                    break
            check(left, f"no way out of the cup: {game.texts()}")
            open_tournaments(game)
            eight = cup_button_countdown(game, 8)
            # About 30 minutes: the game's clock runs ahead of the server's, by what the journey has skipped.
            check(eight != "00" and 25 * 60 <= seconds_of(eight) <= 35 * 60,
                  f"the eight-player cup's cool-down after leaving: {eight}")

            # The four-player window opens on the device's clock.
            waited = 0
            while cup_button_countdown(game, 4) != "00":
                check(waited < 900, f"the four-player window never opened: {cup_button_countdown(game, 4)}")
                game.say("run 5")
                waited += 5
            game.say("run 2")
            check(cup_button_countdown(game, 8) != "00", "the cool-down ended with the window")
            game.say(CUP_BUTTON[4])
            game.say("run 2")
            check("Button_10" in touchable_names(game), f"the open cup's card: {game.texts()}")
            game.close()
    finally:
        server.stop()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
