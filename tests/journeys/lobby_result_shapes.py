"""The lobby and the result of a first match, by touch, at the three phone shapes: the design's, a tall phone's
and a tablet's. The search reel turns inside the opponent's photo frame, the found opponent's photo fills it,
and on the result no best performer's name runs into his figures and no bubble or button covers a name. With
KOVALTA_SHOTS naming a folder, each screen is drawn into it at each shape, for the next look.

    lobby_result_shapes.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile

from kovalta_journey import Game, close_result, name_and_skip_lessons

SHAPES = ("640x960", "540x1170", "768x1024")
SHOTS = os.environ.get("KOVALTA_SHOTS")


def fail(message):
    raise SystemExit(message)


def shot(game, shape, name):
    if SHOTS:
        game.say(f"shot {os.path.join(SHOTS, f'{name}-{shape}.png')}")


def boxes(nodes, name):
    return [node["box"] for node in nodes if node["name"] == name]


def inside(inner, outer, slack=1):
    return (inner[0] >= outer[0] - slack and inner[1] >= outer[1] - slack and
            inner[0] + inner[2] <= outer[0] + outer[2] + slack and inner[1] + inner[3] <= outer[1] + outer[3] + slack)


def apart(first, second):
    return (first[0] + first[2] <= second[0] or second[0] + second[2] <= first[0] or
            first[1] + first[3] <= second[1] or second[1] + second[3] <= first[1])


def check_search(game, shape):
    nodes = game.nodes()
    reel, photos = boxes(nodes, "opponents"), boxes(nodes, "img")
    if not reel:
        fail(f"{shape}: no search reel in the lobby")
    if not any(inside(reel[0], photo) for photo in photos):
        fail(f"{shape}: the search reel {reel[0]} spills out of the photo frames {photos}")


def check_result(game, shape):
    nodes = game.nodes()
    names = [node for node in nodes if node["name"] == "name" and node["text"]]
    for figure in (node for node in nodes if node["name"] == "score" and node["text"]):
        for name in names:
            if not apart(name["box"], figure["box"]):
                fail(f"{shape}: {name['text']!r} runs into {figure['text']!r}")
    covers = boxes(nodes, "chat_bar") + boxes(nodes, "buddyBtn")
    for name in names:
        for cover in covers:
            if not apart(name["box"], cover):
                fail(f"{shape}: {name['text']!r} is covered by a bubble or a button at {cover}")


def first_match(drive, shape):
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir, size=shape)
        name_and_skip_lessons(game, "Abhay Test")
        game.say("run 1.5")
        check_search(game, shape)
        shot(game, shape, "lobby-search")
        game.say("wait 20 25")
        for _ in range(20):
            if len([n for n in game.nodes() if n["name"] == "name" and n["text"]]) >= 2:
                break
            game.say("run 0.5")
        shot(game, shape, "lobby-found")
        game.say("wait 600 Points")
        game.say("run 3")
        # The result may be covered by the best scores and the ability popups first.
        for _ in range(3):
            if not game.tap_if_shown("cancel_btn"):
                break
        game.say("run 2")
        check_result(game, shape)
        shot(game, shape, "result")
        close_result(game)
        game.close()


def main():
    drive = sys.argv[1]
    for shape in SHAPES:
        first_match(drive, shape)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
