"""Jointed figures: from a pose (where the hips, neck, hands and feet are) to the place of every part."""

import math
from dataclasses import dataclass

from kit.rig import Place


@dataclass(frozen=True)
class Build:
    """A figure's measures. Shoulders and hips are (across, along) the spine, from the neck and from the hips."""

    spine: float
    arm: float
    leg: float
    shoulders: tuple
    hips: tuple
    layers: tuple  # bone names, back to front


def towards(point, degrees, distance):
    return point[0] + distance * math.cos(math.radians(degrees)), point[1] + distance * math.sin(math.radians(degrees))


def _heading(start, end):
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def _joint(root, tip, length, bend):
    """The elbow or knee. `bend` is 1 or -1 for a limb bent in the picture's plane, 0 for one bent towards the eye."""
    half = math.dist(root, tip) / 2
    heading = _heading(root, tip)
    return towards(towards(root, heading, half), heading + 90, bend * math.sqrt(max(0, length**2 - half**2)))


def _segment(part, start, end, length):
    """A limb part is drawn hanging down; it is turned and foreshortened to reach."""
    return Place(part, *start, turn=_heading(start, end) + 90, tall=max(0.5, math.dist(start, end) / length))


def arrange(build, pose):
    """The places of a figure's bones. Side "a" is the picture's left, or the nearer one of a figure seen side-on."""
    hip, neck = pose["hip"], pose["neck"]
    spine = _heading(hip, neck)
    places = {
        "body": Place("body", *hip, turn=spine - 90, tall=math.dist(hip, neck) / build.spine),
        "head": Place("head", *neck, turn=pose["nod"], wide=math.copysign(1, pose["facing"])),
        "shadow": Place("shadow", hip[0], pose["floor"]),
    }
    for i, side in enumerate("ab"):
        shoulder, socket = (
            towards(towards(origin, spine - 90, across), spine, along)
            for origin, (across, along) in ((neck, build.shoulders[i]), (hip, build.hips[i]))
        )
        hand, foot = pose["hand_" + side], pose["foot_" + side]
        elbow = _joint(shoulder, hand, build.arm, pose["elbows"][i])
        knee = _joint(socket, foot, build.leg, pose["knees"][i])
        places["arm_" + side] = _segment("arm", shoulder, elbow, build.arm)
        places["forearm_" + side] = _segment("forearm", elbow, hand, build.arm)
        places["hand_" + side] = Place("hand", *hand, turn=_heading(elbow, hand) + 90)
        places["thigh_" + side] = _segment("thigh", socket, knee, build.leg)
        places["shin_" + side] = _segment("shin", knee, foot, build.leg)
        places["foot_" + side] = Place("foot", *foot, turn=pose["heels"][i])
    if "bat" in pose:
        places["bat"] = Place("bat", *pose["grip"], turn=pose["bat"] + 90, tall=pose["reach"])
    (x, y), zoom = pose.get("at", (0, 0)), pose.get("zoom", 1)
    return {bone: places[bone].within(x, y, zoom)._replace(z=z) for z, bone in enumerate(build.layers)}
