"""Every way out of a social log-in leaves the screen it started from whole: a guest starts the log-in from the
settings (also when they came back from the credits or the controls), from the leaderboard's share, from the
cups' leaderboard and from the friends button, and cancels it, or has it refused and then cancels. The notice
"Not logged in" is drawn on top, its OK closes it, and then the screen beneath answers its own buttons and
lets no tap through to the hub. A log-in that goes through from the leaderboard ends in an answering hub.

    login_ways_out.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile

from kovalta_journey import (Game, close_notices, finish_match, first_launch_to_hub, hub_shows, node, pixels,
                             start_quick_match, tap_node)


def fail(message):
    raise SystemExit(message)


def shown(game, name):
    return node(game, name) is not None


def green_share(shot, box):
    """The share of the pixels in the middle band of a box (design units, y up) that are the go-button green."""
    _, height, rows = pixels(shot)
    x, y, width, tall = box
    green = total = 0
    for row in range(int(height - y - tall * 0.6), int(height - y - tall * 0.4)):
        for column in range(int(x + width * 0.1), int(x + width * 0.3)):
            red, grn, blue = rows[row][column * 4:column * 4 + 3]
            total += 1
            green += grn > red + 40 and grn > blue + 40
    return green / max(total, 1)


def cancel_log_in(game, refused_first=False):
    """The phone's log-in dialog is showing: cancel it, after a refused try when asked."""
    if not shown(game, "cancel"):
        fail(f"no log-in dialog: {game.texts()}")
    if refused_first:
        for field, text in (("account", "quietfan"), ("passphrase", "abc")):
            game.say(f"tap {field}")
            game.say(f"type {text}")
            game.say("enter")
        game.say("tap log_in")
        game.say("wait 10 at least 6 characters")
    game.say("tap cancel")
    game.say("run 2")


def answer_notice(game, shot, where):
    """The notice must be on top of everything; its OK closes it."""
    ok = node(game, "yes_button")
    if ok is None:
        fail(f"{where}: no notice after the cancelled log-in: {game.texts()}")
    game.say(f"shot {shot}")
    if green_share(shot, ok["box"]) < 0.5:
        fail(f"{where}: the notice's OK is not drawn on top (something covers it)")
    tap_node(game, ok, 2)
    if shown(game, "yes_button"):
        fail(f"{where}: the notice's OK did not close it")


def hub_answers(game, where):
    """The hub is whole: nothing of another screen is left on it, and its settings button opens the settings,
    whose close button closes them."""
    for name in ("soundBtn", "listview", "yes_button"):
        if shown(game, name):
            fail(f"{where}: {name!r} is still drawn over the hub")
    if not hub_shows(game):
        fail(f"{where}: the hub's buttons are not back")
    game.say("tap settingsBtn")
    game.say("run 2")
    if not shown(game, "soundBtn"):
        fail(f"{where}: the hub's settings button does nothing")
    game.say("tap back Button")
    game.say("run 2")
    if shown(game, "soundBtn"):
        fail(f"{where}: the settings do not close")


def from_settings(game, shot, through=None, refused_first=False):
    where = f"settings{' after ' + through if through else ''}"
    game.say("tap settingsBtn")
    game.say("run 2")
    if through == "the credits":
        game.say("tap tutorial_0")
        game.say("run 2")
        game.say("tap exit_btn")
        game.say("run 2")
    elif through == "the controls":
        game.say("tap game_selection")
        game.say("run 2")
        game.say("tap exit_btn")
        game.say("run 2")
    game.say("tap fb_loging")
    game.say("run 2")
    cancel_log_in(game, refused_first)
    answer_notice(game, shot, where)
    hub_answers(game, where)


def leaderboard_answers(game, beneath, where):
    """The leaderboard is still up and its own: a tab changes the title, a tap on the spot of a button of the
    hub beneath opens nothing, and its close button closes it."""
    game.say("tap monthly_btn")
    game.say("run 1")
    if "Top Monthly Players" not in game.texts():
        fail(f"{where}: the leaderboard's tabs do not answer: {game.texts()}")
    x, y, opened = beneath
    game.say(f"tap {x} {y}")
    game.say("run 2")
    if opened in game.texts() or not shown(game, "listview"):
        fail(f"{where}: a tap on the leaderboard went through to the hub")
    game.say("tap backbtn")
    game.say("run 2")
    if shown(game, "listview"):
        fail(f"{where}: the leaderboard's close button does nothing")


def back_to_hub(game):
    """From the room list back to the hub's first panel."""
    game.say("tap back_btn")
    game.say("run 2")


def from_leaderboard(game, shot, opener, button, beneath):
    """`beneath`: a point under the leaderboard where the hub has a button, and a text that it would open."""
    where = f"the {button}'s share"
    opener(game)
    game.say(f"tap {button}")
    game.say("run 3")
    game.say("tap fbshare")
    game.say("run 2")
    cancel_log_in(game)
    answer_notice(game, shot, where)
    leaderboard_answers(game, beneath, where)
    back_to_hub(game)
    hub_answers(game, where)


def open_rooms(game):
    game.say("tap randomplayerbtn/button")
    game.say("run 2")


def open_cups(game):
    game.say("tap tournament_panel/tournament_panel/btn")
    game.say("run 2")


def from_friends_button(game, shot):
    where = "the friends button"
    game.say("tap fbfriendbtn/button")
    game.say("run 2")
    cancel_log_in(game)
    answer_notice(game, shot, where)
    hub_answers(game, where)


def logged_in_from_leaderboard(game):
    open_rooms(game)
    game.say("tap leaderboardBtn")
    game.say("run 3")
    game.say("tap fbshare")
    game.say("run 2")
    for field, text in (("account", "quietfan"), ("passphrase", "long enough phrase")):
        game.say(f"tap {field}")
        game.say(f"type {text}")
        game.say("enter")
    game.say("tap log_in")
    game.say("run 5")
    for _ in range(60):
        if "Quick Match" in game.texts() and not shown(game, "listview"):
            break
        game.say("run 2")
    else:
        fail(f"the log-in from the leaderboard never came back to the hub: {game.texts()}")
    game.say("run 3")
    close_notices(game)
    hub_answers(game, "the hub after a log-in from the leaderboard")
    game.say("tap settingsBtn")
    game.say("run 2")
    if not shown(game, "logout_btn"):
        fail("after the log-in the settings do not offer the log-out")


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        shot = os.path.join(user_dir, "notice.png")
        game = Game(drive, user_dir)
        first_launch_to_hub(game, "Quiet Fan")
        game.say("run 5")
        from_settings(game, shot)
        from_settings(game, shot, through="the credits")
        from_settings(game, shot, through="the controls", refused_first=True)
        # The first room's play button, and the four-player cup.
        from_leaderboard(game, shot, open_rooms, "leaderboardBtn", (320, 310, "Hiring closes in"))
        from_leaderboard(game, shot, open_cups, "leaderboardBtn_tounament", (320, 600, "Unlock Tournament"))
        # The friends button opens after two matches.
        start_quick_match(game)
        finish_match(game)
        from_friends_button(game, shot)
        logged_in_from_leaderboard(game)
        game.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
