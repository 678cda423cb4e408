"""A peer that sends rubbish: every message one game sends to its opponent travels through the real server
with junk around it (bytes that are no message, strokes and deliveries out of turn and out of range, a
readiness of an unknown kind, and picture names that climb out of the game's folders). Both games play the match to its end with the same scoreboard, and the receiver writes
nothing outside its folders.

    live_peer.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import glob
import os
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from kovalta_journey import Server  # noqa: E402
from link_proxy import LinkProxy  # noqa: E402
from live_pair import (both, config_through, enter_quick_match, make_players, open_pair, play_out,  # noqa: E402
                       relay_port, result_of)

NAMES = ("Asha", "Bilal")
ESCAPE = "kovalta-escape"
# Six balls an innings, each worth six at most, and an extra ball for each wide or no-ball.
MOST_RUNS = 6 * 6 * 2


def junk_for(body, escape_dir):
    """The junk sent with one real message; the sender's id stays last, as the server requires."""
    text, _, sender = body.rpartition(b";")
    if not text:
        return [body]
    tail = b";" + sender
    climb = ("../" * 12 + escape_dir.lstrip("/") + "/" + ESCAPE).encode()
    garbage = [b"\xff\x00{{{" + tail, b'{"Id":' + tail, b'["bo"]' + tail, b'{"Id":7}' + tail]
    stray_stroke = (b' {"Id":"ba","m": 10, "n": 9, "o":1e30, "p":999, "q":-5, "r":1e9, "s":-1e9, "t":"x", '
                    b'"u":null, "v":3}' + tail)
    stray_delivery = b'{"Id":"bo", "b":99999, "c":-100000, "d":1e12, "a":42, "g":7}' + tail
    odd = [b' {"Id":"ack","case": 99}' + tail, b' {"Id":"ack","case": "x"}' + tail]
    fields = text.split(b";")
    if text.startswith(b"Z;"):
        # The same text with every picture name climbing out, then the real one.
        pictures = [field if not field.endswith((b".png", b".jpg")) else climb + field[-4:] for field in fields]
        return [b";".join(pictures) + tail, body]
    if b'"Id":"bo"' in text:
        # A stroke is out of turn for a batsman; after the real ball, a repeat out of range changes nothing.
        return garbage + [stray_stroke, body, stray_delivery] + odd
    if b'"Id":"ba"' in text:
        # The real stroke first, then repeats out of turn and out of range, which must change nothing.
        return garbage + [body, stray_stroke, stray_delivery] + odd
    return garbage + [body] + odd


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    escape_dir = tempfile.mkdtemp(prefix="kovalta-outside-")
    proxy = LinkProxy(relay_port(server.config), rewrite=lambda body: junk_for(body, escape_dir))
    try:
        with tempfile.TemporaryDirectory() as root:
            dirs = make_players(drive, root, server.config, NAMES)
            rubbish_config = config_through(server.config, proxy.port, root)
            sender, receiver = open_pair(drive, dirs, [rubbish_config, server.config], NAMES)
            enter_quick_match(sender, receiver)
            receiver_done = threading.Event()

            def keep_sending():
                while not receiver_done.is_set():
                    sender.say("run 1")

            def receive():
                try:
                    play_out(receiver, swing_after=1.0)
                finally:
                    receiver_done.set()

            both(keep_sending, receive)
            both(lambda: play_out(sender), lambda: receiver.say("run 2"))
            sender.say("run 2")
            boards = [result_of(game, NAMES) for game in (sender, receiver)]
            if boards[0] != boards[1]:
                raise SystemExit(f"the rubbish changed the match: {boards}")
            scores = boards[1][0]
            for name, score in scores.items():
                runs, wickets = (int(number) for number in score.split("/"))
                if not 0 <= runs <= MOST_RUNS or not 0 <= wickets <= 10:
                    raise SystemExit(f"the rubbish reached the scoreboard: {name} {score}")
            if proxy.counts["out"] == 0:
                raise SystemExit("no message went through the proxy")
            print(f"{scores} after {proxy.counts['out']} messages with junk")
            receiver.close()
            sender.close()
            escaped = glob.glob(os.path.join(escape_dir, ESCAPE + "*"))
            if escaped:
                raise SystemExit(f"a peer's name reached a file outside the game's folders: {escaped}")
    finally:
        proxy.close()
        server.stop()
        os.rmdir(escape_dir) if not os.listdir(escape_dir) else None
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
