"""What a match announces: runs, the innings, the result and a no-ball, and the crowd's flashes and cards."""

import math

from kit.rig import Movement, Part, Place, armature, tween
from kit.sketch import BLUE, GOLD, GREEN, NAVY, RED, WHITE
from kit.sketch import circle, glow, ink, lettering, line, polygon, rect, star

STAR = Part((-20, -20, 40, 40), star(0, 0, 16, GOLD, **ink(2.5)))
HIDDEN = dict(size=0.1, opacity=0)
SHOWN = dict(size=1, opacity=1, x=0, turn=0)


def _badge(fill, text, size, caption=""):
    shapes = star(0, 0, 116, fill, points=14, waist=0.84, **ink(5)) + circle(0, 0, 82, WHITE, opacity=0.18)
    shapes += lettering(text, 0, size * 0.33 - (18 if caption else 0), size, WHITE, 6)
    return Part((-122, -122, 244, 244), shapes + lettering(caption, 0, 66, 38, "#ffe066", 4))


def _banner(fill, text, size):
    tails = [polygon([(s * 220, -36), (s * 296, -36), (s * 272, 16), (s * 296, 68), (s * 220, 68)], NAVY, **ink(5)) for s in (-1, 1)]
    plate = rect(-250, -58, 500, 112, fill, 20, **ink(5)) + rect(-240, -50, 480, 40, WHITE, 14, opacity=0.22)
    return Part((-300, -64, 600, 138), "".join(tails) + plate + lettering(text, 0, size * 0.3, size, WHITE, 6))


def _sign(part, keys, size=1.0, stars=0, loop=False):
    """A movement named after its part, which follows the keys while stars burst from behind it."""
    frames = []
    for frame, pose in enumerate(tween(SHOWN, keys)):
        scale = size * pose["size"]
        places = {"sign": Place(part, pose["x"], 0, pose["turn"], scale, scale, pose["opacity"], z=1)}
        done = min(1, frame / 34)
        for i in range(stars):
            angle, reach = 2 * math.pi * i / stars + 0.3, (190 + 70 * (i % 2)) * (1 - (1 - done) ** 3)
            x, y = reach * math.cos(angle), reach * math.sin(angle) - 40 * done**2
            places[f"star{i}"] = Place("star", x, y, turn=9 * frame, opacity=min(1, 8 * done, 3 * (1 - done)))
        frames.append(places)
    return Movement(part, frames, loop)


def _runs():
    parts = {
        "six": _badge(GREEN, "6", 130, "SIX!"),
        "four": _badge(BLUE, "4", 130, "FOUR!"),
        "three": _badge(NAVY, "3", 130, "RUNS"),
        "two": _badge(NAVY, "2", 130, "RUNS"),
        "one": _badge(NAVY, "1", 130, "RUN"),
        "out": _badge(RED, "OUT!", 76),
    }
    pop = {0: dict(HIDDEN, turn=30), 6: dict(size=1.2, turn=-6), 11: {}, 38: dict(size=1.05), 45: HIDDEN}
    small = ("three", "two", "one")
    movements = [_sign(name, pop, 0.7 if name in small else 1, 12 if name in ("six", "four") else 0) for name in parts]
    return armature("four_six_animation", {**parts, "star": STAR}, movements, box=(240, 240), folder="scoreAnime")


def _innings():
    parts = {"your bowling": _banner(RED, "YOUR BOWLING", 58), "your batting": _banner(GREEN, "YOUR BATTING", 58)}
    # Both are equally long: two live players start the innings when their banners end.
    sweep = {0: dict(x=-640, opacity=0), 8: dict(x=24), 12: {}, 36: dict(x=-10), 45: dict(x=640, opacity=0)}
    return armature("your_01", parts, [_sign(name, sweep) for name in parts], box=(600, 130))


def _result():
    parts = {"DRAW": _banner(BLUE, "MATCH DRAWN", 60), "LOSE": _banner(RED, "YOU LOSE", 80), "WIN": _banner(GREEN, "YOU WIN!", 84)}
    land = {0: HIDDEN, 8: dict(size=1.15), 14: dict(size=0.95), 20: {}, 45: {}}
    movements = [_sign("DRAW", land), _sign("LOSE", {**land, 32: dict(turn=-7), 45: dict(turn=-4)}), _sign("WIN", land, stars=18)]
    return armature("result", {**parts, "star": STAR}, movements, box=(600, 130))


def _card(fill, text):
    stick = line("M0 10v18", "#7a5230", 4)
    return Part((-24, -22, 48, 54), stick + rect(-20, -18, 40, 34, fill, 5, **ink(2.5)) + lettering(text, 0, 8, 30, WHITE, 2))


def generate():
    yield from _runs()
    yield from _innings()
    yield from _result()

    flash = Part((-26, -26, 52, 52), circle(0, 0, 25, glow(WHITE)) + star(0, 0, 20, WHITE, points=4, waist=0.2))
    blink = _sign("cameraFlash", {0: HIDDEN, 3: {}, 9: dict(HIDDEN, turn=45)})
    yield from armature("cameraflash", {"cameraFlash": flash}, [blink], box=(50, 50))

    cards = {"SIX": _card(GREEN, "6"), "FOUR": _card(BLUE, "4")}
    wave = {0: HIDDEN, 5: dict(turn=14), 13: dict(turn=-14), 21: dict(turn=14), 29: dict(turn=-10), 34: HIDDEN}
    yield from armature("board", cards, [_sign(name, wave) for name in cards], box=(44, 50))

    warning = Part((-48, -18, 96, 36), rect(-45, -15, 90, 30, RED, 10, **ink()) + lettering("NO BALL", 0, 6, 20, WHITE))
    throb = _sign("no ball", {0: {}, 7: dict(size=1.25), 14: {}}, loop=True)
    yield from armature("no_ball_anim", {"no ball": warning}, [throb], box=(92, 32))
