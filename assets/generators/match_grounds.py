"""The twenty grounds of a match: outfield, pitch and stadium, each a layout with its pictures.

The scene mirrors a ground for a left-handed batsman, so nothing here may carry lettering. Places are in
design units with y upwards; the pictures themselves are drawn with y downwards.
"""

import random

from kit.sketch import INK, WHITE, circle, darker, document, ellipse, fade, glow, hsl, ink, lighter, line, mix
from kit.sketch import path, polygon, rect

GROUNDS = 20
WIDTH = 640

# The rules aim shots at the stadium's position and height, and the bowler's area at the pitch's position.
PITCH_AT = (320, 272)
STADIUM_AT = (320, 960)
STADIUM_HEIGHT = 230

# The pitch, in perspective: its width at a height of the screen.
PITCH_BOTTOM, PITCH_TOP = 20, 600
NEAR_WIDTH, SLOPE = 479, 0.646
NEAR_CREASES = (96, 160)  # bowling, popping
FAR_CREASES = (526, 508)

# The stands' picture reaches from the grass to the top of the screen.
STAND_BOTTOM = 630
STAND_HEIGHT = 960 - STAND_BOTTOM
GRASS_TOP = 660


def pitch_width(y):
    return NEAR_WIDTH - SLOPE * (y - PITCH_BOTTOM)


def _svg_y(y, top):
    """From a height of the screen to a row of a picture whose top edge stands at `top`."""
    return top - y


# ---- What makes each ground its own

SKIES = [
    ("#7cc8ff", "#d8f1ff", False),  # day
    ("#5aa9f0", "#bfe6ff", False),
    ("#ff9d5c", "#ffd9a0", True),  # dusk
    ("#0d1f45", "#2c4f8c", True),  # night
]
GRASSES = [(108, 58, 38), (96, 62, 40), (124, 50, 34), (88, 55, 42), (134, 45, 36)]
PATTERNS = ["rows", "checks", "rings", "diagonal", "wide rows"]
PITCHES = ["#e8d29c", "#dcc089", "#d9c7a0", "#e2c48e", "#cdb98a"]
SEATS = [
    ("#1e78dc", "#f2f6fb", "#e8453c"),
    ("#27a338", "#ffd23f", "#f2f6fb"),
    ("#7440cc", "#f59f0b", "#f2f6fb"),
    ("#d92b3a", "#f2f6fb", "#10233f"),
    ("#0fa3a3", "#ffe066", "#1d3f73"),
    ("#f59f0b", "#1d3f73", "#f2f6fb"),
    ("#2f8fe8", "#ffd23f", "#27a338"),
]
ROOFS = ["canopy", "arches", "flat", "tiers"]
BOARDS = [
    ("#1e78dc", "#f59f0b", "#d92b3a"),
    ("#27a338", "#1d3f73", "#ffd23f"),
    ("#7440cc", "#0fa3a3", "#e8453c"),
    ("#10233f", "#d92b3a", "#2f8fe8"),
]
SKIN = ["#f1c7a5", "#d9a066", "#b9774a", "#8d5a3b", "#e8b48a", "#6f4630"]


def ground_style(number):
    return {
        "sky": SKIES[number % 4],
        "grass": GRASSES[number % 5],
        "pattern": PATTERNS[(number + number // 5) % 5],
        "pitch": PITCHES[(number * 3) % 5],
        "seats": SEATS[number % 7],
        "roof": ROOFS[(number // 2) % 4],
        "boards": BOARDS[number % 4],
        "windows": 6 + number % 7,
        "seed": 1000 + number,
    }


# ---- The outfield


def _stripes(style, light, dark):
    pattern = style["pattern"]
    height = GRASS_TOP
    shapes = [rect(0, 0, WIDTH, height, dark)]
    if pattern in ("rows", "wide rows"):
        band = 48 if pattern == "rows" else 90
        for i, top in enumerate(range(0, height, band)):
            if i % 2 == 0:
                shapes.append(rect(0, top, WIDTH, band, light))
    elif pattern == "checks":
        for row, top in enumerate(range(0, height, 60)):
            for column, left in enumerate(range(0, WIDTH, 80)):
                if (row + column) % 2 == 0:
                    shapes.append(rect(left, top, 80, 60, light))
    elif pattern == "rings":
        centre = _svg_y(300, height)
        for i, radius in enumerate(range(760, 0, -70)):
            shapes.append(ellipse(WIDTH / 2, centre, radius, radius * 0.62, light if i % 2 == 0 else dark))
    else:
        for i in range(-12, 14):
            if i % 2 == 0:
                x = i * 70
                shapes.append(polygon([(x, height), (x + 70, height), (x + 70 + 400, 0), (x + 400, 0)], light))
    return "".join(shapes)


def _outfield(style):
    hue, saturation, lightness = style["grass"]
    if style["sky"][0].startswith("#0d"):
        # Under floodlights the grass is deeper and bluer.
        hue, lightness = hue + 10, lightness - 6
    light, dark = hsl(hue, saturation, lightness + 8), hsl(hue, saturation, lightness)
    height = GRASS_TOP
    shapes = [_stripes(style, light, dark)]
    # The inner ring, dashed, and the rope before the boards.
    ring = _svg_y(340, height)
    shapes.append(ellipse(WIDTH / 2, ring, 300, 200, "none", stroke=WHITE, stroke_width=3, opacity=0.55,
                          stroke_dasharray="14 12"))
    rope = _svg_y(614, height)
    shapes.append(path(f"M-10 {rope + 8}Q320 {rope - 14} 650 {rope + 8}", "none", **ink(7, WHITE)))
    shapes.append(path(f"M-10 {rope + 8}Q320 {rope - 14} 650 {rope + 8}", "none", stroke=INK, stroke_width=2,
                       opacity=0.35))
    # A soft shade towards the batsman, so that the ground seems to come forward.
    shapes.append(rect(0, height - 140, WIDTH, 140, "#000000", opacity=0.08))
    return document(WIDTH, height, *shapes)


# ---- The pitch


def _pitch(style):
    height = PITCH_TOP - PITCH_BOTTOM
    width = NEAR_WIDTH + 1
    mid = width / 2

    def row(y):
        return _svg_y(y, PITCH_TOP)

    def edge(y, side, spread=1.0):
        return mid + side * spread * pitch_width(y) / 2

    colour = style["pitch"]
    outline = [(edge(PITCH_TOP, -1), 0), (edge(PITCH_TOP, 1), 0), (edge(PITCH_BOTTOM, 1), height),
               (edge(PITCH_BOTTOM, -1), height)]
    shapes = [polygon(outline, fade(lighter(colour, 0.1), colour), **ink(3))]
    # Worn patches where the bowlers land and the batsman stands.
    for y, size in ((FAR_CREASES[1] - 60, 0.18), (NEAR_CREASES[1] + 10, 0.3)):
        shapes.append(ellipse(mid, row(y), pitch_width(y) * size, 14 + size * 40, darker(colour, 0.1), opacity=0.6))
    for creases, reach in ((NEAR_CREASES, 1.22), (FAR_CREASES, 1.1)):
        bowling, popping = creases
        for y, spread in ((bowling, 0.74), (popping, reach)):
            width_here = 4 if creases is NEAR_CREASES else 2.5
            shapes.append(line(f"M{edge(y, -1, spread):.1f} {row(y):.1f}H{edge(y, 1, spread):.1f}", WHITE,
                               width_here))
        for side in (-1, 1):
            top, bottom = max(bowling, popping) + 14, min(bowling, popping) - 16
            shapes.append(line(f"M{edge(top, side, 0.74):.1f} {row(top):.1f}L{edge(bottom, side, 0.74):.1f} "
                               f"{row(bottom):.1f}", WHITE, 3 if creases is NEAR_CREASES else 2))
    return document(width, height, *shapes)


# ---- The stadium


def _sky(style):
    top, bottom, lights = style["sky"]
    shapes = [rect(0, 0, WIDTH, STAND_HEIGHT, fade(top, bottom))]
    if top.startswith("#0d"):
        rng = random.Random(style["seed"])
        for _ in range(40):
            shapes.append(circle(rng.uniform(0, WIDTH), rng.uniform(0, 90), rng.uniform(0.8, 1.8), WHITE,
                                 opacity=0.7))
    return "".join(shapes), lights


def _floodlight(x, lit):
    mast = rect(x - 5, 40, 10, 70, "#8d9aae", **ink(2.5))
    head = rect(x - 30, 14, 60, 30, "#f2f6fb", 6, **ink(3))
    bulbs = "".join(circle(x - 18 + 12 * i, 29, 4, "#ffe066" if lit else "#c3ccd9", **ink(1.5)) for i in range(4))
    halo = circle(x, 29, 70, glow("#fff6c8")) if lit else ""
    return halo + mast + head + bulbs


def _crowd(rng, style, top, bottom, left, right, size):
    seat, shirt_a, shirt_b = style["seats"]
    shapes = [rect(left, top, right - left, bottom - top, darker(seat, 0.35))]
    rows = int((bottom - top) // (size * 1.15))
    for r in range(rows):
        y = top + (r + 0.75) * (bottom - top) / rows
        shapes.append(rect(left, y, right - left, size * 0.5, darker(seat, 0.15)))
        step = size * 1.05
        x = left + (r % 2) * step / 2 + 2
        while x < right - 2:
            if rng.random() < 0.88:
                body = rng.choice((shirt_a, shirt_b, seat, lighter(seat, 0.35), "#ffffff", "#ffd23f"))
                shapes.append(rect(x - size * 0.42, y - size * 0.1, size * 0.84, size * 0.7, body, size * 0.2))
                shapes.append(circle(x, y - size * 0.32, size * 0.3, rng.choice(SKIN)))
                if rng.random() < 0.08:
                    shapes.append(line(f"M{x + size * 0.3:.1f} {y:.1f}l{size * 0.25:.1f} {-size * 0.9:.1f}",
                                       rng.choice((shirt_a, shirt_b, WHITE)), size * 0.22))
            x += step
    shapes.append(rect(left, top, right - left, bottom - top, "none", **ink(3)))
    return "".join(shapes)


def _boards(style, top, height):
    colours = style["boards"]
    shapes = []
    width = WIDTH / 5
    for i in range(5):
        fill = colours[i % len(colours)]
        shapes.append(rect(i * width, top, width, height, fill, **ink(2.5)))
        for dot in range(5):
            shapes.append(circle(i * width + width * (0.25 + 0.125 * dot), top + height / 2, 3.2, WHITE))
    return "".join(shapes)


def _roof(style, top):
    roof = style["roof"]
    seat = style["seats"][0]
    steel = "#f2f6fb"
    if roof == "canopy":
        return path(f"M-10 {top + 12}Q320 {top - 26} 650 {top + 12}V{top + 26}Q320 {top - 8} -10 {top + 26}Z", steel,
                    **ink(3))
    if roof == "arches":
        shapes = [rect(-10, top + 6, WIDTH + 20, 16, steel, **ink(3))]
        for i in range(6):
            x = i * 128 - 20
            shapes.append(path(f"M{x} {top + 8}q64 -34 128 0", "none", **ink(5, darker(seat, 0.2))))
        return "".join(shapes)
    if roof == "flat":
        return rect(-10, top + 2, WIDTH + 20, 22, fade(steel, "#c3ccd9"), **ink(3)) + "".join(
            rect(x, top + 22, 8, 14, "#8d9aae", **ink(1.5)) for x in range(30, WIDTH, 96))
    # Open terraces with flags on masts.
    shapes = []
    for i, x in enumerate(range(40, WIDTH, 112)):
        shapes.append(line(f"M{x} {top + 26}V{top - 14}", "#8d9aae", 3))
        shapes.append(path(f"M{x} {top - 14}l26 7l-26 7z", style["seats"][i % 3], **ink(1.5)))
    return "".join(shapes)


def _big_screen(style, x, y, width, height):
    """The big screen above the sight screen, showing the ball in play between the ground's colours. The ground is
    mirrored for a left-hander, so the picture on it is the same both ways round and carries no lettering."""
    night = style["sky"][0].startswith("#0d")
    colours = style["boards"]
    mid = x + width / 2
    face = (x + 8, y + 8, width - 16, height - 22)
    shapes = [
        # Legs, the bezel with its lamps, and the face lit from within.
        rect(mid - 40, y + height - 16, 10, 16, "#8d9aae", **ink(2)),
        rect(mid + 30, y + height - 16, 10, 16, "#8d9aae", **ink(2)),
        rect(x, y, width, height - 10, "#2b3445", 8, **ink(3)),
        rect(*face, fade("#123a6b", "#0a1f3d") if night else fade("#2f8fe8", "#164a94"), 4, **ink(1.5)),
    ]
    for i in range(7):
        shapes.append(circle(x + 14 + i * (width - 28) / 6, y + height - 14, 1.8, "#ffe066"))
    fx, fy, fw, fh = face
    # A band of the ground's board colours along the bottom of the face, the same from either side.
    band = fw / 5
    for i in range(5):
        shapes.append(rect(fx + i * band, fy + fh - 10, band, 10, colours[min(i, 4 - i) % len(colours)]))
    # The ball with its seam, and speed lines to both sides of it.
    cy = fy + (fh - 10) / 2
    for side in (-1, 1):
        for k, length in enumerate((26, 18, 12)):
            start = mid + side * 20
            shapes.append(line(f"M{start:.1f} {cy - 8 + 8 * k:.1f}h{side * length:.1f}", WHITE, 3, opacity=0.7,
                               stroke_linecap="round"))
    shapes.append(circle(mid, cy, 14, fade("#ff7d6b", "#c42032"), **ink(2.5)))
    shapes.append(path(f"M{mid - 5:.1f} {cy - 13:.1f}q6 13 0 26M{mid + 5:.1f} {cy - 13:.1f}q-6 13 0 26", "none",
                       stroke=WHITE, stroke_width=1.6))
    # The glare of the glass.
    shapes.append(polygon([(fx, fy), (fx + fw * 0.45, fy), (fx + fw * 0.3, fy + fh), (fx, fy + fh)], WHITE,
                          opacity=0.08))
    return "".join(shapes)


STAND_SVG_TOP = 90  # the roof's line, from the picture's top
UPPER_TIER = (118, 196)
LOWER_TIER = (204, 302)
BOARD_ROWS = (304, 330)


def window_places(style):
    """Where the camera flashes go: spread over both tiers, in the stadium panel's own space."""
    count = style["windows"]
    rng = random.Random(style["seed"] + 7)
    places = []
    for i in range(count):
        tier = UPPER_TIER if i % 2 == 0 else LOWER_TIER
        x = (i + 0.5) * WIDTH / count + rng.uniform(-18, 18)
        svg_y = rng.uniform(tier[0] + 14, tier[1] - 14)
        world_y = 960 - svg_y
        places.append((round(x), round(world_y - (960 - STADIUM_HEIGHT))))
    return places


def _stadium(style):
    rng = random.Random(style["seed"])
    sky, lit = _sky(style)
    shapes = [sky]
    for x in (70, 570):
        shapes.append(_floodlight(x, lit))
    shapes.append(_crowd(rng, style, UPPER_TIER[0], UPPER_TIER[1], -4, WIDTH + 4, 15))
    shapes.append(rect(-4, UPPER_TIER[1], WIDTH + 8, LOWER_TIER[0] - UPPER_TIER[1], lighter(style["seats"][0], 0.2),
                       **ink(2.5)))
    shapes.append(_crowd(rng, style, LOWER_TIER[0], LOWER_TIER[1], -4, WIDTH + 4, 18))
    # Stairways through the lower tier.
    for x in range(80, WIDTH, 160):
        shapes.append(rect(x - 6, LOWER_TIER[0], 12, LOWER_TIER[1] - LOWER_TIER[0], "#c3ccd9", **ink(1.5)))
    shapes.append(_big_screen(style, 250, LOWER_TIER[0] + 20, 140, LOWER_TIER[1] - LOWER_TIER[0] - 18))
    shapes.append(_roof(style, STAND_SVG_TOP))
    shapes.append(_boards(style, BOARD_ROWS[0], BOARD_ROWS[1] - BOARD_ROWS[0]))
    return document(WIDTH, STAND_HEIGHT, *shapes)


# ---- The layouts


def _picker(number):
    """What the shop's stadium room shows over a ground, at half size; hidden during a match."""
    return [
        {"name": "name_panel", "style": "plate", "size": [440, 150], "at": [290, 780], "children": [
            {"name": "name", "style": "heading", "fontSize": 44, "text": NAMES[number], "mid": [0, 26], "fit": 400},
            {"name": "stadium_no", "style": "heading", "fontSize": 40, "color": "gold", "text": "", "mid": [0, -32],
             "fit": 400},
        ]},
        {"name": "buy_byn", "style": "button-green", "size": [330, 130], "at": [320, 140],
         "children": [{"name": "text", "style": "heading", "fontSize": 44, "text": "Apply", "mid": [0, 4],
                       "fit": 290}]},
        {"name": "select_stadium", "image": "ui/icon/check.png", "size": [110, 110], "at": [575, 780]},
    ]


NAMES = [
    "Harbour Oval", "Maple Park", "Sunset Ground", "Moonlight Arena", "Riverside Oval", "Hilltop Park",
    "Coral Bay Ground", "Starfield Arena", "Cedar Oval", "Lakeside Park", "Amber Ground", "Midnight Bowl",
    "Willow Oval", "Northgate Park", "Saffron Ground", "Nightfall Arena", "Meadow Oval", "Granite Park",
    "Golden Hour Ground", "Comet Arena",
]


def _layout(number, style):
    folder = "Layers/GamePlay/grounds"
    pitch_height = PITCH_TOP - PITCH_BOTTOM
    windows = [
        {"name": f"window{i + 1}", "size": [36, 28], "at": [x, y], "anchor": [0.5, 0.5]}
        for i, (x, y) in enumerate(window_places(style))
    ]
    stand_offset = STAND_BOTTOM - (960 - STADIUM_HEIGHT)
    panel = {
        "name": f"ground{number}",
        "at": [0, 0],
        "children": [
            {"name": "ground", "image": f"{folder}/outfield{number}.png", "anchor": [0.5, 0],
             "at": [WIDTH / 2, 0]},
            {"name": "pitch", "image": f"{folder}/pitch{number}.png",
             "anchor": [0.5, round((PITCH_AT[1] - PITCH_BOTTOM) / pitch_height, 4)], "at": list(PITCH_AT)},
            {"name": "stadium", "size": [WIDTH, STADIUM_HEIGHT], "anchor": [0.5, 1], "at": list(STADIUM_AT),
             "children": [{"name": "stands", "image": f"{folder}/stadium{number}.png", "anchor": [0.5, 0],
                           "at": [WIDTH / 2, stand_offset]}] + windows},
            *_picker(number),
        ],
    }
    return {"name": "root", "children": [panel]}


def generate():
    for number in range(GROUNDS):
        style = ground_style(number)
        yield f"Layers/GamePlay/grounds/outfield{number}.png", _outfield(style)
        yield f"Layers/GamePlay/grounds/pitch{number}.png", _pitch(style)
        yield f"Layers/GamePlay/grounds/stadium{number}.png", _stadium(style)
        yield f"Layers/GamePlay/groundLayer{number}.json", _layout(number, style)
