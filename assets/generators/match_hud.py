"""What is drawn over a match: the overlay in its four themes, the chat bubbles, the timing bar and the card
that shows whom the player waits for. Places are in design units with y upwards."""

from kit.sketch import GOLD, INK, WHITE, circle, document, fade, glow, ink, path, polygon, rect

HUD = "Layers/GamePlay/hud"
THEMES = 4
# The plate, button and card colours of the themes 0 to 3.
THEME_PLATES = ["plate", "plate-blue", "plate-purple", "plate-green"]
THEME_BUTTONS = ["button-blue", "button-navy", "button-purple", "button-green"]
CARD_PLATES = ["plate", "plate-blue", "plate-purple", "plate-green"]

PANEL = (214, 112)
ROW = (300, 46)
OVER_PANEL = (344, 76)
BAR_HEIGHT = 240


# ---- Pictures


def _pictures():
    yield "devision.png", document(38, 6, rect(1, 1, 36, 4, WHITE, 2, **ink(1.2)))
    ring = circle(30, 30, 25, "none", stroke="#ffe066", stroke_width=8) + circle(30, 30, 25, "none", **ink(1.5))
    yield "GameData/player_waiting_timer.png", document(60, 60, ring)
    yield f"{HUD}/ball_slot.png", document(56, 56, circle(28, 28, 25, "#0b1a33", opacity=0.75, **ink(3)))
    yield f"{HUD}/ball_done.png", document(56, 56, circle(28, 28, 25, fade("#56c2ff", "#1e78dc"), **ink(3.5)),
                                            circle(28, 28, 19, "none", stroke=WHITE, stroke_width=2, opacity=0.5))
    yield f"{HUD}/reaction_frame.png", document(56, 272, rect(3, 3, 50, 266, "#132b52", 20, **ink(4)))
    bands = [("#e8453c", 0), ("#ffd23f", 1), ("#3cbf3f", 2), ("#ffd23f", 3), ("#e8453c", 4)]
    fifth = BAR_HEIGHT / 5
    shapes = "".join(rect(0, i * fifth, 28, fifth, colour) for colour, i in bands)
    yield f"{HUD}/reaction_bar.png", document(28, BAR_HEIGHT, shapes)
    yield f"{HUD}/reaction_outline.png", document(34, BAR_HEIGHT + 6, rect(3, 3, 28, BAR_HEIGHT, "none", 6, **ink(3.5)))
    yield f"{HUD}/reaction_tick.png", document(30, 34, polygon([(3, 17), (27, 3), (27, 31)], WHITE, **ink(3)))
    yield f"{HUD}/reaction_glow.png", document(80, 290, rect(0, 0, 80, 290, glow(WHITE)))
    yield f"{HUD}/result_disc.png", document(60, 60, circle(30, 30, 26, WHITE, **ink(3.5)))
    yield f"{HUD}/bubble_tail.png", document(24, 20, path("M2 2h20l-16 16z", "#f2f6fb", **ink(2.5)))


# ---- Pieces of the overlay


def _stars(at, size=24):
    return {"name": "starpanel", "at": at, "size": [5 * size, size], "anchor": [0.5, 0.5],
            "children": [{"name": f"star_{i}", "image": "ui/icon/star_empty.png", "size": [size, size],
                          "at": [(i - 0.5) * size, size / 2]} for i in range(1, 6)]}


def _holder(name, at, side, ring=True):
    children = [{"name": name, "size": [side, side], "anchor": [0.5, 0.5], "mid": [0, 0]}]
    if ring:
        children.insert(0, {"style": "ring", "size": [side + 8, side + 8], "mid": [0, 0]})
    return children, at


def _row(number, mirrored):
    width, height = ROW
    flip = (lambda x: width - x) if mirrored else (lambda x: x)
    align = "right" if mirrored else "left"
    return {
        "name": f"batsman_{number}", "size": [width, height], "at": [0, -height * number - 6 * (number - 1)],
        "children": [
            {"style": "card", "size": [width, height], "mid": [0, 0]},
            {"name": "img", "image": "ui/icon/person.png", "size": [38, 38], "at": [flip(24), height / 2]},
            {"name": "tshirt_img", "image": "ui/icon/shirt.png", "size": [30, 30], "at": [flip(58), height / 2]},
            {"name": "name", "style": "small", "text": "", "align": align, "at": [flip(80), height / 2], "fit": 120},
            _stars([flip(140), height / 2], 22),
            {"name": "striker", "image": "ui/icon/bat.png", "size": [30, 30], "at": [flip(213), height / 2],
             "visible": False},
            {"name": "label", "style": "small", "text": "", "color": "gold", "at": [flip(264), height / 2]},
        ],
    }


def _profile(mirrored, edge):
    """The card that opens below a name: the side's record, and for the opponent the buddy button."""
    width = 300
    x = (lambda v: width - v) if mirrored else (lambda v: v)
    figures = [("chart", "no_of_matches"), ("bat", "Totol_runs_0"), ("star", "succsessPlayer_0"),
               ("trophy", "no_of_trophy")]
    card = [{"style": "plate", "size": [width, 250 if mirrored else 176], "anchor": [0, 0], "at": [0, 0]}]
    for i, (icon, label) in enumerate(figures):
        column, line = i % 2, i // 2
        left = 24 + column * 140
        y = 140 - 48 * line + (74 if mirrored else 0)
        card.append({"name": "trophy" if icon == "trophy" else "", "image": f"ui/icon/{icon}.png",
                     "size": [36, 36], "at": [left + 18, y]})
        card.append({"name": label, "style": "text", "text": "0", "align": "left", "at": [left + 44, y],
                     "fit": 84})
    card.append(_stars([width / 2, 44 + (74 if mirrored else 0)], 28))
    if mirrored:
        card.append({"name": "retrivingData_txt_1", "style": "small", "text": "Retrieving Data...",
                     "at": [width / 2, 116], "visible": False})
        card.append({"name": "buddyBtn", "style": "button-green", "size": [220, 72], "at": [width / 2, 44],
                     "icon": "ui/icon/friends.png", "iconSize": 44})
    for entry in card:
        if not entry.get("name"):
            entry.pop("name", None)
    return {
        "name": "profilepanel", "at": [edge, -(262 if mirrored else 188) - 104], "size": [width, 0],
        "children": [
            {"name": "Panel_15", "size": [width, 250 if mirrored else 176], "anchor": [0, 0], "at": [0, 0],
             "children": card},
            {"name": "player_img", "size": [0, 0], "at": [x(60), 140], "visible": False},
            {"name": "lodingimg", "image": "ui/icon/spinner.png", "size": [64, 64], "at": [width / 2, 190 if mirrored else 120],
             "visible": False},
        ],
    }


def _side(theme, opponent):
    """The player's panel at the top left, or the opponent's at the top right. Both fit side by side on the
    narrowest phone, whose visible width is 443."""
    width, height = PANEL
    x = (lambda v: width - v) if opponent else (lambda v: v)
    align = "right" if opponent else "left"
    picture, names = ("opponentpic", "oppimg") if opponent else ("playerpic", "playerimg")
    holder, _ = _holder(names, None, 60)
    # The rows, cards and lists below are wider than the panel, and hang from its outer edge.
    inner = (lambda v, w: width - v - w) if opponent else (lambda v, w: v)
    return {
        "name": "topRight" if opponent else "topLeft",
        "size": [width, height], "anchor": [1, 1] if opponent else [0, 1], "at": [640 if opponent else 0, 960],
        "children": [
            {"name": "name_popup", "style": THEME_PLATES[theme], "size": [width - 6, height - 6],
             "mid": [0, 0], "touch": True, "sink": True},
            {"image": "ui/icon/person.png", "size": [50, 50], "at": [x(40), 58], "opacity": 160},
            {"name": picture, "size": [60, 60], "anchor": [0.5, 0.5], "at": [x(40), 58], "children": holder},
            {"name": "flag_img", "size": [32, 22], "anchor": [0.5, 0.5], "at": [x(62), 20]},
            {"name": "batsman", "image": "ui/icon/bat.png", "size": [30, 30], "at": [x(18), 20]},
            {"name": "bowler", "image": "ui/icon/ball.png", "size": [30, 30], "at": [x(18), 20], "visible": False},
            {"name": "opponentnamelabel" if opponent else "playernamelabel", "style": "label", "fontSize": 24,
             "text": "", "align": align, "at": [x(76), 84], "fit": 130},
            {"name": "opponentscorelabel" if opponent else "playerscorelabel", "style": "label", "fontSize": 40,
             "color": "gold", "text": "0/0", "align": align, "at": [x(76), 40], "fit": 84},
            {"name": "overlabel", "style": "label", "fontSize": 24, "color": "sky", "text": "0.0",
             "align": "left" if opponent else "right", "at": [x(206), 38]},
            {"name": "info", "at": [inner(4, ROW[0]), 0], "visible": False,
             "children": [_row(1, opponent), _row(2, opponent)]},
            {"name": "ListView", "type": "list", "size": [250, 136], "at": [inner(4, 250), -234],
             "direction": "vertical", "spacing": 6, "bounce": False, "touch": False},
            _profile(opponent, inner(4, 300)),
        ],
    }


def _over_panel():
    slots = []
    for ball in range(1, 7):
        slots.append({
            "name": str(ball), "size": [50, 50], "anchor": [0.5, 0.5], "at": [37 + 54 * (ball - 1), 38],
            "children": [
                {"image": f"{HUD}/ball_slot.png", "size": [50, 50], "mid": [0, 0]},
                {"name": "img", "image": f"{HUD}/ball_done.png", "size": [50, 50], "mid": [0, 0], "visible": False},
                {"name": "runlabel", "style": "label", "fontSize": 28, "text": "", "mid": [0, 1],
                 "visible": False},
                {"name": "runlabel_0", "style": "small", "color": "gold", "text": "", "mid": [0, 30],
                 "visible": False},
            ],
        })
    return {"name": "center_bottom", "size": [OVER_PANEL[0], OVER_PANEL[1] + 16], "anchor": [0.5, 0], "at": [320, 0],
            "children": [
        {"name": "overpanel", "style": "well", "size": list(OVER_PANEL), "anchor": [0, 0], "at": [0, 8],
         "children": slots},
    ]}


def _cards(theme):
    bowler = {"name": "center_left", "size": [0, 0], "at": [640, 480], "visible": False, "children": [
        {"name": "bowler_panel", "style": CARD_PLATES[theme], "size": [300, 150], "anchor": [1, 0.5],
         "at": [-8, 0], "children": [
             {"image": "ui/icon/ball.png", "size": [40, 40], "at": [268, 118]},
             {"name": "img", "size": [92, 92], "at": [62, 78], "anchor": [0.5, 0.5],
              "children": [{"style": "ring", "size": [100, 100], "mid": [0, 0]}]},
             {"name": "tshirt_img", "size": [44, 44], "at": [100, 36], "anchor": [0.5, 0.5]},
             {"name": "type", "style": "heading", "text": "", "at": [200, 92], "fit": 170},
             _stars([200, 44], 28),
         ]},
    ]}
    batsman = {"name": "bottom_right", "size": [0, 0], "at": [640, 0], "visible": False, "children": [
        {"name": "batsman_panel", "style": CARD_PLATES[theme], "size": [280, 120], "anchor": [1, 0],
         "at": [-8, 110], "children": [
             {"image": "ui/icon/bat.png", "size": [40, 40], "at": [244, 86]},
             {"name": "img", "size": [84, 84], "at": [60, 60], "anchor": [0.5, 0.5]},
             _stars([180, 40], 26),
         ]},
    ]}
    return [bowler, batsman]


def _batting_screen(theme):
    chat = {"name": "buttom_left", "size": [120, 110], "at": [0, 0], "children": [
        {"name": "chat_btn", "style": THEME_BUTTONS[theme], "size": [88, 88], "at": [60, 54],
         "icon": "ui/icon/chat.png", "iconSize": 52},
    ]}
    return {"name": "root", "children": [_over_panel(), chat, *_cards(theme), _side(theme, True),
                                         _side(theme, False)]}


def _bubble(own):
    paint, font = ("card-light", "dark") if own else ("card", "small")
    return {"name": "root", "size": [250, 66], "children": [
        {"name": "root_penal", "size": [250, 66], "at": [0, 0], "children": [
            {"name": "popup", "style": paint, "size": [240, 58], "at": [125, 33], "children": [
                {"name": "text", "style": font, "fontSize": 22, "text": "", "mid": [0, 1], "fit": 220},
            ]},
        ]},
    ]}


def _reaction():
    bar = {"name": "left_center", "at": [38, 470], "children": [
        {"name": "reactionBG", "image": f"{HUD}/reaction_frame.png", "at": [0, 0]},
        {"name": "reactionBar", "image": f"{HUD}/reaction_bar.png", "at": [0, 0]},
        {"name": "reactionBarSFX", "image": f"{HUD}/reaction_glow.png", "at": [0, 0], "additive": True},
        {"name": "outLine", "image": f"{HUD}/reaction_outline.png", "at": [0, 0]},
        {"name": "reactionTick", "image": f"{HUD}/reaction_tick.png", "at": [26, 120], "z": 3},
        {"name": "colorPanel", "image": f"{HUD}/result_disc.png", "at": [0, -170]},
        {"name": "runs", "style": "label", "fontSize": 30, "color": "ink", "font": "ui/plain.fnt", "text": "0",
         "at": [0, -168]},
    ]}
    return {"name": "root", "children": [bar]}


def _waiting_card():
    variants = [{"name": f"img_{i}", "style": CARD_PLATES[i], "size": [300, 170], "mid": [0, 0]}
                for i in range(THEMES)]
    panel = {"name": "bowler_panel", "size": [300, 170], "anchor": [1, 0.5], "at": [-8, 0], "children": [
        *variants,
        {"name": "img", "size": [92, 92], "at": [62, 100], "anchor": [0.5, 0.5],
         "children": [{"style": "ring", "size": [100, 100], "mid": [0, 0]}]},
        {"name": "tshirt_img", "size": [44, 44], "at": [104, 56], "anchor": [0.5, 0.5]},
        {"name": "type", "style": "heading", "text": "", "at": [196, 124], "fit": 176},
        _stars([190, 40], 26),
        {"name": "img_batsman", "image": "ui/icon/bat.png", "size": [44, 44], "at": [150, 84], "visible": False},
        {"name": "img_bowler", "image": "ui/icon/ball.png", "size": [44, 44], "at": [150, 84], "visible": False},
        {"image": "ui/icon/clock.png", "size": [40, 40], "at": [244, 84], "opacity": 200},
        {"name": "time_filer", "type": "bar", "image": "GameData/player_waiting_timer.png", "at": [244, 84],
         "visible": False},
    ]}
    return {"name": "root", "children": [{"name": "center_left", "at": [640, 480], "children": [panel]}]}


def generate():
    yield from _pictures()
    for theme in range(THEMES):
        yield f"ToolData/BattingScreen_{theme}.ExportJson", _batting_screen(theme)
    yield "ToolData/read_chat_popup_left.ExportJson", _bubble(True)
    yield "ToolData/read_chat_popup_right.ExportJson", _bubble(False)
    yield "Layers/GamePlay/reactionLayer.json", _reaction()
    yield "ToolData/popup_2.ExportJson", _waiting_card()
