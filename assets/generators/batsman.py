"""The striker, seen from behind the stumps: his stance and twelve strokes."""

from kit.figure import Build, arrange, towards
from kit.rig import Movement, Part, armature, tween
from kit.sketch import KIT, KIT_INK, TRIM, WHITE, WOOD, circle, darker, ellipse, fade, ink, lighter, line, path, rect

EDGE = ink(2.4, KIT_INK)
FINE = ink(1.5, KIT_INK)
SKIN = "#c98a56"
PAD = "#c3cbdc"
SWEET_SPOT = 70  # from the grip

SHIRT = "M-22 6q22 8 43 -1q3 -22 5 -44q1 -24 -20 -29h-13q-20 5 -20 30q0 20 5 44z"
HELMET = "M-23 -16q-7 -36 23 -37q24 0 26 25l12 4q2 4 -3 5l-27 -2q-3 13 -13 13q-13 0 -18 -8z"
BLADE = "M-4 20q-7 3 -7 10v62q0 8 11 8t11 -8v-62q0 -7 -7 -10z"

PARTS = {
    "head": Part(
        (-30, -57, 72, 64),
        rect(-9, -14, 18, 18, darker(SKIN, 0.15), 7, **EDGE)
        + path("M-4 -30h26q4 10 1 18q-3 11 -14 10q-11 -2 -13 -12z", SKIN, **EDGE)
        + ellipse(17, -16.5, 1.7, 2.3, KIT_INK)
        + line("M6 -13l25 1.5q0 11 -8 13q-13 0 -19 -12M8 -6l21 1", KIT_INK, 4.2)
        + line("M6 -13l25 1.5q0 11 -8 13q-13 0 -19 -12M8 -6l21 1", "#ececec", 1.8)
        + path(HELMET, fade(darker(KIT, 0.15), darker(KIT, 0.45)), **EDGE)
        + line("M-16 -35q4 -11 16 -12", WHITE, 4, opacity=0.45)
        + path("M-24.5 -26q14 6 36 -1l-.5 6q-20 6 -34.5 2z", TRIM, **FINE)
        + circle(1, -14, 2, "#dddddd", **ink(1, KIT_INK)),
    ),
    "body": Part(
        (-31, -72, 62, 96),
        path("M-22 0h42q3 20 -20 21q-25 0 -22 -21z", darker(KIT, 0.16), **EDGE)
        + path(SHIRT, fade(lighter(KIT, 0.12), KIT))
        + path("M-22 6q-5 -24 -5 -44q0 -20 12 -27q-7 28 3 74z", "#000000", opacity=0.16)
        + path(SHIRT, "none", **EDGE)
        + path("M-24 -6q24 8 46.5 -1l-1.5 12q-21 9 -43 1z", TRIM, **EDGE)
        + path("M-12 -69q11 4 23 0l2 7q-13 6 -27 0z", TRIM, **FINE),
    ),
    "arm": Part(
        (-14, -14, 28, 60),
        rect(-7.5, 12, 15, 31, SKIN, 7.5, **EDGE)
        + path("M-10 26l-1 -26a11 11 0 0 1 22 0l-1 26z", lighter(KIT, 0.08), **EDGE)
        + rect(-10.2, 20, 20.4, 6.5, TRIM, 1.5, **FINE),
    ),
    "forearm": Part(
        (-10, -10, 20, 50),
        path("M-7 0a7 7 0 0 1 14 0l-1.5 34h-11z", SKIN, **EDGE) + rect(-7.5, 23, 15, 9, WHITE, 3, **FINE),
    ),
    "hand": Part(
        (-13, -13, 26, 26),
        rect(-9.5, -9, 19, 19, WHITE, 8, **EDGE) + line("M-4 1v6M0.5 1v7M5 1v5", PAD, 1.6),
    ),
    "thigh": Part((-17, -16, 34, 78), path("M-14 0a14 13 0 0 1 28 0l-3 48a11 11 0 0 1 -22 0z", darker(KIT, 0.16), **EDGE)),
    "shin": Part(
        (-17, -22, 34, 72),
        path("M-13 -4q0 -15 14 -15t13 15l-2 46q-11 7 -23 0z", fade(WHITE, "#e3e8f2"), **EDGE)
        + line("M-5 12v28M1 12v30M7 12v28M-8 -3q9 -4 18 0M-8 4q9 -4 18 0", PAD, 1.8)
        + line("M-12 17h3M-11.5 32h3", KIT_INK, 3.5),
    ),
    "foot": Part(
        (-16, -11, 46, 25),
        path("M-11 -7h17q3 5 12 6q9 2 8 11h-38z", WHITE, **EDGE) + line("M-10 7.5h34", "#d92b3a", 2.4),
    ),
    "bat": Part(
        (-14, -16, 28, 119),
        rect(-3.6, -13, 7.2, 38, "#d92b3a", 3.5, **EDGE)
        + path(BLADE, WOOD, **EDGE)
        + path("M2 30h7.5v62q0 5 -7.5 6z", "#a8702c", opacity=0.3)
        + path("M-7 36l7 5l7 -5v17l-7 5l-7 -5z", "#d92b3a"),
    ),
    "shadow": Part((-62, -19, 144, 38), ellipse(10, 0, 68, 17, "#000000", opacity=0.22)),
}

BUILD = Build(
    spine=64,
    arm=36,
    leg=48,
    shoulders=((2, -17), (10, -13)),
    hips=((-5, -4), (6, 2)),
    layers=tuple(
        "shadow foot_b thigh_b shin_b foot_a thigh_a shin_a forearm_b arm_b body head "
        "bat hand_b forearm_a arm_a hand_a".split()
    ),
)

STANCE = {
    "hip": (-46, -10),
    "neck": (-20, 48),
    "nod": 0,
    "facing": 1,
    "floor": -98,
    "foot_a": (-46, -102),
    "foot_b": (-16, -84),
    "elbows": (-0.8, 0.5),
    "knees": (0.8, 0.8),
    "heels": (0, 8),
    "grip": (10, -8),
    "bat": -82,  # the way the blade points, anticlockwise from the right
    "reach": 0.92,  # below 1 when the bat points into or out of the picture
    "behind": 0,  # above a half, the bat is on the far side of the body
}

# Footwork
FORWARD = dict(hip=(-30, -14), neck=(-2, 42), foot_b=(12, -70), heels=(-22, 14))
ACROSS = dict(hip=(-16, -20), neck=(18, 32), foot_a=(-50, -98), foot_b=(38, -78), heels=(-38, 6), nod=-10)
BACK = dict(hip=(-26, -10), neck=(-2, 49), foot_a=(-6, -106), foot_b=(-36, -84), heels=(0, -14))
OPEN = dict(hip=(-34, -8), neck=(-32, 56), foot_a=(-14, -104), foot_b=(-62, -82), knees=(0.6, -0.5), heels=(-10, 25))
TALL = dict(hip=(-28, -2), neck=(-30, 62), foot_a=(-42, -94), foot_b=(0, -76), heels=(-45, 14), nod=12)
KNEELING = dict(hip=(-32, -56), neck=(-12, 2), foot_a=(-74, -100), foot_b=(14, -80), knees=(1, 1), heels=(-70, 8))
TO_LEG = dict(facing=-1, behind=1, elbows=(0.4, 0.6))

# Backlifts. The bat comes down clockwise from the high ones; the low one is tucked behind the hip.
HIGH = dict(grip=(16, 30), bat=62, reach=0.95, elbows=(-1, -0.4))
CROSS = dict(grip=(14, 52), bat=100, reach=0.9, elbows=(-1, -0.7))
LOW = dict(grip=(12, 8), bat=10, reach=0.7)


def contact(x, y, bat, reach=1.0):
    """The grip that puts the middle of the blade on a ball at (x, y)."""
    return dict(grip=towards((x, y), bat, -SWEET_SPOT * reach), bat=bat, reach=reach)


def swing(x, y, bat, reach=1.0, **rest):
    return dict(grip=(x, y), bat=bat, reach=reach, **rest)


# name, contact frame, footwork, backlift, contact, follow-through, finish. The game plays them by position.
STROKES = (
    # cover drive
    ("batsman_right_shot_01", 13, ACROSS, HIGH, contact(78, -68, -72), swing(72, 22, 5, 0.8), swing(52, 76, 112)),
    # square cut
    ("batsman_right_shot_02", 7, BACK, CROSS, contact(100, -8, -18), swing(46, 20, 20, 0.6),
     swing(6, 58, 138, behind=1)),
    # straight drive
    ("batsman_right_shot_03", 12, FORWARD, HIGH, contact(44, -72, -86), swing(38, 30, -40, 0.5),
     swing(30, 84, 82, 0.85)),
    # on drive
    ("batsman_left_shot_01", 9, FORWARD, LOW, contact(20, -72, -96), swing(-8, 14, -150, 0.7, behind=1),
     swing(-44, 66, -238, **TO_LEG)),
    # pull
    ("batsman_left_shot_02", 12, OPEN, CROSS, contact(52, -8, -24, 0.9), swing(-40, 16, -160, 0.7, behind=1),
     swing(-84, 44, -218, **TO_LEG)),
    # hook
    ("batsman_left_shot_03", 16, {**OPEN, "neck": (-46, 54), "nod": 14}, LOW, contact(58, 58, 14, 0.9),
     swing(-26, 86, 105, 0.7, behind=1), swing(-90, 48, 205, **TO_LEG)),
    # leg glance
    ("lshot_03", 6, {"neck": (-14, 44), "foot_b": (-8, -78)}, LOW, contact(14, -68, -92),
     swing(-18, -2, -128, 0.9, behind=1), swing(-56, 6, -160, **TO_LEG)),
    # square drive
    ("Rshot_03", 4, {**ACROSS, "hip": (-18, -36), "neck": (14, 18), "foot_a": (-62, -100)}, HIGH,
     contact(92, -52, -42), swing(72, 4, -4), swing(66, 42, 52)),
    # late cut
    ("Rshot_04", 6, {**BACK, "neck": (12, 38), "hip": (-22, -16), "nod": -16}, CROSS, contact(104, -24, -24),
     swing(52, -10, -42), swing(44, -20, -62, 1.08)),
    # forward defence
    ("Sshot_02", 6, {**FORWARD, "hip": (-26, -24), "neck": (10, 27), "nod": -18, "elbows": (-0.8, 1)}, LOW,
     contact(36, -68, -100), swing(50, 2, -100), swing(52, 4, -98)),
    # sweep
    ("sweep", 14, KNEELING, swing(22, 2, 50), contact(62, -84, -30), swing(-18, -48, -140, 0.7, behind=1),
     swing(-66, -18, -196, **TO_LEG)),
    # lofted drive
    ("ls", 13, {**FORWARD, "foot_b": (2, -66)}, CROSS, contact(46, -48, -76), swing(30, 62, 30, 0.6, **TALL),
     swing(-14, 104, 168, behind=1, **TALL)),
)  # fmt: skip


def _places(pose):
    hands = {"hand_a": towards(pose["grip"], pose["bat"], 9), "hand_b": towards(pose["grip"], pose["bat"], -5)}
    places = arrange(BUILD, {**pose, **hands})
    if pose["behind"] > 0.5:
        for bone in ("bat", "hand_b", "forearm_a", "hand_a"):
            places[bone] = places[bone]._replace(z=places[bone].z - len(places) + 1)
        places["shadow"] = places["shadow"]._replace(z=-len(places))
    return places


def _movement(name, keys, loop=False):
    return Movement(name, [_places(pose) for pose in tween(STANCE, keys)], loop)


def _stroke(name, frame, footwork, backlift, hit, through, finish):
    # Strokes are played at up to three times their speed, hence the long hold.
    keys = {0: {}, frame // 2: backlift, frame: {**footwork, **hit}, frame + 6: {**footwork, **through}}
    keys[frame + 14] = keys[frame + 52] = {**footwork, **finish}
    keys[frame + 76] = {}
    return _movement(name, keys)


def generate():
    raised = dict(grip=(13, 0), bat=-62, hip=(-46, -7), neck=(-22, 52))
    idle = _movement("idle", {0: {}, 8: raised, 14: {}, 22: raised, 28: {}, 48: {}}, loop=True)
    movements = [idle] + [_stroke(*stroke) for stroke in STROKES]
    # The wide rule reads the box, so it is the width of his body alone.
    yield from armature("batsman_01", PARTS, movements, box=(60, 210), sheets=9)
