"""Armatures from code: parts packed into sheets, and movements given as the place of every bone in every frame."""

from typing import NamedTuple

from kit.sketch import document, group

FPS = 30
GUTTER = 2


class Part(NamedTuple):
    """A drawing around its pivot, and its bounds (left, top, width, height)."""

    bounds: tuple
    shapes: str


class Place(NamedTuple):
    """Where a part is shown: y upwards, turned anticlockwise."""

    part: str
    x: float = 0
    y: float = 0
    turn: float = 0
    wide: float = 1
    tall: float = 1
    opacity: float = 1
    z: int = 0

    def within(self, x, y, zoom):
        return self._replace(x=x + self.x * zoom, y=y + self.y * zoom, wide=self.wide * zoom, tall=self.tall * zoom)


class Movement(NamedTuple):
    name: str
    frames: list  # of {bone: Place}; a bone that is left out is hidden
    loop: bool = False


def _curve(times, values, i, t):
    """A value between the keys i and i + 1 that passes smoothly through the keys and never overshoots them."""
    if isinstance(values[i], tuple):
        return tuple(_curve(times, axis, i, t) for axis in zip(*values))

    def slope(k):
        if k in (0, len(times) - 1):
            return 0
        before, after = ((values[j + 1] - values[j]) / (times[j + 1] - times[j]) for j in (k - 1, k))
        return 2 * before * after / (before + after) if before * after > 0 else 0

    span = times[i + 1] - times[i]
    u = (t - times[i]) / span
    eased = values[i] + (values[i + 1] - values[i]) * u * u * (3 - 2 * u)
    return eased + span * u * (1 - u) * (slope(i) * (1 - u) - slope(i + 1) * u)


def tween(rest, keys):
    """A pose for every frame. `keys` maps frames, from 0, to the ways in which the pose differs from `rest`."""
    times = sorted(keys)
    tracks = {name: [keys[t].get(name, value) for t in times] for name, value in rest.items()}
    poses = []
    for i in range(len(times) - 1):
        for t in range(times[i], times[i + 1]):
            poses.append({name: _curve(times, values, i, t) for name, values in tracks.items()})
    return poses + [{name: values[-1] for name, values in tracks.items()}]


def still(parts, places):
    """One frame as a drawing."""
    return "".join(
        group(parts[p.part].shapes, at=(p.x, -p.y), turn=-p.turn, scale=(p.wide, p.tall), opacity=p.opacity)
        for p in sorted(places.values(), key=lambda place: place.z)
    )


def _track(movement, bone):
    states, rotation = [], 0
    for places in movement.frames:
        if (place := places.get(bone)) is None:
            states.append({"image": ""})
            continue
        rotation += (-place.turn - rotation + 180) % 360 - 180  # the short way round
        numbers = {"x": place.x, "y": place.y, "rotation": rotation, "scaleX": place.wide, "scaleY": place.tall}
        numbers = {name: round(value, 2) for name, value in numbers.items()}
        states.append({"image": place.part, "z": place.z, "opacity": round(255 * place.opacity), **numbers})
    keys = []
    for frame, state in enumerate(states):
        before = states[frame - 1] if frame else {}
        if state == before and states[frame + 1 : frame + 2] in ([], [state]):
            continue
        changes = {name: value for name, value in state.items() if before.get(name) != value}
        keys.append({"f": frame, "ease": "linear" if before.get("image") else "step", **changes})
    return keys


def armature(name, parts, movements, box, sheets=1, folder=None):
    """The files of an armature whose box, (width, height), is centred on its origin."""
    stem = f"animation/{folder or name}/{name}"
    images = {}
    for sheet in range(sheets):
        file, x, height, drawn = f"{stem}{sheet}.png", GUTTER, 0, []
        for part in list(parts)[sheet::sheets]:
            (left, top, w, h), shapes = parts[part]
            images[part] = {"file": file, "rect": [x, GUTTER, w, h], "pivot": [-left, -top]}
            drawn.append(group(shapes, at=(x - left, GUTTER - top)))
            x, height = x + w + GUTTER, max(height, h + 2 * GUTTER)
        yield file, document(x, height, *drawn)
    bones = list(dict.fromkeys(bone for movement in movements for places in movement.frames for bone in places))
    yield f"{stem}.ExportJson", {
        "box": [-box[0] / 2, -box[1] / 2, *box],
        "fps": FPS,
        "images": images,
        "bones": [{"name": bone} for bone in bones],
        "movements": [
            {"name": m.name, "frames": len(m.frames) - 1, "loop": m.loop, "tracks": {b: _track(m, b) for b in bones}}
            for m in movements
        ],
    }
