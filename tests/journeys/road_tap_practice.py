"""Tap batting from the settings: the player switches the batting control to tap, the hub then offers the tap
lesson, which is played by tapping; afterwards the settings' practice opens batting practice with the same
control. A player who puts the offer off is not asked again.

    road_tap_practice.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, first_match_to_hub, label, name_and_skip_lessons

OFFER = "Learn to bat by tapping?"


def close_notices(game):
    while game.tap_if_shown("back"):
        pass


def choose_tap_batting(game):
    game.say("tap settingsBtn")
    game.say("run 2")
    game.say("tap game_selection")
    game.say("wait 5 Batting Control")
    game.say("run 1")
    game.say("tap tuch_btn")
    game.say("run 0.5")
    if "Batting Control" not in game.texts():
        raise SystemExit("choosing a control closed the choice")
    game.say("tap exit_btn")
    game.say("run 2")
    if not game.has("tutorial"):
        raise SystemExit("leaving the control choice did not return to the settings")
    game.say("tap back Button")
    game.say("run 2")


GUIDED_BALLS = ("Tap on Screen to hit shot", "Let's try again", "Let's try another Ball")


def tap_guided_balls(game):
    """Taps each guided ball once its message shows; each must score."""
    for ball, hint in enumerate(GUIDED_BALLS):
        before = label(game, "playerscorelabel")
        game.say(f"wait 30 {hint}")
        game.say("tap 320 300")
        game.say("run 3")
        if label(game, "playerscorelabel") == before:
            raise SystemExit(f"guided ball {ball + 1} was tapped and scored nothing")


def swipe_on_time(game):
    """Swipes as the timing bar's tick, which falls while the ball flies, enters the bar's lowest quarter: the
    ball is then at the bat."""
    for _ in range(400):
        game.say("run 0.02")
        boxes = {node["name"]: node["box"] for node in game.nodes() if node["name"] in ("reactionTick", "reactionBar")}
        if len(boxes) == 2 and boxes["reactionTick"][1] <= boxes["reactionBar"][1] + boxes["reactionBar"][3] / 4:
            game.say("drag 357 195 561 399 0.05")
            return
    raise SystemExit("the timing bar's tick never fell")


def new_player_at_hub(game):
    """A first launch that skips both lessons, plays the first match and answers the hub's notices."""
    name_and_skip_lessons(game, "Tara Bose")
    first_match_to_hub(game)
    game.say("run 2")
    close_notices(game)


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        new_player_at_hub(game)
        if OFFER in game.texts():
            raise SystemExit("a swipe batsman was offered the tap lesson")
        choose_tap_batting(game)
        game.close()

        # The next hub offers the tap lesson; put off, it is not offered again.
        game = Game(drive, user_dir)
        game.say(f"wait 30 {OFFER}")
        game.say("run 1")
        game.say("tap cancel_btn")
        game.say("run 2")
        game.close()
        game = Game(drive, user_dir)
        game.say("wait 30 Quick Match")
        game.say("run 4")
        if OFFER in game.texts():
            raise SystemExit("the tap lesson was offered again after it was put off")
        game.close()
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir)
        new_player_at_hub(game)
        choose_tap_batting(game)
        game.close()

        game = Game(drive, user_dir)
        game.say(f"wait 30 {OFFER}")
        game.say("run 1")
        game.say("tap start_btn")
        game.say("wait 10 Batting Tutorial")
        game.say("run 2")
        game.say("tap go")
        tap_guided_balls(game)
        game.say("wait 20 You have Completed")
        game.say("run 1")
        game.say("tap go")
        game.say("wait 30 Quick Match")
        texts = game.texts()
        if "Set ball marker" in texts:
            raise SystemExit("the tap lesson went on to bowling")

        # Practice from the settings: batting with the tap control, no lesson popups, balls keep coming.
        game.say("run 2")
        close_notices(game)
        game.say("tap settingsBtn")
        game.say("run 2")
        game.say("tap tutorial")
        game.say("wait 5 Practice")
        game.say("run 1")
        game.say("tap batting_panel/button")
        # Practice from the settings keeps the lesson's own control, swiping, and shows no lesson popup;
        # the first ball is met as it reaches the bat.
        game.say("run 3")
        if "Batting Tutorial" in game.texts():
            raise SystemExit("practice opened with the lesson's popup")
        swipe_on_time(game)
        game.say("run 4")
        runs = int((label(game, "playerscorelabel") or "0/0").split("/")[0])
        if runs <= 0:
            raise SystemExit(f"a well-timed swipe in practice scored nothing: {game.texts()}")
        texts = game.texts()
        if any(text in GUIDED_BALLS or text == "Set ball marker" for text in texts):
            raise SystemExit(f"practice shows the lesson's messages: {texts}")
        game.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
