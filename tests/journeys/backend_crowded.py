"""A server that has had too many new players from this address of late, all under made-up installations:
the game says that the server is busy and why, does not start without a record, and asks again until the
server lets the new player in.

    backend_crowded.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import json
import sys
import tempfile
import time
import urllib.error
import urllib.request

from kovalta_journey import Game, Server, give_name, stop_and_remove

# What an address may make at once; the server then lets one more in each 30 seconds of its own clock.
AT_ONCE = 20
REFILL_SECONDS = 30


def crowd(server):
    with open(server.config) as file:
        backend = json.load(file)["backend_url"]
    refused = 0
    for index in range(AT_ONCE + 5):
        body = json.dumps({"record": f"USER_NAME=Made up {index}", "player": "", "social": ""}).encode()
        request = urllib.request.Request(f"{backend}/api/players/save", body, {
            "X-Installation-Token": f"made-up-installation-{index:020d}", "Content-Type": "application/json"})
        try:
            urllib.request.urlopen(request, timeout=10).read()
        except urllib.error.HTTPError as error:
            refused += error.code == 429
    if refused == 0:
        raise SystemExit("the server made every record it was asked for")


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    crowd(server)
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir, config=server.config)
        give_name(game, "Ravi Kumar")
        game.say("wait 10 The server is busy: too many new players from this address")
        if "Batting Tutorial" in game.texts():
            raise SystemExit("the game went on without a record")
        time.sleep(REFILL_SECONDS + 1)
        game.say("wait 20 Batting Tutorial")
        game.close()
    stop_and_remove(server)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
