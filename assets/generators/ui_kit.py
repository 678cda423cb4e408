"""The shared interface kit: plates, buttons and their pressed looks, cards, wells, the dialog, the ribbon, bars,
the check box, the ring, the lights and the 64-unit icons. Bold flat shapes with a dark outline."""
import math

INK = "#10233f"
# (light, dark) of each paint, top to bottom.
PAINTS = {
    "navy": ("#2a5a9e", "#132b52"), "green": ("#7be04f", "#27a338"), "blue": ("#56c2ff", "#1e78dc"),
    "red": ("#ff7d6b", "#d92b3a"), "gold": ("#ffe066", "#f59f0b"), "purple": ("#c99bff", "#7440cc"),
    "grey": ("#c3ccd9", "#6f7d93"),
}
BARS = ("gold", "green", "blue", "red")
WOOD = ("#f7dfae", "#d9a85e")
# A plate's picture; its corners, which the slicing keeps, hold the outline, the gloss and the shadow.
PLATE = (80, 66)
PLATE_HEIGHT, SHADOW, RADIUS = 58, 5, 18


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'stroke-linejoin="round" stroke-linecap="round"><defs>{defs}</defs>{body}</svg>')


def gradient(name, colours, x2=0, y2=1):
    light, dark = colours
    return (f'<linearGradient id="{name}" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient>')


def plate(paint, pressed=False):
    """A glossy plate; pressed, it sits lower on a shorter shadow and its paint is darker."""
    width, height = PLATE
    light, dark = PAINTS[paint]
    colours = (dark, light) if pressed else (light, dark)
    top = 2 + (SHADOW - 2 if pressed else 0)
    shadow = 2 if pressed else SHADOW
    inner = width - 4
    body = (f'<rect x="2" y="{top + shadow}" width="{inner}" height="{PLATE_HEIGHT}" rx="{RADIUS}" fill="{INK}" opacity=".55"/>'
            f'<rect x="2" y="{top}" width="{inner}" height="{PLATE_HEIGHT}" rx="{RADIUS}" fill="url(#p)" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="8" y="{top + 5}" width="{inner - 12}" height="17" rx="12" fill="#fff" opacity="{.12 if pressed else .22}"/>')
    return svg(width, height, body, gradient("p", colours))


def flat(fill, edge, radius=20, size=96, gloss=False):
    extra = f'<rect x="8" y="7" width="{size - 16}" height="14" rx="7" fill="#fff" opacity=".16"/>' if gloss else ""
    return svg(size, size, f'<rect x="2" y="2" width="{size - 4}" height="{size - 4}" rx="{radius}" fill="{fill}" '
                           f'stroke="{edge}" stroke-width="4"/>{extra}')


def check_box():
    """An empty slot sunk into its row, lit at the rim, so that it reads as a box to tick on any panel."""
    body = (f'<rect x="2" y="2" width="60" height="60" rx="14" fill="#0b1a33" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="8" y="8" width="48" height="48" rx="10" fill="none" stroke="#56c2ff" stroke-width="3"/>'
            f'<rect x="10" y="10" width="44" height="9" rx="4.5" fill="#000" opacity=".35"/>'
            f'<rect x="12" y="47" width="40" height="5" rx="2.5" fill="#56c2ff" opacity=".35"/>')
    return svg(64, 64, body)


def token():
    """A light disc with a gold rim, on which a black pictogram reads as printed."""
    body = (f'<circle cx="32" cy="34" r="28" fill="{INK}" opacity=".5"/>'
            f'<circle cx="32" cy="31" r="28" fill="#f7ecd2" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="32" cy="31" r="22" fill="none" stroke="#f5b83d" stroke-width="3"/>')
    return svg(64, 64, body)


def dialog():
    body = (f'<rect x="3" y="10" width="194" height="187" rx="40" fill="{INK}" opacity=".6"/>'
            f'<rect x="3" y="3" width="194" height="187" rx="40" fill="url(#n)" stroke="{INK}" stroke-width="5"/>'
            f'<rect x="13" y="13" width="174" height="167" rx="31" fill="none" stroke="#3f74bd" stroke-width="3"/>')
    return svg(200, 200, body, gradient("n", ("#24508f", "#132b52")))


def well():
    body = (f'<rect x="2" y="2" width="92" height="92" rx="20" fill="#0b1a33" stroke="#081428" stroke-width="4"/>'
            f'<rect x="6" y="6" width="84" height="10" rx="5" fill="#000" opacity=".28"/>'
            f'<rect x="6" y="84" width="84" height="6" rx="3" fill="#3f74bd" opacity=".35"/>')
    return svg(96, 96, body)


def ribbon():
    tail = f'path fill="url(#t)" stroke="{INK}" stroke-width="4"'
    body = (f'<{tail} d="M44 22H4L22 47 4 72H44Z"/><{tail} d="M376 22H416L398 47 416 72H376Z"/>'
            f'<rect x="26" y="14" width="368" height="62" rx="14" fill="{INK}" opacity=".5"/>'
            f'<rect x="26" y="8" width="368" height="62" rx="14" fill="url(#b)" stroke="#ffd23f" stroke-width="9"/>'
            f'<rect x="26" y="8" width="368" height="62" rx="14" fill="none" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="38" y="19" width="344" height="14" rx="7" fill="#fff" opacity=".2"/>')
    return svg(420, 84, body, gradient("b", PAINTS["blue"]) + gradient("t", ("#1e78dc", "#164a94")))


def bar(paint):
    body = ('<rect x="1" y="1" width="198" height="26" rx="13" fill="url(#g)"/>'
            '<rect x="8" y="4" width="184" height="8" rx="4" fill="#fff" opacity=".35"/>')
    return svg(200, 28, body, gradient("g", PAINTS[paint]))


def ring():
    return svg(100, 100, f'<circle cx="50" cy="50" r="45" fill="none" stroke="{INK}" stroke-width="10"/>'
                         '<circle cx="50" cy="50" r="45" fill="none" stroke="#fff" stroke-width="4"/>')


def glow():
    return svg(256, 256, '<circle cx="128" cy="128" r="128" fill="url(#w)"/>',
               '<radialGradient id="w"><stop offset="0" stop-color="#fff" stop-opacity=".95"/>'
               '<stop offset=".5" stop-color="#fff" stop-opacity=".35"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')


def rays():
    wedges = []
    for ray in range(16):
        a, b = math.radians(ray * 22.5 - 6), math.radians(ray * 22.5 + 6)
        wedges.append(f"M128 128L{128 + 180 * math.sin(a):.1f} {128 - 180 * math.cos(a):.1f}"
                      f"L{128 + 180 * math.sin(b):.1f} {128 - 180 * math.cos(b):.1f}Z")
    defs = ('<radialGradient id="f"><stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
            '</radialGradient><mask id="m"><circle cx="128" cy="128" r="128" fill="url(#f)"/></mask>')
    return svg(256, 256, f'<path d="{"".join(wedges)}" fill="#fff" opacity=".8" mask="url(#m)"/>', defs)


# Icons: 64 square. Lines are drawn twice, dark and wide under light and narrow, so that they carry an outline.
def lines(d, colour="#fff", width=8):
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 7}"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"/>')


def shape(d, fill="#fff", width=4):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}"/>'


def disc(x, y, r, fill="#fff", width=4):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="{width}"/>'


def star_path(x, y, outer, inner):
    corners = []
    for corner in range(10):
        reach, angle = (inner if corner % 2 else outer), math.pi * corner / 5
        corners.append(f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}")
    return "M" + "L".join(corners) + "Z"


def gear_path():
    points = []
    for step in range(32):
        angle = math.pi * 2 * step / 32
        reach = 26 if step % 4 in (0, 1) else 19
        points.append(f"{32 + reach * math.sin(angle):.1f} {32 - reach * math.cos(angle):.1f}")
    return "M" + "L".join(points) + "Z"


def person(x, y, scale, fill):
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            f'{shape("M-20 26C-20 8 20 8 20 26Z", fill)}{disc(0, -4, 11, "#f2c49b")}</g>')


def speaker():
    return shape("M8 24H18L32 12V52L18 40H8Z")


def spinner():
    dots = []
    for dot in range(8):
        angle = math.pi * 2 * dot / 8
        dots.append(f'<circle cx="{32 + 21 * math.sin(angle):.1f}" cy="{32 - 21 * math.cos(angle):.1f}" r="6" '
                    f'fill="#fff" stroke="{INK}" stroke-width="3" opacity="{0.3 + 0.7 * dot / 7:.2f}"/>')
    return "".join(dots)


ICONS = {
    "back": lines("M34 14 16 32 34 50M16 32H48"),
    "next": lines("M30 14 48 32 30 50M48 32H16"),
    "up": lines("M14 34 32 16 50 34M32 16V50"),
    "down": lines("M14 30 32 48 50 30M32 48V14"),
    "close": lines("M18 18 46 46M46 18 18 46", width=10),
    "check": lines("M13 34 26 47 51 19", width=10),
    "plus": lines("M32 13V51M13 32H51", width=10),
    "play": shape("M20 12 52 32 20 52Z", "#7be04f"),
    "pause": shape("M15 12H27V52H15ZM37 12H49V52H37Z"),
    "refresh": lines("M49 32A17 17 0 1 1 44 20") + shape("M50 8 50 26 33 24Z"),
    "search": lines("M40 40 52 52", width=9) + disc(27, 27, 15, "#d8ecff", 5),
    "edit": shape("M14 50 18 36 42 12 52 22 28 46Z", "#ffe066") + shape("M14 50 18 36 28 46Z", "#f7dfae", 3),
    "share": lines("M20 32 44 18M20 32 44 46", width=5) + disc(20, 32, 8) + disc(44, 17, 8) + disc(44, 47, 8),
    "chat": shape("M10 14H54V42H30L18 54V42H10Z"),
    "send": shape("M8 30 56 10 42 54 32 38Z", "#fff") + shape("M32 38 56 10 26 34Z", "#d8ecff", 3),
    "gear": shape(gear_path(), "#c3ccd9") + disc(32, 32, 8, "#6f7d93"),
    "info": disc(32, 32, 24, "#1e78dc") + lines("M32 29V44", width=6) + '<circle cx="32" cy="19" r="4.5" fill="#fff"/>',
    "home": shape("M8 32 32 10 56 32H48V54H16V32Z") + shape("M27 54V40H37V54Z", "#56c2ff", 3),
    "exit": shape("M12 10H36V54H12Z", "#c98a5a") + lines("M30 32H52M44 24 52 32 44 40", width=6),
    "lock": lines("M20 30V22A12 12 0 0 1 44 22V30", "#c3ccd9", 6) + shape("M12 28H52V56H12Z", "#ffe066")
            + '<circle cx="32" cy="40" r="4" fill="#10233f"/>',
    "clock": disc(32, 32, 24) + lines("M32 18V32L42 38", "#10233f", 1),
    "bell": shape("M32 8C18 8 16 22 16 34L10 46H54L48 34C48 22 46 8 32 8Z", "#ffe066") + disc(32, 50, 6, "#f59f0b", 3),
    "video": shape("M6 18H40V46H6Z") + shape("M40 28 58 18V46L40 36Z", "#56c2ff"),
    "sound": speaker() + lines("M40 24A11 11 0 0 1 40 40M46 16A21 21 0 0 1 46 48", width=4),
    "mute": speaker() + lines("M40 24 54 40M54 24 40 40", "#ff7d6b", 5),
    "person": person(32, 34, 1.4, "#1e78dc"),
    "friends": person(22, 32, 1.0, "#f59f0b") + person(40, 38, 1.2, "#27a338"),
    "chart": shape("M8 40H20V56H8Z", "#27a338") + shape("M26 24H38V56H26Z", "#ffe066")
             + shape("M44 10H56V56H44Z", "#56c2ff"),
    "cart": lines("M6 12H14L20 40H48", width=5) + shape("M16 18H54L48 36H20Z", "#ffe066")
            + disc(24, 50, 5, "#c3ccd9", 3) + disc(44, 50, 5, "#c3ccd9", 3),
    "gift": shape("M10 26H54V56H10Z", "#ff7d6b") + shape("M8 18H56V28H8Z", "#d92b3a")
            + shape("M28 18H36V56H28Z", "#ffe066", 3) + lines("M32 18C26 6 16 10 22 18M32 18C38 6 48 10 42 18", "#ffe066", 3),
    "flag": lines("M14 8V58", "#c3ccd9", 5) + shape("M16 10H52L44 22 52 34H16Z", "#ff7d6b"),
    "shirt": shape("M22 8 10 16 4 28 14 32 16 28V56H48V28L50 32 60 28 54 16 42 8C40 14 24 14 22 8Z", "#1e78dc"),
    "wifi": lines("M10 26A32 32 0 0 1 54 26M18 35A20 20 0 0 1 46 35M26 44A9 9 0 0 1 38 44", width=5)
            + disc(32, 52, 4.5, "#fff", 3),
    "coin": disc(32, 32, 26, "url(#gold)", 4) + '<circle cx="32" cy="32" r="15" fill="none" stroke="#b86e00" stroke-width="4"/>',
    "trophy": lines("M18 16H8C8 30 14 34 22 36M46 16H56C56 30 50 34 42 36", "#ffe066", 4)
              + shape("M16 8H48C48 30 42 40 32 40S16 30 16 8Z", "url(#gold)") + shape("M26 40H38V48H26Z", "#f59f0b", 3)
              + shape("M18 48H46V57H18Z", "#8a5a3a", 3),
    "wicket": shape("M14 14H22V56H14ZM28 14H36V56H28ZM42 14H50V56H42Z", "url(#wood)", 3)
              + shape("M12 8H32V13H12ZM32 8H52V13H32Z", "#d92b3a", 2.5),
    "star": shape(star_path(32, 34, 27, 12), "url(#gold)"),
    "star_empty": shape(star_path(32, 34, 27, 12), "#3b4d6d"),
    "energy": shape("M38 4 12 36H30L24 60 52 26H34Z", "url(#gold)"),
    "bat": '<g transform="rotate(40 32 32)">' + shape("M28 4H36V20H28Z", "#10233f", 2) + shape("M24 20H40L39 58C36 62 28 62 25 58Z", "url(#wood)") + "</g>",
    "ball": disc(32, 32, 24, "#e23b3b") + '<path d="M18 14C26 24 26 40 18 50M46 14C38 24 38 40 46 50" fill="none" '
            'stroke="#fff" stroke-width="3" stroke-dasharray="3 4"/>',
    "spinner": spinner(),
}
ICON_PAINTS = gradient("gold", PAINTS["gold"]) + gradient("wood", WOOD, x2=1, y2=0)


def generate():
    for paint in PAINTS:
        yield f"ui/plate_{paint}.png", plate(paint)
        yield f"ui/button_{paint}.png", plate(paint)
        yield f"ui/button_{paint}_pressed.png", plate(paint, pressed=True)
    for paint in BARS:
        yield f"ui/bar_{paint}.png", bar(paint)
    yield "ui/dialog.png", dialog()
    yield "ui/card.png", flat("#2c62b3", INK, gloss=True)
    yield "ui/card_light.png", flat("#f2f6fb", INK)
    yield "ui/well.png", well()
    yield "ui/ribbon.png", ribbon()
    yield "ui/check_box.png", check_box()
    yield "ui/token.png", token()
    yield "ui/check_mark.png", svg(64, 64, lines("M13 34 26 47 51 19", "#7be04f", 10))
    yield "ui/ring.png", ring()
    yield "ui/glow.png", glow()
    yield "ui/rays.png", rays()
    for name, body in ICONS.items():
        yield f"ui/icon/{name}.png", svg(64, 64, body, ICON_PAINTS)
