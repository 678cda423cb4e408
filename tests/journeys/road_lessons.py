"""A new player plays both lessons by touch instead of skipping them: three guided balls swiped to the off side,
straight and to the leg side, then two guided deliveries with the marker dragged and the launch tapped. The
lessons lead into the first match and its result, and the hub; the next launch opens the hub, lessons done.

    road_lessons.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import Game, first_match_to_hub, give_name, label, relaunch_to_hub

# Swipes in design units (y upwards), starting near the waiting ball.
OFF_SIDE = "drag 357 195 561 399 0.15"
STRAIGHT = "drag 428 246 408 531 0.15"
LEG_SIDE = "drag 459 195 255 450 0.15"


def expect_score(game, score):
    shown = label(game, "playerscorelabel")
    if shown != score:
        raise SystemExit(f"the batsman's score reads {shown}, not {score}")


def batting(game):
    game.say("wait 10 Batting Tutorial")
    game.say("tap go")
    # Each guided ball waits at its pitch point with the hand showing the swipe.
    game.say("wait 20 Swipe on Screen to hit shot")
    game.say(LEG_SIDE)
    game.say("run 1")
    expect_score(game, "0/0")  # the first guided ball takes only an off-side swipe
    game.say(OFF_SIDE)
    game.say("wait 10 Shot Timing Accuracy")
    expect_score(game, "6/0")
    game.say("wait 20 Let's try again")
    game.say(STRAIGHT)
    game.say("wait 10 Early Shot")
    expect_score(game, "8/0")
    game.say("wait 20 Let's try another Ball")
    game.say(OFF_SIDE)
    game.say("run 1")
    expect_score(game, "8/0")  # the third takes only a leg-side swipe
    game.say(LEG_SIDE)
    game.say("wait 20 Batting Tutorial")
    expect_score(game, "14/0")
    if "Congratulations" not in game.texts():
        raise SystemExit(f"batting did not end with its popup: {game.texts()}")


def bowling(game):
    game.say("tap go")
    for ball in range(2):
        game.say("wait 20 Set ball marker")
        game.say("drag 384 288 340 330 0.2")
        game.say("wait 5 Tap on Launch, to Bowl at desired Power")
        game.say("tap serveBtn")
        game.say("run 1")
    game.say("wait 30 Bowling Tutorial")
    if "Congratulations" not in game.texts():
        raise SystemExit(f"bowling did not end with its popup: {game.texts()}")
    game.say("tap go")


def first_launch(drive, user_dir):
    game = Game(drive, user_dir)
    give_name(game, "Asha Rao")
    batting(game)
    bowling(game)
    first_match_to_hub(game)
    game.close()


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        first_launch(drive, user_dir)
        relaunch_to_hub(drive, user_dir, "Asha Rao", ["What shall the crowd call you?", "Batting Tutorial"])
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
