"""The hub's tournament and event buttons with the countdown armature, the profile card and its edit panel, the
flag choice with the flags, and the shirt choice with the shirt pictures (painted in the two recolourable hues)."""

from generators.hub_layouts import icon, image, label, widget
from kit.sketch import KIT, KIT_INK, TRIM
from generators.tables import COUNTRIES

INK = "#10233f"
WORLD = "WORLD"
SHIRT_IDS = [0, *range(2, 15)]
# Our own banners: a field, a second colour and a shape per code; none copies a real flag.
FLAG_PAINT = {
    "IND": ("#ff9f1c", "#1e78dc", "chevron"), "AUS": ("#1d3f73", "#ffd23f", "star"),
    "RSA": ("#27a338", "#ffe066", "band"), "PAK": ("#0f6b3a", "#ffffff", "stripes"),
    "ENG": ("#ffffff", "#d92b3a", "diamond"), "WI": ("#7a1f3d", "#ffd23f", "wave"),
    "BAN": ("#1e8f5a", "#ff7d6b", "ring"), "NZ": ("#132b52", "#cfd8e3", "fern"),
    "SRI": ("#f59f0b", "#7a1f3d", "split"), "IRE": ("#3cbf3f", "#ff9f1c", "hoop"),
    "SCO": ("#2f8fe8", "#ffffff", "bars"), "AFG": ("#5b3a27", "#7be04f", "triangle"),
    "UAE": ("#8e44ad", "#ffe066", "corner"), WORLD: ("#56c2ff", "#ffffff", "globe"),
}


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'stroke-linejoin="round" stroke-linecap="round">{body}</svg>')


def flag(code):
    field, mark, shape = FLAG_PAINT[code]
    shapes = {
        "chevron": f'<path d="M8 8l40 30-40 30Z" fill="{mark}"/>',
        "star": f'<path d="M60 14l7 16 17 1-13 11 5 17-16-10-16 10 5-17-13-11 17-1Z" fill="{mark}"/>',
        "band": f'<rect x="8" y="30" width="104" height="18" fill="{mark}"/>',
        "stripes": f'<path d="M20 78L70 0M50 78L100 0" stroke="{mark}" stroke-width="10"/>',
        "diamond": f'<path d="M60 12l30 27-30 27-30-27Z" fill="{mark}"/>',
        "wave": f'<path d="M8 48q26-22 52 0t52 0v22H8Z" fill="{mark}"/>',
        "ring": f'<circle cx="60" cy="39" r="20" fill="none" stroke="{mark}" stroke-width="9"/>',
        "fern": f'<path d="M30 66q30-10 60-54" stroke="{mark}" stroke-width="6" fill="none"/>'
                f'<path d="M44 58l-8-12M56 48l-10-10M68 36l-8-12M52 56l12 2M64 44l12 0" stroke="{mark}" stroke-width="4"/>',
        "split": f'<path d="M8 8h52v62H8Z" fill="{mark}"/><circle cx="86" cy="39" r="10" fill="{mark}"/>',
        "hoop": f'<rect x="8" y="20" width="104" height="10" fill="{mark}"/><rect x="8" y="48" width="104" height="10" fill="{mark}"/>',
        "bars": f'<rect x="30" y="8" width="14" height="62" fill="{mark}"/><rect x="76" y="8" width="14" height="62" fill="{mark}"/>',
        "triangle": f'<path d="M112 8v62H40Z" fill="{mark}"/>',
        "corner": f'<rect x="8" y="8" width="40" height="30" fill="{mark}"/><rect x="8" y="56" width="104" height="6" fill="{mark}"/>',
        "globe": f'<circle cx="60" cy="39" r="22" fill="none" stroke="{mark}" stroke-width="5"/>'
                 f'<path d="M38 39h44M60 17q-14 22 0 44M60 17q14 22 0 44" stroke="{mark}" stroke-width="4" fill="none"/>',
    }
    return svg(120, 78, f'<rect x="6" y="6" width="108" height="66" rx="8" fill="{field}"/>'
                        f'<clipPath id="c"><rect x="6" y="6" width="108" height="66" rx="8"/></clipPath>'
                        f'<g clip-path="url(#c)">{shapes[shape]}</g>'
                        f'<rect x="6" y="6" width="108" height="66" rx="8" fill="none" stroke="{INK}" stroke-width="5"/>')


def shirt_picture(number):
    """Fourteen cuts of one shirt, body in the kit hue and the trim in the second hue, so that the game can paint
    each in its own colours."""
    edge = f'stroke="{KIT_INK}" stroke-width="4"'
    body = "M30 22l20-12q10 8 20 8t20-8l20 12 14 28-18 8-6-10v62H40V48l-6 10-18-8Z"
    marks = [
        "", '<path d="M40 60h60M40 80h60" stroke="{t}" stroke-width="8"/>',
        '<path d="M70 18v92" stroke="{t}" stroke-width="12"/>', '<path d="M40 48l60 60" stroke="{t}" stroke-width="12"/>',
        '<path d="M40 98h60v12H40Z" fill="{t}"/>', '<path d="M55 18v92M85 18v92" stroke="{t}" stroke-width="7"/>',
        '<path d="M40 70h60" stroke="{t}" stroke-width="18"/>', '<circle cx="70" cy="64" r="14" fill="{t}"/>',
        '<path d="M40 50l30 24 30-24" stroke="{t}" stroke-width="9" fill="none"/>', '<path d="M100 48L40 108" stroke="{t}" stroke-width="12"/>',
        '<path d="M40 48h30v62H40Z" fill="{t}"/>', '<path d="M40 56h60M40 72h60M40 88h60" stroke="{t}" stroke-width="5"/>',
        '<path d="M62 52h16l-4 16 10 6-20 20 4-16-10-6Z" fill="{t}"/>', '<path d="M40 48h60v16H40Z" fill="{t}"/>',
    ][SHIRT_IDS.index(number)].format(t=TRIM)
    return svg(140, 130, f'<clipPath id="s"><path d="{body}"/></clipPath><path d="{body}" fill="{KIT}"/>'
                         f'<g clip-path="url(#s)">{marks}</g>'
                         f'<path d="M58 14q12 10 24 0" fill="none" stroke="{TRIM}" stroke-width="7"/>'
                         f'<path d="M16 50l18 8M124 50l-18 8" stroke="{TRIM}" stroke-width="6"/>'
                         f'<path d="{body}" fill="none" {edge}/>')


def hourglass():
    return svg(48, 64, f'<path d="M6 4h36M6 60h36" stroke="{INK}" stroke-width="6"/>'
                       f'<path d="M10 6q0 18 14 26q-14 8-14 26h28q0-18-14-26q14-8 14-26Z" fill="#e8f4ff" stroke="{INK}" stroke-width="4"/>'
                       f'<path d="M14 12h20q-2 10-10 16q-8-6-10-16Z" fill="#ffd23f"/><path d="M16 54q8-10 16 0Z" fill="#ffd23f"/>')


def time_armature():
    picture = "TournamentAnim/timeanimation/timeanimation0.png"
    turn = [{"f": 0}, {"f": 24}, {"f": 36, "rotation": 180, "ease": "back"}, {"f": 60, "rotation": 180}, {"f": 72, "rotation": 360, "ease": "back"}]
    return {"box": [-104, -32, 48, 64], "fps": 30, "images": {"glass": {"file": picture}},
            "bones": [{"name": "glass", "at": [-80, 0], "image": "glass"}],
            "movements": [{"name": name, "frames": 72, "loop": True, "tracks": {"glass": turn}}
                          for name in ("4_plyer_time_anim", "8_plyer_time_anim")]}


def tournament_button(name, y, players, style, line):
    countdown = widget("time_bg", (150, -92), [
        label("BitmapLabel_91", "", None, "small", fontSize=18, mid=[26, 14], fit=130),
        label("time", "00", None, "text", fontSize=26, mid=[26, -12], fit=130),
    ], style="plate", size=[220, 66])
    button = widget("btn", (0, 0), [
        label("title", f"{players} Players", None, "heading", fontSize=44, mid=[50, 26], fit=330),
        label("line", line, None, "small", fontSize=27, mid=[50, -24], fit=340),
        icon(None, "trophy", None, 96, mid=[-190, 0]),
        label(None, str(players), None, "number", fontSize=30, mid=[-190, 4], color="navy"),
    ], style=style, size=[560, 170])
    # The hourglass armature is placed where "time_bg" is; its bone sits over the plate's left end.
    return widget(name, (320, y), [button, countdown])


def hub_tournament():
    panel = widget("tournament_panel", None, [
        widget(None, (320, 820), style="ribbon", size=[440, 84], title="Tournament"),
        tournament_button("4_player_btn", 600, 4, "button-red", "Two rounds to the cup"),
        tournament_button("8_player_btn", 360, 8, "button-purple", "Three rounds, a bigger prize"),
    ])
    corner = widget("top_right", None, [
        # In the top bar, between the free coins and the balance.
        widget("event_btn", (-328, -45), [icon(None, "star", None, 40, mid=[-44, 0]), label(None, "Events", None, "small", fontSize=22, mid=[16, 0], fit=96)],
               style="button-purple", size=[160, 68], visible=False),
    ])
    return widget("root", None, [panel, corner])


def stat_row(index, caption, y):
    """A row of the card; the code finds the value among the card's own children."""
    return [
        widget(f"row{index}", (0, y), style="card", size=[500, 56]),
        label(None, caption, (-110, y), "text", fit=260),
        label(f"valuelabel{index}", "0", (150, y), "number", fontSize=30, fit=180),
    ]


def player_profile():
    captions = ["Game Points", "Tournaments Won", "Matches Won", "Success", "Win Streak", "Total Runs", "Wickets"]
    card = widget("rootpanel", (320, 480), [
        widget(None, style="dialog", size=[580, 900]),
        widget(None, (0, 420), style="ribbon", title="Profile"),
        widget("playerimg", (-170, 270), [widget(None, style="ring", size=[148, 148])], size=[140, 140], anchor=[0.5, 0.5]),
        icon(None, "person", (-170, 270), 96),
        label("playernamelabel", "", (60, 310), "heading", fit=300),
        widget("flag_img", (-6, 250), size=[100, 64], anchor=[0.5, 0.5]),
        widget(None, (138, 250), style="well", size=[176, 56]),
        label("totalcoins", "^0", (138, 250), "number", fontSize=30, fit=160),
        widget("starpanel", (0, 160), [icon(f"star_{i}", "star_empty", (-180 + 60 * i, 0), 52) for i in range(1, 6)]),
        *[part for i, caption in enumerate(captions) for part in stat_row(i, caption, 90 - 66 * i)],
        widget("backbutton", (-250, 410), style="button-back"),
        widget("Button_94", (0, -394), [label(None, "Edit", None, "heading", mid=[30, 0]), icon(None, "edit", None, 44, mid=[-60, 0])],
               style="button-blue", size=[260, 84]),
    ])
    return widget("root", None, [widget(None, style="scrim"), card])


def profile_edit():
    """A sheet that rises from the bottom edge over a dimmed profile; a tap on the dimmed part closes it."""
    choice = [("edit_btn", "edit", "Name", -180), ("tshirt_btn", "shirt", "Shirt", 0), ("flag_btn", "flag", "Flag", 180)]
    buttons = widget("Panel_2", (0, 100), [
        widget(name, (x, 0), [icon(None, picture, None, 52, mid=[0, 14]), label(None, caption, None, "small", mid=[0, -34])],
               style="button-navy", size=[150, 120])
        for name, picture, caption, x in choice])
    sheet = widget("sheet", (0, 0), [
        # Its lower edge sinks below the window's, so that only its rounded top shows; it ends between two
        # rows of the profile, its title inside it.
        widget("sheet_bg", (0, 126), style="dialog", size=[600, 292], touch=True),
        widget(None, (0, 228), style="ribbon", size=[380, 70], title="Edit Profile"),
        buttons,
    ])
    return widget("profile_edit", (320, 0), [
        widget("bg", (0, 0), size=[1920, 2880], anchor=[0.5, 0.5], fill="#0d1f3dbb", touch=True),
        sheet,
    ], size=[0, 0])


def flag_panel():
    codes = [*COUNTRIES]
    tiles = []
    columns = 4
    for i, code in enumerate(codes):
        # A short last row stands in the middle, as the rows above it do.
        in_row = min(columns, len(codes) - i // columns * columns)
        x, y = 124 * (i % columns - (in_row - 1) / 2), 200 - 124 * (i // columns)
        tiles.append(widget(code, (x, y), [
            image("bg", "ui/card.png", None, (116, 104), slice=26, mid=[0, 0]),
            image("select_flag", "ui/card_light.png", None, (116, 104), slice=26, mid=[0, 0], color="#ffd23f", visible=False),
            image(code, f"flags/{code}.png", None, (90, 58), mid=[0, 10]),
            label(None, code, None, "small", fontSize=20, mid=[0, -36]),
        ], size=[116, 104], anchor=[0.5, 0.5]))
    root = widget("rootpanel", (320, 480), [
        widget(None, style="dialog", size=[580, 820]),
        widget(None, (0, 380), style="ribbon", title="Nationality"),
        label(None, "Choose the flag you play for", (0, 300), "text", fit=520),
        label(None, "Your squad comes from its country", (0, -330), "small", fit=520),
        widget("flags", (0, 0), tiles),
        widget("exit_btn", (262, 392), style="button-close"),
    ])
    return widget("root", None, [widget(None, style="scrim"), root])


def flag_confirmation_parts():
    """What the flag confirmation adds to the shared exit confirmation: the old and the new flag."""
    swap = widget("flag_replace", (0, 104), [
        image("live_flag", "ui/card.png", (-100, 0), (96, 62), slice=26, color="#132b52"),
        icon("Image_296", "next", (0, 0), 48),
        image("replace_flag", "ui/card.png", (100, 0), (96, 62), slice=26, color="#132b52"),
    ], visible=False)
    return widget("root", None, [widget("rootpanel", (320, 480), [
        widget("Panel_225_0", (0, 104), style="well", size=[340, 84], visible=False),
        swap,
    ])])


def tshirt_panel():
    slots = []
    for k, number in enumerate(SHIRT_IDS):
        x, y = -200 + 133 * (k % 4), 250 - 140 * (k // 4)
        slots.append(widget(str(number), (x, y), [
            image("bg", "ui/card.png", None, (124, 130), slice=26, mid=[0, 0]),
            image("bg_gray", "ui/card_light.png", None, (124, 130), slice=26, mid=[0, 0], color="#4a5466", visible=False),
            image("shirts_select", "ui/glow.png", None, (150, 150), mid=[0, 0], color="gold", visible=False),
            # A shirt still in the shop wears a padlock and its price, above its picture.
            icon("lock", "lock", None, 40, mid=[40, 43], visible=False, z=101),
            widget("price", None, [widget(None, style="well", size=[108, 34], mid=[0, 0]),
                                   label("prize", "^ 0", None, "small", mid=[0, 0], fit=100)],
                   mid=[0, -44], visible=False, z=100),
        ], size=[124, 130], anchor=[0.5, 0.5]))
    root = widget("rootpanel", (320, 480), [
        widget(None, style="dialog", size=[600, 900]),
        widget(None, (0, 420), style="ribbon", title="Team Shirt"),
        widget("t_shirts", (0, 0), slots),
        widget("shop_btn", (0, -370), [icon(None, "cart", None, 46, mid=[-70, 0]), label(None, "Shop", None, "heading", mid=[30, 0])],
               style="button-gold", size=[260, 84]),
        icon("errow_img", "down", (0, -290), 48),
        widget("exit_btn", (272, 432), style="button-close"),
    ])
    return widget("root", None, [widget(None, style="scrim"), root])


def star():
    return svg(64, 64, f'<path d="M32 4l8 18 20 2-15 13 5 20-18-11-18 11 5-20L4 24l20-2Z" fill="#ffd23f" stroke="{INK}" stroke-width="4"/>')


def generate():
    yield "sprites/star.png", star()
    yield "Layers/hub_tournament.ExportJson", hub_tournament()
    yield "TournamentAnim/timeanimation/timeanimation0.png", hourglass()
    yield "TournamentAnim/timeanimation/timeanimation.ExportJson", time_armature()
    for code in [*COUNTRIES, WORLD]:
        yield f"flags/{code}.png", flag(code)
    for number in SHIRT_IDS:
        yield f"t-shirts/{number}.png", shirt_picture(number)
    layouts = {"flag_confirmation_parts": flag_confirmation_parts, "player profile": player_profile, "profile_edit": profile_edit, "flag_panel": flag_panel,
               "tshirt_panel": tshirt_panel}
    for name, layout in layouts.items():
        yield f"Layers/{name}.ExportJson", layout()
