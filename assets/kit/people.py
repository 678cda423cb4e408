"""The small figures of the far end, seen from the front: their parts, build and plain poses."""

import math

from kit.figure import Build
from kit.rig import Part
from kit.sketch import KIT, KIT_INK, TRIM, WHITE, circle, darker, ellipse, ink, line, mirrored, path, rect

EDGE = ink(1.7, KIT_INK)

BUILD = Build(
    spine=34,
    arm=18,
    leg=24,
    shoulders=((-12, -5), (12, -5)),
    hips=((-6, 0), (6, 0)),
    layers=tuple(
        "shadow foot_a foot_b thigh_a thigh_b shin_a shin_b body head "
        "forearm_a arm_a hand_a forearm_b arm_b hand_b".split()
    ),
)

# Poses stand on the origin.
STANDING = {
    "hip": (0, 51),
    "neck": (0, 85),
    "nod": 0,
    "facing": 1,
    "floor": 1,
    "hand_a": (-18, 46),
    "hand_b": (18, 46),
    "foot_a": (-9, 4),
    "foot_b": (9, 4),
    "elbows": (-0.6, 0.6),
    "knees": (-0.4, 0.4),
    "heels": (0, 0),
    "at": (0, 0),
    "zoom": 1,
}

CAP = (
    path("M-11.5 -14a11.5 12 0 0 1 23 0z", KIT, **EDGE)
    + path("M-13 -13.5q13 -5.5 26 0q-13 2 -26 0z", TRIM, **ink(1.4, KIT_INK))
)


def stride(phase, vigour=1.0):
    """A pose of running towards the eye or away from it; `phase` counts whole strides."""
    swing = math.sin(2 * math.pi * phase)
    bob = 3 * vigour * abs(swing) - 2 * vigour
    pose = dict(STANDING, hip=(swing, 50 + bob), neck=(-1.5 * swing * vigour, 83 + bob), knees=(-0.15, 0.15))
    for side, sign in (("a", -1), ("b", 1)):
        lift = sign * swing
        pose["foot_" + side] = (6 * sign, 4 + 22 * vigour * max(0, lift))
        pose["hand_" + side] = (sign * (17 + 5 * lift * vigour), 47 + vigour * (12 - 11 * lift))
    return pose


def head(skin, hat, from_behind=False):
    face = mirrored(circle(4, -9.5, 1.3, KIT_INK)) + line("M-3 -4.5q3 2.2 6 0", KIT_INK, 1.1)
    hair = path("M-10.5 -14h21q0 10 -10.5 10t-10.5 -10z", "#33261c")
    shapes = mirrored(circle(10.5, -10, 2.4, skin, **EDGE)) + ellipse(0, -11, 10.5, 11.5, skin, **EDGE)
    return Part((-21, -31, 42, 34), shapes + (hair if from_behind else face) + hat)


def parts(skin, shirt=KIT, trousers=darker(KIT, 0.16), trim=TRIM, hat=CAP):
    body = "M-10.5 3q10.5 3 21 0l3 -29q0 -8 -9 -9h-9q-9 1 -9 9z"
    return {
        "shadow": Part((-24, -7, 48, 14), ellipse(0, 0, 22, 5.5, "#000000", opacity=0.25)),
        "head": head(skin, hat),
        "body": Part(
            (-16, -38, 32, 45),
            path(body, shirt)
            + path("M6 4l4.5 -1l3 -29l-5 -4z", "#000000", opacity=0.14)
            + path(body, "none", **EDGE)
            + path("M-12.3 -18l12.3 5l12.3 -5l-.6 6l-11.7 5l-11.7 -5z", trim, **ink(1.1, KIT_INK)),
        ),
        "arm": Part(
            (-7, -7, 14, 31),
            rect(-3.3, 4, 6.6, 17.5, skin, 3.3, **EDGE) + path("M-4.8 11v-11a4.8 4.8 0 0 1 9.6 0v11z", shirt, **EDGE),
        ),
        "forearm": Part((-6, -5, 12, 27), rect(-3.1, -3, 6.2, 22, skin, 3.1, **EDGE)),
        "hand": Part((-6, -6, 12, 12), circle(0, 0, 4, skin, **EDGE)),
        "thigh": Part((-8, -7, 16, 38), rect(-5.6, -5, 11.2, 33, trousers, 5.6, **EDGE)),
        "shin": Part((-8, -4, 16, 29), path("M-5.4 -1l1 23h8.8l1 -23", trousers, **EDGE)),
        "foot": Part((-9, -7, 18, 14), path("M-6.5 4q-1 -8 6.5 -8t6.5 8z", WHITE, **EDGE)),
    }
