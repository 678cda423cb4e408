"""The ball, both sets of stumps, and the duck that walks off with a batsman who made none."""

import math

from kit.rig import Movement, Part, Place, armature, tween
from kit.sketch import GOLD, INK, RED, WHITE, WOOD, circle, document, ellipse, glow, ink, line, path, rect

# The near stumps' armature stands at the centre of the screen, far above them.
STUMP_BASE = -386
STUMP_HEIGHT = 136


def _ball():
    seam = line("M13 11q20 10 24 37M19 7q20 10 24 37", "#ffe9e0", 1.8, stroke_dasharray="2.5 3")
    return document(56, 56, circle(28, 28, 24, RED, **ink(4)), seam, ellipse(19, 24, 4, 6, WHITE, opacity=0.5))


def _far_stumps():
    posts = [rect(x - 2.4, 6, 4.8, 42, WOOD, 2, **ink(1.4)) for x in (7, 15, 23)]
    return document(30, 50, *posts, rect(4, 2, 22, 4, "#d92b3a", 2, **ink(1.2)))


def _near_stumps():
    post = rect(-6, -STUMP_HEIGHT, 12, STUMP_HEIGHT + 3, WOOD, 5, **ink()) + rect(-4.5, -104, 9, 24, "#1e78dc")
    parts = {
        "stump": Part((-9, -STUMP_HEIGHT - 3, 18, STUMP_HEIGHT + 9), post),
        "bail": Part((-14, -7, 28, 14), rect(-11, -4, 22, 8, RED, 4, **ink(2.5))),
        "shadow": Part((-46, -11, 92, 22), ellipse(0, 0, 44, 9, "#000000", opacity=0.2)),
    }
    keys = {0: {}, 5: dict(lean=1), 30: dict(lean=1.1), 72: dict(lean=1.1), 84: {}}
    frames = []
    for frame, pose in enumerate(tween(dict(lean=0), keys)):
        places = {"shadow": Place("shadow", 0, STUMP_BASE)}
        for x, lean in ((-22, 24), (0, -12), (22, -52)):
            places[f"stump{x}"] = Place("stump", x, STUMP_BASE, turn=lean * pose["lean"], z=1)
        flight = frame if frame < 72 else 0
        for x, drift in ((-11, -4), (11, 5.5)):
            y = STUMP_BASE + STUMP_HEIGHT + 2 + 15 * flight - 0.55 * flight**2
            shown = max(0, min(1, (38 - flight) / 6)) * (1 if frame < 72 else ((frame - 72) / 12) ** 4)
            places[f"bail{x}"] = Place("bail", x + drift * flight, y, turn=-7 * drift * flight, opacity=shown, z=2)
        frames.append(places)
    return armature("bold_01", parts, [Movement("bold", frames)], box=(70, 180))


def _duck():
    body = (
        path("M-58 20q-4 -40 36 -40q40 0 84 -22q14 86 -66 92q-50 0 -54 -30z", GOLD, **ink(4))
        + path("M-16 6q26 -6 50 -8q-6 30 -30 28q-18 -2 -20 -20z", "#f59f0b", **ink())
        + path("M-64 -46q-34 -2 -34 10q10 12 38 4z", "#ff7a2f", **ink(4))
        + circle(-40, -46, 31, "#ffe066", **ink(4))
        + path("M-72 -58q6 -30 36 -28q26 4 27 30zM-72 -58l-14 2", "#1e78dc", **ink(4))
        + line("M-58 -44q6 5 12 0", INK, 3)
        + path("M-50 -36q9 14 0 16q-9 -2 0 -16z", "#56c2ff")
    )
    leg = path("M-4 0h8v30h-30q2 -10 22 -10z", "#ff7a2f", **ink())
    parts = {"body": Part((-104, -92, 176, 148), body), "leg": Part((-30, -4, 38, 38), leg)}
    frames = []
    for frame in range(17):
        swing = math.sin(frame * math.pi / 8)
        legs = {f"leg{side}": Place("leg", 8 * side, -42, turn=32 * swing * side) for side in (-1, 1)}
        frames.append({**legs, "body": Place("body", 0, 4 * abs(swing), turn=5 * swing, z=1)})
    return armature("duckout_01", parts, [Movement("walk", frames, loop=True)], box=(170, 160))


def generate():
    yield "sprites/ball.png", _ball()
    yield "sprites/ballShadow.png", document(56, 28, ellipse(28, 14, 25, 11, "#000000", opacity=0.3))
    yield "sprites/sun.png", document(32, 32, circle(16, 16, 16, glow(WHITE)), circle(16, 16, 7, WHITE))
    yield "sprites/stump_back.png", _far_stumps()
    yield from _near_stumps()
    yield from _duck()
