"""A configured server that cannot be reached: the game says that the network is down instead of waiting
for ever at the start.

    backend_offline.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, Server, stop_and_remove


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    server.stop()  # its client.json stays, naming ports where nobody answers
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir, config=server.config)
        game.say("wait 20 No Network Available")
        if "What shall the crowd call you?" in game.texts():
            raise SystemExit("the start went on without a server")
        game.kill()
    stop_and_remove(server)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
