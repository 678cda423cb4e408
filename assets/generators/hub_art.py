"""The pictures of the logo, the start-up screen and the hub: the Kovalta mark, the studio mark and the ground."""
import math

INK = "#10233f"
GOLD = ("#ffe066", "#f59f0b")
WORD = "KOVALTA"


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'stroke-linejoin="round" stroke-linecap="round"><defs>{defs}</defs>{body}</svg>')


def gradient(name, stops, x2=0, y2=1):
    marks = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in stops)
    return f'<linearGradient id="{name}" x2="{x2}" y2="{y2}">{marks}</linearGradient>'


PAINTS = (gradient("sky", [(0, "#1b3f8f"), (0.55, "#4b8fe2"), (1, "#ffd9a0")])
          + gradient("gold", [(0, GOLD[0]), (1, GOLD[1])])
          + gradient("grass", [(0, "#3c9b3a"), (1, "#55b843")])
          + gradient("pitch", [(0, "#d9bf85"), (1, "#ecd6a0")])
          + gradient("navy", [(0, "#24508f"), (1, "#132b52")])
          + '<radialGradient id="glow"><stop offset="0" stop-color="#fff" stop-opacity=".9"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')


def wordmark(x, y, size):
    """The game's name in heavy gold letters with a dark edge and a drop shadow, centred on (x, y)."""
    style = (f'font-family="League Spartan, DejaVu Sans, sans-serif" font-weight="900" font-size="{size}" '
             f'text-anchor="middle" letter-spacing="{size * 0.02:.1f}"')
    return (f'<text x="{x}" y="{y + size * 0.06:.1f}" {style} fill="{INK}" opacity=".55">{WORD}</text>'
            f'<text x="{x}" y="{y}" {style} fill="url(#gold)" stroke="{INK}" stroke-width="{size * 0.07:.1f}" '
            f'paint-order="stroke">{WORD}</text>')


def ball(x, y, r):
    """The mark's ball: red, with a curved seam, tilted."""
    seam = (f'<path d="M{x - r * 0.35} {y - r * 0.92}C{x + r * 0.25} {y - r * 0.3} {x + r * 0.25} {y + r * 0.3} '
            f'{x - r * 0.35} {y + r * 0.92}" fill="none" stroke="#fff" stroke-width="{r * 0.09:.1f}" '
            f'stroke-dasharray="{r * 0.12:.1f} {r * 0.12:.1f}"/>')
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e23b3b" stroke="{INK}" stroke-width="{r * 0.12:.1f}"/>'
            f'<circle cx="{x - r * 0.35}" cy="{y - r * 0.35}" r="{r * 0.3}" fill="#fff" opacity=".25"/>{seam}')


def stumps(x, y, height):
    width = height * 0.12
    body = "".join(f'<rect x="{x + dx - width / 2}" y="{y - height}" width="{width}" height="{height}" rx="{width / 3}" '
                   f'fill="#f7dfae" stroke="{INK}" stroke-width="4"/>' for dx in (-height * 0.28, 0, height * 0.28))
    bails = (f'<rect x="{x - height * 0.34}" y="{y - height - 9}" width="{height * 0.68}" height="9" rx="4" '
             f'fill="#d92b3a" stroke="{INK}" stroke-width="3"/>')
    return body + bails


def ground(width, height):
    """Sky, floodlights, a crowd and the field, as in the hub's look; no lettering."""
    crowd = []
    colours = ("#ffd166", "#7cc7ff", "#fff", "#5b7fc0", "#ef6a6a", "#ff9f1c")
    for row in range(6):
        for column in range(34):
            x = column * width / 33 + (row % 2) * 9
            y = height * 0.22 + row * 13 + 8 * math.sin(column / 5)
            crowd.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="4" fill="{colours[(row * 7 + column * 3) % 6]}" opacity=".8"/>')
    lights = "".join(f'<rect x="{x - 3}" y="{height * 0.16}" width="6" height="{height * 0.08}" fill="#27406b"/>'
                     f'<circle cx="{x}" cy="{height * 0.155}" r="70" fill="url(#glow)"/>'
                     f'<rect x="{x - 26}" y="{height * 0.14}" width="52" height="26" rx="5" fill="#fffbe0" stroke="#27406b" stroke-width="3"/>'
                     for x in (70, width - 70))
    field = (f'<path d="M0 {height * 0.33}Q{width / 2} {height * 0.3} {width} {height * 0.33}V{height}H0Z" fill="url(#grass)"/>'
             f'<path d="M{width * 0.42} {height * 0.36}H{width * 0.58}L{width * 0.7} {height}H{width * 0.3}Z" fill="url(#pitch)"/>')
    stripes = "".join(f'<rect x="0" y="{height * 0.33 + i * 70}" width="{width}" height="35" fill="#fff" opacity=".05"/>'
                      for i in range(10))
    return (f'<rect width="{width}" height="{height}" fill="url(#sky)"/>{lights}'
            f'<path d="M0 {height * 0.19}q{width / 2} 40 {width} 0v{height * 0.16}H0z" fill="#1c3563"/>{"".join(crowd)}'
            f'{field}{stripes}')


def logo_screen():
    body = (ground(640, 960) + '<rect width="640" height="960" fill="#0d1f3d" opacity=".35"/>'
            + '<circle cx="320" cy="420" r="190" fill="url(#glow)" opacity=".6"/>'
            + stumps(250, 500, 130) + ball(392, 420, 62) + wordmark(320, 620, 112)
            + '<text x="320" y="680" font-family="League Spartan, DejaVu Sans, sans-serif" font-weight="700" '
              'font-size="30" fill="#fff" text-anchor="middle" letter-spacing="6">TOUCH CRICKET</text>')
    return svg(640, 960, body, PAINTS)


def studio_mark(x, y, size):
    """The studio's mark: a kite of four facets in gold and sky, with no name."""
    s = size / 2
    facets = [(f"M{x} {y - s}L{x + s * 0.7} {y}L{x} {y}Z", "#ffe066"), (f"M{x} {y - s}L{x - s * 0.7} {y}L{x} {y}Z", "#f59f0b"),
              (f"M{x} {y + s}L{x + s * 0.7} {y}L{x} {y}Z", "#56c2ff"), (f"M{x} {y + s}L{x - s * 0.7} {y}L{x} {y}Z", "#1e78dc")]
    return ("".join(f'<path d="{d}" fill="{fill}"/>' for d, fill in facets)
            + f'<path d="M{x} {y - s}L{x + s * 0.7} {y}L{x} {y + s}L{x - s * 0.7} {y}Z" fill="none" stroke="{INK}" stroke-width="{size * 0.05:.1f}"/>')


def partner_screen():
    body = (f'<rect width="640" height="960" fill="url(#navy)"/>' + studio_mark(320, 430, 240)
            + '<text x="320" y="640" font-family="League Spartan, DejaVu Sans, sans-serif" font-weight="700" font-size="34" '
              'fill="#ffe066" text-anchor="middle" letter-spacing="8">PRESENTS</text>')
    return svg(640, 960, body, PAINTS)


def hand():
    """A pointing hand, the finger up and to the left."""
    return svg(80, 96, f'''
      <g transform="rotate(-20 40 48)" fill="#ffd9b0" stroke="{INK}" stroke-width="5">
        <path d="M30 8C36 4 42 8 42 14V46L48 44C54 42 58 46 58 50L64 48C70 46 74 50 74 56V74C74 86 64 92 52 92H40
                 C30 92 24 86 20 78L10 58C8 52 14 48 20 52L26 60V14C26 11 28 9 30 8Z"/>
        <path d="M42 46V62M58 50V64" fill="none" stroke-width="4"/></g>''')


def bottom_shade():
    return svg(640, 260, gradient("shade", [(0, "#0d1f3d00"), (1, "#0d1f3dee")]) + '<rect width="640" height="260" fill="url(#shade)"/>')


def generate():
    yield "logo_640x960.png", logo_screen()
    yield "kestros.png", partner_screen()
    yield "splash_bg.png", svg(640, 960, ground(640, 960), PAINTS)
    yield "kovalta_logo.png", svg(460, 150, wordmark(230, 112, 104), PAINTS)
    yield "brelmo_logo.png", svg(120, 120, studio_mark(60, 60, 104), PAINTS)
    yield "hub/hand.png", hand()
    yield "hub/bottom_shade.png", bottom_shade()
    yield "hub/ball.png", svg(72, 72, ball(36, 36, 30), PAINTS)
