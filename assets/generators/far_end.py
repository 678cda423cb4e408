"""The people around the bowler's end: bowler, fielder, umpire and non-striker."""

from dataclasses import replace

from kit import people
from kit.figure import arrange
from kit.people import BUILD, EDGE, STANDING, stride
from kit.rig import FPS, Movement, Part, armature, still, tween
from kit.sketch import KIT, KIT_INK, WHITE, WOOD, circle, darker, document, group, line, path, rect


def _movement(name, poses, loop=False):
    return Movement(name, [arrange(BUILD, pose) for pose in poses], loop)


# The bowler's origin is half his box above the crease; the game starts the ball at the top of the box.
BOWLER_BOX = (50, 140)
CREASE = (9, -66)
BOUND = dict(hip=(0, 62), neck=(3, 95), hand_a=(-14, 84), hand_b=(16, 124), foot_a=(-7, 20), foot_b=(5, 40))
COIL = dict(hip=(0, 50), neck=(-6, 83), hand_a=(-36, 52), hand_b=(12, 112), foot_a=(-8, 6), foot_b=(12, 22))
WIND = dict(hip=(0, 50), neck=(0, 84), hand_a=(-45, 92), hand_b=(30, 84), foot_a=(-10, 10), foot_b=(8, 2))
RELEASE = dict(hip=(0, 53), neck=(5, 90), hand_a=(-9, 130), hand_b=(24, 54), foot_a=(-12, 16), foot_b=(6, 2), nod=-12)
THROUGH = dict(hip=(2, 47), neck=(10, 72), hand_a=(20, 40), hand_b=(40, 80), foot_a=(-14, 28), foot_b=(6, 2), nod=-8)
WATCHING = dict(hip=(0, 46), neck=(0, 77), hand_a=(-20, 44), hand_b=(20, 44), foot_a=(-13, 4), foot_b=(13, 4))


def _delivery(name, release_seconds, mark, strides, vigour):
    """A run from the bowler's mark to the crease, growing as he nears, then the action and follow-through."""
    release = round(release_seconds * FPS)
    leap = release - 13
    keys = {}
    for frame in range(leap - 3):
        done = frame / leap
        keys[frame] = stride(strides * done**1.15, vigour * min(1, frame / 6))
    bound = BOUND if vigour >= 1 else {**BOUND, "hip": (0, 55), "neck": (3, 88), "hand_a": (-2, 100)}
    keys.update({leap + 1: bound, release - 7: COIL, release - 3: WIND, release: RELEASE, release + 5: THROUGH})
    keys.update({release + 11: stride(0.25), release + 17: stride(0.75, 0.7), release + 26: WATCHING})
    run = {
        0: dict(at=mark, zoom=0.57),
        leap: dict(at=(CREASE[0] + 2, -50), zoom=0.88),
        release: dict(at=CREASE, zoom=1),
        release + 26: dict(at=(26, -82), zoom=1.05),
    }
    return _movement(name, [{**pose, **place} for pose, place in zip(tween(STANDING, keys), tween(run[0], run))])


def _bowler():
    skin = "#b9774a"
    parts = {**people.parts(skin), "back_of_head": people.head(skin, people.CAP, from_behind=True)}
    walk = _movement("bowler02 backwalk", [{**stride(i / 20, 0.35), "at": CREASE} for i in range(21)], loop=True)
    for places in walk.frames:
        places["head"] = places["head"]._replace(part="back_of_head")
    movements = [
        _delivery("bowler", 1.74, (6, -7), strides=3.5, vigour=1),
        _delivery("bowler01", 1.66, (6, -7), strides=3, vigour=0.8),
        _delivery("bowler02", 1.64, (34, -7), strides=2.25, vigour=0.5),
        walk,
    ]
    return armature("bowler_01", parts, movements, box=BOWLER_BOX)


# The game sends a catch to the top of the fielder's box above him, or 1.9 widths aside and a fifth of it down.
FIELDER_BOX = (54, 100)
TURF = -44
READY = {**STANDING, **WATCHING, "at": (0, TURF), "knees": (-0.8, 0.8), "hand_a": (-14, 42), "hand_b": (14, 42)}
CROUCH = dict(hip=(0, 36), neck=(0, 66), hand_a=(-18, 34), hand_b=(18, 34))


def _cupped(x, y, **pose):
    return dict(pose, hand_a=(x - 4, y), hand_b=(x + 4, y))


def _catch(name, keys, caught):
    """A catch that shows the ball in his hands from the frame `caught` until he is ready again."""
    movement = _movement(name, tween(READY, keys))
    for places in movement.frames[caught:-8]:
        places["ball"] = places["hand_b"]._replace(part="ball", z=len(places))
    return movement


def _fielder():
    width, height = FIELDER_BOX
    high, (wide, low) = height - TURF, (1.9 * width, -0.2 * height - TURF)
    leap = _cupped(0, high - 2, hip=(0, 76), neck=(0, 111), foot_a=(-8, 32), foot_b=(10, 40))
    held = _cupped(0, 66, hip=(0, 42), neck=(0, 74), elbows=(-1, 1))
    cheer = dict(hip=(0, 50), neck=(0, 84), hand_a=(-28, 110), hand_b=(26, 112))
    lean = dict(hip=(12, 38), neck=(28, 66), hand_a=(36, 46), hand_b=(50, 56), nod=-15)
    flying = _cupped(wide - 14, low + 14, hip=(30, 32), neck=(62, 42), foot_a=(-14, 14), foot_b=(-10, 26), nod=-50)
    landed = _cupped(wide, low, hip=(42, 12), neck=(75, 20), foot_a=(-4, 8), foot_b=(0, 18), nod=-45, heels=(-80, -80))
    kneeling = dict(hip=(30, 28), neck=(36, 61), foot_a=(6, 4), foot_b=(44, 4), hand_a=(16, 34), hand_b=(54, 90))
    movements = [
        _movement("idle", tween(READY, {0: {}, 24: dict(hip=(1, 43), neck=(2, 73)), 48: {}}), loop=True),
        _catch("standing_catch", {0: {}, 12: _cupped(0, 100), 18: held, 30: cheer, 44: cheer, 54: {}}, 13),
        _catch("diving catch", {0: {}, 8: lean, 16: flying, 22: landed, 38: landed, 48: kneeling, 58: kneeling, 72: {}}, 23),
        _catch("jump catch", {0: {}, 7: CROUCH, 15: leap, 18: leap, 26: held, 36: cheer, 50: cheer, 60: {}}, 17),
    ]
    ball = Part((-7, -10, 14, 18), circle(0, 2, 4, "#e0313f", **EDGE))
    return armature("fielder_01", {**people.parts("#e0ac7e"), "ball": ball}, movements, box=FIELDER_BOX)


def _umpire():
    hat = path("M-10 -16q0 -12 10 -12t10 12z", WHITE, **EDGE) + path("M-19 -14q19 -9 38 0q-19 4 -38 0z", WHITE, **EDGE)
    parts = people.parts("#eab893", shirt="#f4f6fa", trousers="#1d2c4d", trim="#d92b3a", hat=hat)
    rest = {**STANDING, "at": (0, -2), "zoom": 0.94, "hand_a": (-15, 47), "hand_b": (15, 47)}

    def signal(name, *poses):
        keys = {8 * (i + 1): pose for i, pose in enumerate(poses)}
        return _movement(name, tween(rest, {0: {}, **keys, max(keys) + 10: {}}))

    out = dict(hand_a=(-17, 116))
    aloft = dict(hand_a=(-18, 116), hand_b=(18, 116))
    aside = dict(hand_a=(-48, 81))
    spread = dict(aside, hand_b=(48, 81))
    waved = dict(hand_a=(14, 70), elbows=(-1, 0.6))
    crossed = dict(hand_a=(10, 54), hand_b=(-10, 54), nod=8)
    apart = dict(hand_a=(-38, 56), hand_b=(38, 56), nod=-8)
    movements = [
        signal("out", dict(hand_a=(-26, 84)), *[out] * 5),
        signal("six", spread, aloft, {**aloft, "hand_a": (-24, 114), "hand_b": (24, 114)}, aloft, aloft, aloft),
        signal("four", *[aside, waved] * 3),
        signal("no ball", *[aside] * 5),
        signal("wide", *[spread] * 5),
        signal("not out", *[crossed, apart] * 3),
    ]
    return armature("umpire_01", parts, movements, box=(48, 108))


def _non_striker():
    helmet = path("M-12.5 -9q-2 -18 12.5 -18t12.5 18l-3 -5h-19z", darker(KIT, 0.3), **EDGE)
    grille = line("M-11 -7q11 3 22 0M-9 -3q9 4 18 0", KIT_INK, 1.1)
    parts = people.parts("#c98a56", hat=helmet + grille)
    parts["shin"] = Part((-8, -8, 16, 33), rect(-6, -6, 12, 29, WHITE, 5, **EDGE) + line("M-2 3v15M2 3v15", "#c3cbdc", 1))
    parts["hand"] = Part((-7, -7, 14, 14), circle(0, 0, 5, WHITE, **EDGE))
    parts["bat"] = Part((-6, -6, 12, 56), line("M0 -4v16", "#d92b3a", 3) + rect(-4.5, 11, 9, 35, WOOD, 3, **EDGE))
    build = replace(BUILD, layers=BUILD.layers[:-1] + ("bat", "hand_b"))
    pose = dict(STANDING, hand_a=(-13, 54), elbows=(-1, 0.6), hand_b=(20, 48), grip=(20, 48), bat=-82, reach=1)
    return document(76, 124, group(still(parts, arrange(build, pose)), at=(38, 116)))


def generate():
    yield from _bowler()
    yield from _fielder()
    yield from _umpire()
    yield "sprites/non_striker.png", _non_striker()
