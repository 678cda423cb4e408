"""The bowler's controls, the interlude between the innings, and the small pictures of a ball: the marker, the
power bar, the launch button and its knobs, the touch ripple, the timing warnings, the milestone badges and the
particles. Layout places are in design units with y upwards; pictures are drawn with y downwards."""

from kit.sketch import BLUE, GOLD, GREEN, INK, NAVY, RED, WHITE, circle, document, ellipse, fade, glow, ink
from kit.sketch import lettering, line, path, polygon, rect, star

SPRITES = "sprites"
CONTROLS = "Layers/GamePlay/controls"
THEME_BUTTONS = ["button-blue", "button-navy", "button-purple", "button-green"]
BAR = (30, 250)
FRAME = (58, 282)
# The power bar stands at the left, half way up: the top of it is a pace bowler's no-ball, the bottom a
# spinner's.
BAR_AT = (52, 470)


def _pictures():
    yield f"{SPRITES}/streak.png", document(16, 64, rect(2, 0, 12, 64, glow(WHITE)))
    yield f"{SPRITES}/ballmarker.png", document(
        72, 40, ellipse(36, 20, 32, 15, "none", **ink(5, WHITE)), ellipse(36, 20, 8, 4, WHITE))
    yield f"{SPRITES}/ripple.png", document(120, 120, circle(60, 60, 52, "none", **ink(8, WHITE)))
    for name, text, fill in (("too_early", "TOO EARLY!", BLUE), ("too_late", "TOO LATE!", RED)):
        plate = rect(6, 6, 328, 92, fill, 24, **ink(5)) + rect(16, 12, 308, 34, WHITE, 16, opacity=0.22)
        yield f"{SPRITES}/{name}.png", document(340, 104, plate, lettering(text, 170, 70, 50, WHITE, 5))
    yield f"{SPRITES}/menu.png", document(96, 96, circle(48, 48, 44, "#0b1a33", opacity=0.8, **ink(4)))
    yield f"{SPRITES}/loading.png", document(96, 96, circle(48, 48, 38, "none", **ink(10, "#7be04f")))
    yield f"{SPRITES}/marker_higlight.png", document(96, 96, circle(48, 48, 38, "none", **ink(10, "#ffe066")))
    target = circle(40, 40, 30, RED, **ink(5)) + circle(40, 40, 18, WHITE, **ink(3)) + circle(40, 40, 7, RED)
    cross = line("M40 2v14M40 64v14M2 40h14M64 40h14", INK, 5)
    yield f"{SPRITES}/marker.png", document(80, 80, target, cross)
    yield f"{SPRITES}/wait.png", document(
        96, 96, circle(48, 48, 42, NAVY, **ink(5)), line("M48 22v28l16 12", WHITE, 8))
    for name, text, fill, size in (("fifty", "50", GREEN, 120), ("hundred", "100", GOLD, 100),
                                   ("hattrick", "HAT-TRICK", RED, 50)):
        badge = star(150, 150, 140, fill, points=16, waist=0.84, **ink(6)) + circle(150, 150, 100, WHITE, opacity=0.18)
        yield f"{SPRITES}/{name}.png", document(300, 300, badge, lettering(text, 150, 150 + size * 0.35, size, WHITE, 7))
    yield "particles/stars.png", document(32, 32, star(16, 16, 15, "#ffe066", points=5))
    yield "particles/01.png", document(32, 32, circle(16, 16, 15, glow(WHITE)))

    frame = rect(3, 3, FRAME[0] - 6, FRAME[1] - 6, "#132b52", 22, **ink(4))
    yield f"{CONTROLS}/power_frame.png", document(*FRAME, frame)
    # Green at the bottom through gold to red at the top.
    fill = rect(0, 0, BAR[0], BAR[1], fade("#ff5a4a", "#ffd23a", "#62d548"), 12)
    yield f"{CONTROLS}/power_fill.png", document(*BAR, fill)
    yield f"{CONTROLS}/no_ball_zone.png", document(BAR[0] + 12, 30, rect(2, 2, BAR[0] + 8, 26, "none", 8, **ink(3, WHITE)))


def _controls():
    x, y = BAR_AT
    bowling = {"name": "left_center", "at": [0, 0], "children": [
        {"name": "powerBarBoundry", "image": f"{CONTROLS}/power_frame.png", "at": [x, y], "touch": True},
        {"name": "powerBarFiller", "type": "bar", "image": f"{CONTROLS}/power_fill.png", "direction": "up",
         "percent": 0, "at": [x, y]},
        {"image": f"{CONTROLS}/no_ball_zone.png", "at": [x, y + BAR[1] / 2 - 12], "opacity": 170},
        {"image": f"{CONTROLS}/no_ball_zone.png", "at": [x, y - BAR[1] / 2 + 12], "opacity": 170},
        {"name": "noBall_panel_fast", "at": [x + 96, y + BAR[1] / 2 - 12]},
        {"name": "noBall_panel_spin", "at": [x + 96, y - BAR[1] / 2 + 12]},
        {"name": "serveBtnSfx", "image": "ui/glow.png", "size": [190, 190], "at": [556, 170], "additive": True},
        {"name": "serveBtn", "style": "button-green", "size": [128, 128], "at": [556, 170],
         "icon": "ui/icon/ball.png", "iconSize": 72},
        {"name": "wait", "image": f"{SPRITES}/wait.png", "at": [556, 170], "visible": False},
        {"name": "switch_btn", "style": "button-navy", "size": [96, 96], "at": [556, 310],
         "icon": "ui/icon/refresh.png", "iconSize": 56},
        {"name": "marker", "image": f"{SPRITES}/marker.png", "at": [384, 288], "touch": True, "z": 5},
    ]}
    pauses = [{"name": f"pauseBtn_{i}", "style": THEME_BUTTONS[i], "size": [88, 88], "at": [-60, 54],
               "icon": "ui/icon/pause.png", "iconSize": 52} for i in range(len(THEME_BUTTONS))]
    corner = {"name": "bottom_right", "at": [640, 0], "children": pauses}
    return {"name": "root", "children": [bowling, corner]}


def _innings_change():
    return {"name": "root", "children": [
        # The ribbon is the panel's heading: it sits across the panel's top edge, as on every dialog.
        {"name": "Image_5", "style": "plate", "size": [520, 200], "at": [320, 470]},
        {"name": "your_score", "style": "ribbon", "title": "YOUR SCORE", "at": [320, 566]},
        {"name": "your_target", "style": "ribbon", "title": "TARGET", "at": [320, 566]},
        {"name": "text1", "style": "title", "text": "", "at": [320, 486]},
        {"name": "text2", "style": "heading", "text": "", "at": [320, 416]},
    ]}


def generate():
    yield from _pictures()
    yield "Layers/GamePlay/controlLayer.json", _controls()
    yield "GamePlay/inning_change.json", _innings_change()
