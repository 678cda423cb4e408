"""A live match over a link that fails: each game reaches the server through a proxy, which cuts one game's link
at one match message. The cut game shows "Reconnecting...", its opponent "Waiting for Opponent...", and the
match goes on to the same scoreboard on both screens, every ball counted once on both. A cut while a random
match is still in the lobby gives it up on both sides: each player gets the computer, under its own name.

CI cuts at a few messages of the balls' phase; KOVALTA_LINK_SWEEP=1 cuts at every message that either game
sends in a match, one match per cut, and lists the cuts that failed; KOVALTA_LINK_SWEEP_LAST=N keeps to the
messages 0 to N of each game. KOVALTA_LINK_CUTS=side:direction:index,... tries those cuts in place of CI's.

    live_link.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from kovalta_journey import START, Server, close_notices, close_result  # noqa: E402
from link_proxy import LinkProxy  # noqa: E402
from live_pair import both, enter_quick_match, make_players, open_pair, result_of  # noqa: E402

NAMES = ("Asha", "Bilal")
MATCH_LIMIT = 900
# Each match of a sweep takes well under this on the simulated clock.
RESTART_GAP = 6 * 3600
# Cuts tried in CI: (whose link, direction, message index); the first ten or so messages carry the toss and
# the line-ups (a cut there sends both players to the computer), the later ones the acknowledgements and the
# balls.
CI_CUTS = [(1, "out", 2), (0, "out", 12), (1, "out", 17), (1, "in", 26)]


def proxied_config(config, port, folder):
    with open(config) as source:
        settings = json.load(source)
    settings["port"] = port
    path = os.path.join(folder, f"client-{port}.json")
    with open(path, "w") as target:
        json.dump(settings, target)
    return path


def watch(game, limit=MATCH_LIMIT):
    """Plays without swinging until the result, noting the texts that matter: the ball counts in the order
    they showed, and whether the link overlays showed."""
    overs, overlays = [], set()
    waited = 0.0
    while waited < limit:
        game.say("run 0.1")
        waited += 0.1
        for node in game.nodes():
            text = node["text"]
            if text == "Points":
                return overs, overlays
            if node["name"] == "overlabel" and (not overs or overs[-1] != text):
                overs.append(text)
            if text in ("Reconnecting...", "Waiting for Opponent..."):
                overlays.add(text)
    raise SystemExit(f"{game.name}: the match did not end; ball counts seen {overs}; on screen {game.texts()}")


def play_with_cut(games, proxies, cut):
    for proxy in proxies:
        proxy.arm(None)
    if cut is not None:
        proxies[cut[0]].arm((cut[1], cut[2]))
    enter_quick_match(*games)
    seen = both(lambda: watch(games[0]), lambda: watch(games[1]))
    both(lambda: games[0].say("run 2"), lambda: games[1].say("run 2"))
    named = [[name for name in NAMES if name in game.texts()] for game in games]
    if cut is not None and all(len(names) == 1 for names in named):
        return given_up_before_the_match(games, proxies, cut, seen)
    if any(len(names) == 1 for names in named):
        raise SystemExit(f"cut {cut}: one screen plays the other player, the other the computer: {named}")
    boards = [result_of(game, NAMES) for game in games]
    if boards[0] != boards[1]:
        raise SystemExit(f"cut {cut}: the two screens differ: {boards}")
    if seen[0][0] != seen[1][0]:
        raise SystemExit(f"cut {cut}: the balls were counted differently: {seen[0][0]} and {seen[1][0]}")
    counts = [dict(proxy.counts) for proxy in proxies]
    if cut is not None:
        if proxies[cut[0]].cuts == 0:
            raise SystemExit(f"cut {cut}: the match has fewer messages: {counts}")
        cut_side, other_side = seen[cut[0]][1], seen[1 - cut[0]][1]
        if "Reconnecting..." not in cut_side or "Waiting for Opponent..." not in other_side:
            raise SystemExit(f"cut {cut}: overlays {cut_side} on the cut side, {other_side} on the other")
    back_to_hub(games)
    print(f"cut {cut}: {boards[0][0]}, balls {seen[0][0]}, messages {counts}", flush=True)
    return counts


def back_to_hub(games):
    for game in games:
        close_result(game)
    both(lambda: games[0].say("wait 60 Quick Match"), lambda: games[1].say("wait 60 Quick Match"))
    both(lambda: games[0].say("run 2"), lambda: games[1].say("run 2"))
    # After some matches the hub greets with notices (a room the coins unlock, the rating), which cover it.
    both(lambda: close_notices(games[0]), lambda: close_notices(games[1]))


def innings_of(overs):
    """How many runs of rising ball counts the list holds: one per innings, more when a count went back."""
    as_balls = [int(whole) * 6 + int(part) for whole, part in (text.split(".") for text in overs)]
    return 1 + sum(1 for before, after in zip(as_balls, as_balls[1:]) if after <= before)


def short_second_innings(overs):
    """Whether the second innings (after the ball count went back) has fewer balls than the first."""
    as_balls = [int(whole) * 6 + int(part) for whole, part in (text.split(".") for text in overs)]
    starts = [i for i in range(1, len(as_balls)) if as_balls[i] <= as_balls[i - 1]]
    if not starts:
        return True
    return as_balls[-1] < as_balls[starts[0] - 1]


def given_up_before_the_match(games, proxies, cut, seen):
    """A random match whose link fails in the lobby is given up on both sides, and each player gets the
    computer in its place: under a name of its own, never under the other player's, and played out to the
    result with every ball of both innings."""
    counts = [dict(proxy.counts) for proxy in proxies]
    if proxies[cut[0]].cuts == 0:
        raise SystemExit(f"cut {cut}: the match has fewer messages: {counts}")
    scores = []
    for game, (overs, _) in zip(games, seen):
        if innings_of(overs) > 2:
            raise SystemExit(f"cut {cut}: {game.name}'s ball count went back: {overs}")
        texts = game.texts()
        score = [texts[i + 1] for i, text in enumerate(texts) if text == "Score" and i + 1 < len(texts)]
        if len(score) != 2:
            raise SystemExit(f"cut {cut}: {game.name}'s result does not show both scores: {texts}")
        # The second innings ends before its last ball only once the chase is won.
        runs = [int(line.split("/")[0]) for line in score]
        if short_second_innings(overs) and runs[0] == runs[1]:
            raise SystemExit(f"cut {cut}: {game.name}'s match stopped early at {score}: {overs}")
        scores.append(score)
    back_to_hub(games)
    print(f"cut {cut}: both against the computer, {scores[0]} and {scores[1]}, balls {seen[0][0]} and "
          f"{seen[1][0]}, messages {counts}", flush=True)
    return counts


def sweep(drive, dirs, configs, games, proxies):
    """Every sent message in turn; a failed cut is noted and the two games start afresh."""
    counts = play_with_cut(games, proxies, None)
    failed = []
    restarts = 0
    last = int(os.environ.get("KOVALTA_LINK_SWEEP_LAST", "-1"))
    for side in (0, 1):
        sent = counts[side]["out"]
        for index in range(sent if last < 0 else min(sent, last + 1)):
            cut = (side, "out", index)
            try:
                play_with_cut(games, proxies, cut)
            except SystemExit as error:
                print(f"FAILED {error}", flush=True)
                failed.append(cut)
                for game in games:
                    game.kill()
                for proxy in proxies:
                    proxy.arm(None)
                restarts += 1
                games = open_pair(drive, dirs, configs, NAMES, start=START + restarts * RESTART_GAP)
                # A later start can be a new day, with its reward waiting on the hub.
                both(lambda: close_notices(games[0]), lambda: close_notices(games[1]))
    if failed:
        raise SystemExit(f"cuts that failed: {failed}")
    return games


def chosen_cuts():
    named = os.environ.get("KOVALTA_LINK_CUTS")
    if not named:
        return CI_CUTS
    return [(int(side), direction, int(index))
            for side, direction, index in (item.split(":") for item in named.split(","))]


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    server = Server(server_binary)
    with open(server.config) as source:
        relay_port = json.load(source)["port"]
    proxies = [LinkProxy(relay_port), LinkProxy(relay_port)]
    try:
        with tempfile.TemporaryDirectory() as root:
            dirs = make_players(drive, root, server.config, NAMES)
            configs = [proxied_config(server.config, proxy.port, root) for proxy in proxies]
            games = open_pair(drive, dirs, configs, NAMES)
            if os.environ.get("KOVALTA_LINK_SWEEP"):
                games = sweep(drive, dirs, configs, games, proxies)
            else:
                for cut in chosen_cuts():
                    play_with_cut(games, proxies, cut)
            for game in games:
                game.close()
    finally:
        for proxy in proxies:
            proxy.close()
        server.stop()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
