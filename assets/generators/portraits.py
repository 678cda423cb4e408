"""The players' faces for every table id and picture code, the shirts that go under them, and the pictures of
the computer opponents. Each face is made from its number, so that neighbours differ; the shirts wear the two
recolourable hues."""

from generators.tables import PERSONA_PICTURES
from kit.sketch import KIT, TRIM, darker

INK = "#10233f"
TABLE_IDS = range(0, 55)
PICTURE_CODES = range(101, 107)
SKINS = ["#f6d2b0", "#e9b48a", "#c98c5f", "#a8734f", "#7d5137", "#5b3a27"]
HAIRS = ["#2a1c14", "#5a3a22", "#c98a3a", "#1b1b1b", "#8a8f99"]
CAPS = ["#2f8fe8", "#3cbf3f", "#e8453c", "#ffd23f", "#1d3f73", "#8e44ad"]
BACKDROPS = ["#cfe3f7", "#d8f0d2", "#fde7c8", "#f3d6e4", "#e2dcf5", "#d4eef0", "#f7f0c6"]


def svg(body, size=100):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'stroke-linejoin="round" stroke-linecap="round">{body}</svg>')


def face(number, bowler):
    return svg(face_parts(number, bowler))


def face_parts(number, bowler):
    skin = SKINS[number % len(SKINS)]
    hair = HAIRS[(number // 2) % len(HAIRS)]
    cap = CAPS[(number * 5 + (3 if bowler else 0)) % len(CAPS)]
    wear = (number + (1 if bowler else 0)) % 4  # cap, helmet, bare, headband
    edge = f'stroke="{INK}" stroke-width="4"'
    parts = [f'<rect x="40" y="58" width="20" height="22" fill="{skin}" {edge}/>',
             f'<circle cx="27" cy="42" r="6" fill="{skin}" {edge}/><circle cx="73" cy="42" r="6" fill="{skin}" {edge}/>',
             f'<ellipse cx="50" cy="40" rx="23" ry="25" fill="{skin}" {edge}/>']
    if wear == 2:
        parts.append(f'<path d="M27 34q2-20 23-21t23 21q-10-8-23-8t-23 8Z" fill="{hair}" {edge}/>')
    elif wear == 3:
        parts.append(f'<path d="M28 32q3-18 22-19t22 19q-10-6-22-6t-22 6Z" fill="{hair}" {edge}/>'
                     f'<rect x="27" y="28" width="46" height="7" rx="3" fill="{cap}" stroke="{INK}" stroke-width="3"/>')
    else:
        parts.append(f'<path d="M26 34a24 24 0 0 1 48 0Z" fill="{cap}" {edge}/>')
        if wear == 0:
            parts.append(f'<path d="M50 33q20-3 33 2q-12 5-33 2Z" fill="{darker(cap, 0.2)}" stroke="{INK}" stroke-width="3"/>')
        else:
            parts.append(f'<path d="M30 46h40M34 52h32" stroke="#cfd8e3" stroke-width="3" fill="none"/>'
                         f'<path d="M28 44v12M72 44v12" stroke="#cfd8e3" stroke-width="3"/>')
    eyes_y = 44 if wear == 1 else 42
    brows = ["M37 {y}h8M55 {y}h8", "M37 {y}l8-2M55 {y2}l8 2", "M37 {y2}l8 2M55 {y}l8-2"][number % 3]
    parts.append(f'<path d="{brows.format(y=eyes_y - 7, y2=eyes_y - 9)}" stroke="{INK}" stroke-width="3" fill="none"/>')
    parts.append(f'<circle cx="41" cy="{eyes_y}" r="3" fill="{INK}"/><circle cx="59" cy="{eyes_y}" r="3" fill="{INK}"/>')
    mouth = ["M43 54q7 6 14 0", "M44 55h12", "M42 53q8 8 16 0Z"][(number // 3) % 3]
    parts.append(f'<path d="{mouth}" stroke="{INK}" stroke-width="3" fill="{"#ffffff" if mouth.endswith("Z") else "none"}"/>')
    if number % 5 == 4:
        parts.append(f'<path d="M34 50q16 22 32 0q-4 14-16 15q-12-1-16-15Z" fill="{hair}" opacity=".85"/>')
    return "".join(parts)


def shirt(opponent, number):
    body = KIT if not opponent else darker(KIT, 0.15)
    edge = f'stroke="{INK}" stroke-width="4"'
    band = '<path d="M20 88h60" stroke="{0}" stroke-width="5"/>' if number == 0 else \
        '<path d="M50 74v26" stroke="{0}" stroke-width="8"/>'
    return svg(f'''<path d="M14 100q0-30 18-38l18 6 18-6q18 8 18 38Z" fill="{body}" {edge}/>
      <path d="M38 64l12 10 12-10" fill="none" stroke="{TRIM}" stroke-width="6"/>{band.format(TRIM)}''')


def persona(number):
    """A computer opponent as a friend's picture would show it: head and shoulders on a ground of its own, to be
    cut round."""
    ground = BACKDROPS[number % len(BACKDROPS)]
    shirt_colour = CAPS[(number * 5 + 2) % len(CAPS)]
    edge = f'stroke="{INK}" stroke-width="4"'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 100 100" '
            f'stroke-linejoin="round" stroke-linecap="round"><rect width="100" height="100" fill="{ground}"/>'
            f'<path d="M6 106q2-30 26-38l18 7 18-7q24 8 26 38Z" fill="{shirt_colour}" {edge}/>'
            f'<path d="M40 69l10 9 10-9" fill="none" stroke="#ffffff" stroke-width="4"/>'
            f'<g transform="translate(10 6) scale(0.8)">{face_parts(number, False)}</g></svg>')


def generate():
    for number in [*TABLE_IDS, *PICTURE_CODES]:
        yield f"GameData/batsman/{number}.png", face(number, False)
        yield f"GameData/Bowlers/{number}.png", face(number, True)
    for number in (0, 1):
        yield f"GameData/t_shirt_{number}.png", shirt(False, number)
        yield f"GameData/opp_t_shirt_{number}.png", shirt(True, number)
    # The first two codes are the bundled avatars; the rest are pictures of their own.
    for code in (code for code in PERSONA_PICTURES if code > 1):
        yield f"fbpics/{code}.jpg", persona(code)
