"""What two players do around a live match: ready-made chat in English and in Hindi and a typed phrase, a
buddy added on both sides, and challenges between buddies: one received while online and accepted, one
received by a player who was offline, and one that expires when its room is gone.

    live_social.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from live_pair import PacedGame, both, enter_quick_match, pair_on_server, play_out, result_to_hub  # noqa: E402

NAMES = ("Asha", "Bilal")
HINDI_TAB = "130 600"
MINE_TAB = "510 600"
TYPED = "Well played, friend"


def run_both(first, second, seconds):
    both(lambda: first.say(f"run {seconds}"), lambda: second.say(f"run {seconds}"))


def expect(game, text, what):
    if text not in game.texts():
        raise SystemExit(f"{game.name} does not show {what} \"{text}\": {game.texts()}")


def chat(sender, receiver):
    """Each kind of phrase sent from the result screen shows on the opponent's."""
    for tab, phrase in ((None, "Hello!"), (HINDI_TAB, "नमस्ते!")):
        sender.say("tap chat_btn")
        sender.say("run 1")
        if tab:
            sender.say(f"tap {tab}")
            sender.say("run 0.5")
        sender.say("tap CheckBox_5")
        sender.say("tap send_btn")
        run_both(sender, receiver, 1.5)
        expect(receiver, phrase, "the chat line")
    sender.say("tap chat_btn")
    sender.say("run 1")
    sender.say(f"tap {MINE_TAB}")
    sender.say("run 0.5")
    sender.say("tap textfillimg")
    sender.say("run 0.5")
    sender.say(f"type {TYPED}")
    sender.say("enter")
    run_both(sender, receiver, 2)
    expect(receiver, TYPED, "the typed line")
    sender.tap_if_shown("send_btn", settle=1)


def buddies(first, second):
    first.say("tap buddyBtn")
    run_both(first, second, 2)
    expect(second, f"{first.name} Added You Buddy.", "the buddy notice")
    both(lambda: result_to_hub(first), lambda: result_to_hub(second))
    for game, other in ((first, second), (second, first)):
        game.say("tap buddyBtn")
        game.say("run 3")
        expect(game, other.name, "the buddy")
        game.say("tap backbtn")
        game.say("run 2")


def challenge(challenger):
    """From the buddies popup: the one buddy ticked, the first room, play; the lobby then waits."""
    challenger.say("tap buddyBtn")
    challenger.say("run 3")
    challenger.say("tap CheckBox_15")
    challenger.say("run 0.5")
    challenger.say("tap room_0")
    challenger.say("tap play")


def newest(game, name):
    """The widget of that name in the last row of a list: the newest challenge."""
    found = [node for node in game.nodes() if node["name"] == name]
    if not found:
        raise SystemExit(f"{game.name} shows no {name}: {game.texts()}")
    return found[-1]


def tap_newest(game, name):
    x, y, w, h = newest(game, name)["box"]
    game.say(f"tap {x + w / 2} {y + h / 2}")


def open_challenges(game):
    game.say("tap invitationbtn")
    game.say("run 3")


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    with pair_on_server(drive, server_binary, NAMES) as (first, second, dirs, config):
        enter_quick_match(first, second)
        both(lambda: play_out(first), lambda: play_out(second))
        run_both(first, second, 2)
        for game in (first, second):
            game.tap_if_shown("cancel_btn", settle=1)
        chat(first, second)
        buddies(first, second)

        # Online: the toast, the challenge in the list, accepted; both reach the toss.
        challenge(first)
        both(lambda: first.say("run 4"), lambda: second.say(f"wait 6 {first.name} Challenged You."))
        open_challenges(second)
        expect(second, first.name, "the challenger")
        second.say("tap selcet_btn")
        both(lambda: first.say("wait 120 You are"), lambda: second.say("wait 120 You are"))
        both(lambda: play_out(first), lambda: play_out(second))
        first.close()
        second.close()

        # Offline: the challenge waits on the server until the player starts his game.
        first = PacedGame(drive, dirs[0], config, NAMES[0])
        first.say("wait 30 Quick Match")
        first.say("run 2")
        challenge(first)
        first.say("run 6")
        second = PacedGame(drive, dirs[1], config, NAMES[1])
        both(lambda: first.say("run 8"), lambda: second.say("wait 30 Quick Match"))
        run_both(first, second, 2)
        open_challenges(second)
        run_both(first, second, 2)
        expect(second, first.name, "the challenge received while offline")
        tap_newest(second, "selcet_btn")
        both(lambda: first.say("wait 120 You are"), lambda: second.say("wait 120 You are"))
        first.close()
        second.kill()

        # Expired: the challenger gives up and his room goes; the challenge can only be removed.
        first = PacedGame(drive, dirs[0], config, NAMES[0])
        second = PacedGame(drive, dirs[1], config, NAMES[1])
        both(lambda: first.say("wait 30 Quick Match"), lambda: second.say("wait 30 Quick Match"))
        run_both(first, second, 2)
        challenge(first)
        both(lambda: first.say("run 4"), lambda: second.say(f"wait 6 {first.name} Challenged You."))
        first.say("tap cancal_btn")
        run_both(first, second, 4)
        open_challenges(second)
        run_both(first, second, 3)
        expect(second, first.name, "the expired challenge")
        if newest(second, "selcet_btn")["touchable"]:
            raise SystemExit("an expired challenge can still be accepted")
        first.close()
        second.close()
        print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
