"""The coin shop: its screen with the item cards and the two carousel boxes, the shirt and stadium cards, the
stadium room, and the pictures of the items, shirts and stadium cards."""

from kit.sketch import circle, darker, document, hsl, ink, lighter, path, polygon, rect, star

GROUNDS = 20

ITEMS = ["Power Bat", "Pro Bat", "Speed Ball", "Spin Wax", "Steady Grip", "Energy Drink", "Lucky Gloves",
         "Golden Kit"]
SHIRT_IDS = [0] + list(range(2, 15))
# Item cards, two rows of four under the shirts, measured from "shop_item" (the screen's centre).
ITEM_COLUMNS = [-228, -76, 76, 228]
ITEM_ROWS = [-110, -254]


def widget(name=None, at=None, children=(), **keys):
    found = {"name": name, "at": at and list(at), "children": list(children), **keys}
    return {key: value for key, value in found.items() if value not in (None, [])}


def label(name, text, at=None, style="text", **keys):
    return widget(name, at, style=style, text=text, **keys)


def price_tag(name, at, width=120):
    return widget(name, at, [widget(None, style="well", size=[width, 36]),
                             label("prize", "^ 0", (0, 0), "small", fit=width - 12)])


def item_card(number, name):
    at = (ITEM_COLUMNS[number % 4], ITEM_ROWS[number // 4])
    return widget(str(number), at, [
        # Wide enough for the longest names to stay readable where the shop is drawn small.
        widget(None, (0, -2), style="card", size=[148, 140]),
        widget("hilght", (0, 10), image="ui/glow.png", size=[150, 150], visible=False),
        # Room for the name and the price to grow where the shop is drawn small.
        widget(name, (0, 36), image=f"small_item/{name}.png", size=[80, 80]),
        label(None, name, (0, -17), "small", fit=146),
        price_tag("prize_tag", (0, -51)),
        widget("no_bg", (50, 62), image="ui/icon/gift.png", size=[44, 44], visible=False),
        label("matches_no", "0", (50, 58), "small", visible=False),
        widget("active_item", (0, 36), image="ui/icon/check.png", size=[56, 56], visible=False),
        widget("matches", (0, -51), [widget(None, style="well", size=[120, 36]),
                                     label("matches_no", "0", (0, 0), "small", color="green")], visible=False),
    ])


def item_info():
    # Hangs below the point the shop gives it, short enough for the lower row.
    return widget("itme_info", (320, 300), [
        widget("panel_bg", (0, -92), style="dialog", size=[440, 180]),
        widget("select_btnImg", (0, 0), image="ui/icon/up.png", size=[40, 40]),
        label("text_header", "", (0, -30), "heading", fit=400, color="gold"),
        label("item_info1", "", (0, -64), "small", fit=400),
        label("item_info2", "", (0, -90), "small", fit=400),
        label("text_info_0", "Matches", (-130, -124), "small"),
        label("text_info", "3", (-130, -152), "number"),
        widget("buy_btn", (90, -140), style="button-green", size=[220, 68],
               children=[label("amount", "^ 0", None, "heading", fit=200)]),
    ], visible=False)


def shirt_info():
    return widget("itme_info_t-shirt", (320, 380), [
        widget(None, (0, -60), style="dialog", size=[340, 140]),
        widget("select_btnImg", (0, 0), image="ui/icon/up.png", size=[40, 40]),
        label(None, "Buy this shirt", (0, -36), "small"),
        widget("buy_btn", (0, -86), style="button-green", size=[220, 76],
               children=[label("amount", "^ 0", None, "heading", fit=200)]),
    ], visible=False)


# A strip of white fading out to the right; tinted, it softens the edge where a carousel's cards are cut off.
EDGE_FADE = ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="16"><defs><linearGradient id="f">'
             '<stop offset="0" stop-color="#fff"/><stop offset=".35" stop-color="#fff"/>'
             '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient></defs>'
             '<rect width="64" height="16" fill="url(#f)"/></svg>')


def edge_fades(box, colour, z):
    """Two fades over the ends of a carousel's box (left, bottom, width, height), drawn above its cards."""
    left, bottom, width, height = box
    fade = 44
    y = bottom + height / 2
    return [
        widget(None, (left + fade / 2, y), image="ui/edge_fade.png", size=[fade, height], color=colour, z=z, touch=False),
        widget(None, (left + width - fade / 2, y), image="ui/edge_fade.png", size=[fade, height], color=colour, z=z,
               touch=False, flip=True),
    ]


# The shop's ground colour; the backdrop reaches far past the design so that no window shape shows its edge.
SHOP_GROUND = "#15305a"
BACKDROP_SIZE = [1920, 2880]
# The carousels' boxes span the panel they sit on, from one of its rounded sides to the other.
STADIUM_BOX = (40, 577, 560, 166)
SHIRT_BOX = (40, 441, 560, 115)
STRIP_BOX = (40, 165, 560, 166)


def backdrop():
    return widget("backdrop", (320, 480), anchor=[0.5, 0.5], size=BACKDROP_SIZE, fill=SHOP_GROUND, touch=True, z=-1)


def coin_balance():
    """What the player has to spend, under the shelves."""
    return widget("coins", (0, -402), [
        widget(None, style="well", size=[280, 64]),
        label("totalcoins", "^0", (0, 0), "number", fit=250),
    ])


def page_box(name, box, drop=15):
    """A carousel's box in the layout, `drop` higher than the shop puts the carousel, from its place in the
    design (left, bottom, width, height)."""
    left, bottom, width, height = box
    return widget(name, (left - 320, bottom + drop - 480), type="pages", size=[width, height])


def shop_panel():
    return widget("root", None, [
        backdrop(),
        widget("Image_221", (320, 480), anchor=[0.5, 0.5], size=BACKDROP_SIZE, touch=False),
        widget("root_panel", (320, 480), [
            widget(None, (0, 430), style="ribbon", title="Shop"),
            widget("exit_btn", (262, 430), style="button-close"),
            widget("shop_item", (0, 0), [
                widget(None, (0, 200), style="card", size=[600, 250]),
                label("stadium_name", "", (-60, 296), "heading", fit=380),
                label("stadium_no", "", (210, 296), "text", color="gold", fit=140),
                page_box("stadium", STADIUM_BOX),
                widget(None, (0, 17), style="well", size=[600, 130]),
                page_box("t-shirt", SHIRT_BOX),
                *[item_card(i, name) for i, name in enumerate(ITEMS)],
                coin_balance(),
            ]),
        ]),
        widget("apply_btn", (320, 400), style="button-green", size=[200, 76], title="Apply"),
        *edge_fades(STADIUM_BOX, "#2c62b3", 3),
        *edge_fades(SHIRT_BOX, "#0b1a33", 3),
        item_info(),
        shirt_info(),
        widget("loading", (0, 0), [widget("Panel_139", (320, 480), anchor=[0.5, 0.5], size=BACKDROP_SIZE,
                                          fill="#000000a0")], visible=False),
    ])


def shirt_card():
    return widget("root", None, [
        widget("hilght", (40, 58), image="ui/glow.png", size=[90, 90]),
        widget("img_t-shirt", (40, 66), size=[68, 68], anchor=[0.5, 0.5]),
        widget("select", (62, 86), image="ui/icon/check.png", size=[28, 28]),
        price_tag("prize_tag_0", (40, 14), 78),
    ], size=[80, 115])


def stadium_card():
    return widget("root", None, [
        widget("stadium", (80, 80), size=[130, 110]),
        widget("hilght", (80, 80), image="ui/glow.png", size=[170, 170]),
        widget("select", (138, 124), image="ui/icon/check.png", size=[34, 34]),
        price_tag("prize_tag", (80, 14), 130),
    ], size=[160, 160])


def stadium_room():
    return widget("root", None, [
        widget("scrim", style="scrim"),
        widget("rootpanel", (0, 0), [
            widget("backdrop", (320, 480), anchor=[0.5, 0.5], size=BACKDROP_SIZE, fill=SHOP_GROUND, z=-1),
            widget("stadium_panel", (160, 345), anchor=[0, 0], size=[320, 480]),
            widget("stadium_small", STRIP_BOX[:2], type="pages", size=list(STRIP_BOX[2:])),
            widget("back_btn", (60, 900), style="button-back"),
            widget(None, (320, 900), style="ribbon", title="Stadiums"),
            widget("stadium_random_btn", (320, 80), style="button-blue", size=[300, 80], title="Random stadium"),
        ], anchor=[0, 0], size=[640, 960]),
        *edge_fades(STRIP_BOX, SHOP_GROUND, 5),
    ])


def item_picture(number):
    hue = [20, 35, 0, 280, 200, 120, 50, 45][number]
    body, dark = hsl(hue, 70, 55), hsl(hue, 70, 32)
    shapes = [circle(50, 50, 46, lighter(body, 0.35), **ink(4))]
    if number in (0, 1):  # bats
        shapes.append(polygon([(44, 16), (58, 16), (62, 70), (40, 70)], body, **ink(4)))
        shapes.append(rect(47, 70, 8, 18, dark, 3, **ink(3)))
        if number == 1:
            shapes.append(star(72, 26, 12, "#ffd23f", **ink(3)))
    elif number in (2, 3):  # balls
        shapes.append(circle(50, 52, 26, body, **ink(4)))
        shapes.append(path("M30 40q20 12 40 0M30 64q20-12 40 0", "none", **ink(3, "#ffffff")))
        if number == 3:
            shapes.append(path("M18 30q-8 22 6 40M82 30q8 22-6 40", "none", **ink(4)))
    elif number == 4:  # grip
        shapes.append(rect(38, 18, 24, 66, body, 10, **ink(4)))
        for y in (30, 44, 58, 72):
            shapes.append(rect(38, y, 24, 5, dark))
    elif number == 5:  # drink
        shapes.append(rect(36, 26, 28, 58, body, 8, **ink(4)))
        shapes.append(rect(42, 16, 16, 12, dark, 3, **ink(3)))
        shapes.append(path("M52 40l-8 16h8l-4 14 12-18h-8l4-12Z", "#ffffff"))
    elif number == 6:  # gloves
        shapes.append(path("M30 80v-40q0-8 6-8v-12q0-6 6-6t6 6v12h4v-14q0-6 6-6t6 6v14h2q6 0 6 8v40Z", body,
                           **ink(4)))
        shapes.append(star(50, 62, 10, "#2fbf4f", **ink(2)))
    else:  # kit
        shapes.append(path("M24 34l16-12h20l16 12-8 12-6-4v40H38V42l-6 4Z", body, **ink(4)))
        shapes.append(star(50, 56, 11, "#fff3b0", **ink(2)))
    return document(100, 100, *shapes)


def shirt_picture(shirt):
    body = hsl((shirt * 97) % 360, 65, 50)
    trim = lighter(body, 0.5) if shirt % 2 else darker(body, 0.35)
    return document(100, 100,
                    path("M18 30l20-14h24l20 14-10 16-8-5v45H36V41l-8 5Z", body, **ink(4)),
                    path("M40 16q10 10 20 0", "none", **ink(6, trim)),
                    rect(36, 50 + (shirt % 3) * 10, 28, 6, trim))


def stadium_picture(number):
    # The card tells the grounds apart by their sky, stands and grass, as the grounds themselves do.
    sky = ["#7cc8ff", "#5aa9f0", "#f3a46b", "#1b2a52"][number % 4]
    grass = hsl(96 + (number * 9) % 40, 55, 36 + number % 3 * 3)
    seats = hsl((number * 53) % 360, 65, 50)
    roof = lighter(hsl((number * 53 + 180) % 360, 30, 60), 0.2)
    return document(130, 110,
                    rect(2, 2, 126, 106, sky, 12, **ink(4)),
                    polygon([(6, 46), (20, 24), (110, 24), (124, 46)], roof, **ink(3)),
                    rect(6, 44, 118, 18, seats, **ink(3)),
                    path("M6 62h118v38q0 6-6 6H12q-6 0-6-6Z", grass, **ink(3)),
                    polygon([(58, 64), (72, 64), (80, 104), (50, 104)], "#d9c38a", **ink(2)))


def generate():
    yield "Layers/shop_penal.ExportJson", shop_panel()
    yield "ui/edge_fade.png", EDGE_FADE
    yield "Layers/t_shirt.ExportJson", shirt_card()
    yield "Layers/stadim_small.ExportJson", stadium_card()
    yield "Layers/stadium_room.ExportJson", stadium_room()
    for number, name in enumerate(ITEMS):
        yield f"ToolData/small_item/{name}.png", item_picture(number)
    for shirt in SHIRT_IDS:
        yield f"GameData/t-shirts/{shirt}.png", shirt_picture(shirt)
    for number in range(GROUNDS):
        yield f"GameData/stadium/{number + 8}.png", stadium_picture(number)
