"""A server that asks for a newer game than this one stops the start-up at the update notice, and an installed
version that is current goes on to the lesson that the first launch left.

    backend_version.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, Server, stop_and_remove


class ServerOfVersion(Server):
    """A real kovalta-server whose settings file names the version it wants."""

    def __init__(self, server_binary, version):
        settings = {
            "version": {"APP_VERSION": version, "MULTIPLIER_VALUE": "2", "APP_PROMOTION_URL": "",
                        "APP_PROMOTION_PACKAGE": ""},
            "tournaments": {"TYPE": "0", "UPDATE_FOR_SERVER_TIME": "0", "TIME_DIFF_4P": "0", "TIME_DIFF_8P": "0",
                            "TIME_START_4P": "[00:00]", "TIME_END_4P": "[24:00]", "TIME_START_8P": "[00:00]",
                            "TIME_END_8P": "[24:00]"},
            "events": [],
            "invitable_friends": [],
        }
        super().__init__(server_binary, backend=settings)


def fourth_launch(drive, server):
    """The version is asked for on every fourth launch; the first one names the player."""
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir, config=server.config)
        game.say("run 5")
        game.say("tap TextField_addbyid")
        game.say("type Nila Rao")
        game.say("enter")
        game.say("tap go")
        game.say("run 5")
        game.kill()
        for _ in range(2):
            game = Game(drive, user_dir, config=server.config)
            game.say("run 5")
            game.kill()
        game = Game(drive, user_dir, config=server.config)
        for _ in range(10):
            game.say("run 1")
        texts = [text.strip() for text in game.texts()]
        game.kill()
        return texts


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    newer = ServerOfVersion(server_binary, "1.0.1")
    try:
        texts = fourth_launch(drive, newer)
    finally:
        stop_and_remove(newer)
    if "V 1.0.1" not in texts or "Batting Tutorial" in texts:
        raise SystemExit(f"a newer server version did not stop the start-up: {texts}")

    same = ServerOfVersion(server_binary, "1.0.0")
    try:
        texts = fourth_launch(drive, same)
    finally:
        stop_and_remove(same)
    if "Batting Tutorial" not in texts:
        raise SystemExit(f"the current version did not go on: {texts}")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
