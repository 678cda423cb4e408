"""The lobby and result screen, the toss popup, team selection and their popups, with the few pictures
that only they show."""

INK = "#10233f"
PANEL = (290, 500)
# In a card: the photo's middle and the name's line; a best performer's row leaves its score room.
PHOTO_Y = 398
NAME_Y = 296
PERFORMER_NAME_FIT = 124
PERFORMER_SCORE_FIT = 60
HIRE_CARD = (118, 206)
DRAW_CARD_HEIGHT = 430
STARS = 5


def widget(name, at=None, children=(), **keys):
    found = {"name": name, "at": at and list(at), "children": list(children), **keys}
    return {key: value for key, value in found.items() if value not in (None, [])}


def label(name, text, at, style="text", **keys):
    return widget(name, at, style=style, text=text, **keys)


def image(name, file, at, size, children=(), **keys):
    return widget(name, at, children, image=file, size=list(size), **keys)


def icon(name, picture, at, side, **keys):
    return image(name, f"ui/icon/{picture}.png", at, (side, side), **keys)


def holder(name, at, side, children=(), **keys):
    """A square into which the game puts a picture."""
    return widget(name, at, children, size=[side, side], anchor=[0.5, 0.5], **keys)


def plate(name, style, at, size, children=(), **keys):
    return widget(name, at, children, style=style, size=list(size), **keys)


def star_panel(name, at, side=22):
    stars = [icon(f"star_{i + 1}", "star_empty", ((i - 2) * (side + 2), 0), side) for i in range(STARS)]
    return widget(name, at, stars)


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'stroke-linejoin="round" stroke-linecap="round">{body}</svg>')


# ---- Pictures

def avatar(shirt, skin):
    """A face in the search column: who it will be is not known yet."""
    return svg(110, 110, f'''
      <circle cx="55" cy="55" r="52" fill="#2c62b3" stroke="{INK}" stroke-width="5"/>
      <path d="M18 96a37 30 0 0 1 74 0 52 52 0 0 1-74 0Z" fill="{shirt}" stroke="{INK}" stroke-width="4"/>
      <circle cx="55" cy="45" r="21" fill="{skin}" stroke="{INK}" stroke-width="4"/>
      <path d="M33 40a22 20 0 0 1 44 0Z" fill="{shirt}" stroke="{INK}" stroke-width="4"/>
      <text x="55" y="56" font-family="sans-serif" font-weight="bold" font-size="24" text-anchor="middle"
            fill="{INK}">?</text>''')


def pointer():
    return svg(64, 80, f'''<path d="M26 8q6-6 12 0v30l14 4q8 3 6 12l-6 20H22L8 52q-3-7 4-9l14 6Z"
      fill="#ffe0bd" stroke="{INK}" stroke-width="5"/>''')


def versus():
    return svg(140, 110, f'''<path d="M14 12h112l-14 86H28Z" fill="#e8453c" stroke="{INK}" stroke-width="6"/>
      <text x="70" y="76" font-family="sans-serif" font-weight="900" font-size="50" text-anchor="middle"
            fill="#ffd23f" stroke="{INK}" stroke-width="3">VS</text>''')


def ring_picture():
    return svg(100, 100, f'<circle cx="50" cy="50" r="44" fill="none" stroke="#ffd23f" stroke-width="9"/>')


def white_disc():
    return svg(100, 100, '<circle cx="50" cy="50" r="48" fill="#ffffff"/>')


def item_glow():
    rays = "".join(f'<path d="M50 50 46 2h8Z" fill="#ffd23f" opacity=".55" transform="rotate({a} 50 50)"/>'
                   for a in range(0, 360, 30))
    return svg(100, 100, rays + '<circle cx="50" cy="50" r="20" fill="#fff3b0" opacity=".6"/>')


# ---- Lobby and result

def player_panel(name, opponent):
    """One side: photo and name in the lobby; the best performers, score and reward on the result."""
    middle = PANEL[0] / 2

    def performer(slot, y):
        return widget(slot, (middle, y), [
            widget(None, style="card-light", size=[266, 48], anchor=[0.5, 0.5]),
            holder("tshirt_img", (-108, 0), 44), holder("img", (-108, 2), 40),
            label("name", "", (-78, 0), "dark", fontSize=21, align="left", fit=PERFORMER_NAME_FIT),
            label("score", "", (118, 0), "dark", fontSize=24, align="right", fit=PERFORMER_SCORE_FIT)])

    # The search reel turns inside the photo's frame.
    search = [widget("opponents", (middle - 55, PHOTO_Y - 65), type="scroll", size=[110, 130], clip=True,
                     touch=False)]
    children = [
        widget("card", style="card", size=list(PANEL)),
        image("popup_selected", "ui/glow.png", (middle, PHOTO_Y), (190, 190), visible=False),
        widget("img", (middle, PHOTO_Y), [image(None, "ToolData/avatar_02.png", None, (124, 124), z=-1),
                                      widget(None, style="ring", size=[138, 138], mid=[0, 0])],
               size=[130, 130], anchor=[0.5, 0.5]),
        holder("flag_img", (middle + 92, 448), 44),
        label("name", "", (middle, NAME_Y), "heading", fit=160),
        plate("amount_bg", "well", (middle, 246), (200, 60), anchor=[0.5, 0.5]),
        label("amount", "", (middle, 246), "number", fit=180),
        widget("batsman", (0, 0), [performer("batsman_1", 246), performer("batsman_2", 192)], visible=False),
        widget("bowler", (0, 0), [performer("bowler_1", 138)], visible=False),
        label("BitmapLabel_373", "Score", (70, 88), "small", visible=False),
        label("score_txt", "", (180, 88), "number", fit=170, visible=False),
        widget("reward_panel", (middle, 38), [
            widget(None, style="well", size=[266, 60], anchor=[0.5, 0.5]),
            label("points", "Points", (-86, 0), "small"),
            label("pointsno", "0", (-22, 0), "number", fontSize=28, fit=56),
            icon(None, "coin", (34, 0), 32), label("reward_txt", "0", (90, 0), "number", fontSize=28, fit=80),
        ], visible=False),
        # Across the foot of the photo, so that the top of the card is left to the chat bubble.
        plate("winner_bar", "plate-gold", (middle, PHOTO_Y - 58), (200, 46), [label(None, "WINNER", None, "text")],
              anchor=[0.5, 0.5], visible=False),
        widget("profilepanel", (0, 0), [widget("Panel_15", (middle, 250), [
            label("retrivingData_txt", "Retrieving Data...", None, "small", visible=False)])], visible=False),
        # Over the top edge of the card, clear of the face and of the name.
        widget("chat_bar", (middle, PANEL[1] - 14), [
            widget(None, style="card-light", size=[250, 58], anchor=[0.5, 0.5]),
            label("chat_label", "", None, "dark", fontSize=21, fit=232)], visible=False, z=8),
    ]
    if opponent:
        children += search + [
            # Beside the photo, between the flag and the name, clear of both at its touch size.
            widget("buddyBtn", (PANEL[0] - 34, PHOTO_Y - 28), [icon("icon", "plus", None, 40)], style="button-green",
                   size=[64, 64], visible=False),
            widget("touchimg", None, size=list(PANEL), z=9)]
    return widget(name, (20 if not opponent else 330, 280), children, size=list(PANEL), z=2)


def result_screen():
    status = label("rematch_label_normal", "Finding Players...", (190, 48), "text", fit=340, children=[
        plate("multilabel", "plate-red", (340, 30), (60, 40), [label(None, "x2", None, "small")],
              anchor=[0.5, 0.5], visible=False)])
    rematch = widget("rematch_btn", (320, 222), [
        status,
        icon("rematch_coins", "coin", (128, 48), 40, visible=False),
        icon("remtch_img_normal", "refresh", (152, 48), 40, visible=False),
        icon("remtch_img_select", "refresh", (152, 48), 40, color="gold", visible=False),
    ], style="button-green", size=[400, 96], z=3)
    controls = widget("buttom_center", (320, 0), [
        label("BitmapLabel_37", "Batting Controls", (0, 150), "small"),
        widget("swip_btn", (-150, 76), [label(None, "Swipe", None, "text")], style="button-navy", size=[150, 76]),
        widget("tuch_btn", (150, 76), [label(None, "Tap", None, "text")], style="button-navy", size=[150, 76]),
        plate("swip_btn_select", "plate-green", (-150, 76), (150, 76), [label(None, "Swipe", None, "text")],
              anchor=[0.5, 0.5]),
        plate("tuch_btn_select", "plate-green", (150, 76), (150, 76), [label(None, "Tap", None, "text")],
              anchor=[0.5, 0.5]),
        widget("fbshare", (0, 76), [icon("icon", "share", None, 44)], style="button-blue", size=[76, 76],
               visible=False),
    ], z=4)
    return widget("root", children=[
        widget(None, (0, 0), size=[640, 960], fill="#16335f"),
        image(None, "ui/rays.png", (320, 600), (760, 760), opacity=40),
        widget("top_left", (0, 960), [widget("timepanel", (190, -52), [
            image("time_filer", "ui/ring.png", None, (72, 72)), label("timer", "", None, "number")])],
               visible=False, z=5),
        widget("cancal_btn", (58, 902), style="button-back", z=6),
        widget("top_right", (640, 960), [widget("coinBtn", (-124, -54), [
            label("totalcoinlabel", "^0", (110, 32), "number", fit=190)],
            style="plate", size=[220, 64], anchor=[0.5, 0.5])], z=5),
        widget("bundry_panal", (320, 830), [widget(None, style="ribbon", size=[420, 84], mid=[0, 0]),
                                             label("roomname", "", None, "heading", fit=360)], z=3),
        label("vs", "VS", (320, 580), "title", z=3),
        player_panel("player_panal", False),
        player_panel("opponent_panal", True),
        rematch,
        widget("rematch", (320 - 48, 222), [icon("icon", "refresh", None, 36)], style="button-gold",
               size=[52, 64], visible=False, z=4),
        controls,
        widget("buttom_left", (0, 0), [widget("chat_btn", (64, 64), [icon("icon", "chat", None, 48)],
                                              style="button-blue", size=[84, 84], visible=False)], z=4),
        widget("player_info_panel_left", (320, 490), draw_card(), style="card", size=[560, DRAW_CARD_HEIGHT],
               anchor=[0.5, 0.5], visible=False, z=7),
        image("hand", "ToolData/hand.png", (390, 140), (64, 80), visible=False, z=7),
    ])


def draw_side(name, x):
    return widget(name, (x, 172), [
        label("name", "", (0, 150), "heading", fit=230),
        label("score", "", (0, 110), "number", fit=200),
        label("txt_wickets", "Wickets", (-60, 70), "small"),
        label("wickets", "", (60, 70), "number"),
        label("txt_sixes", "Sixes", (-60, 36), "small"),
        label("sixes", "", (60, 36), "number"),
        label("txt_tossHeader", "1st innings", (-60, 2), "small"),
        label("txt_toss", "", (60, 2), "small"),
        label("result", "", (0, -40), "small", fit=250),
    ])


# The card that explains how a drawn tournament match was decided: the two sides' figures, and under them the
# verdict on lines of its own.
def draw_card():
    return [
        draw_side("user_a", 140), draw_side("user_b", 420),
        label("BitmapLabel_210", "Tie-break", (280, DRAW_CARD_HEIGHT - 30), "small"),
        widget("result", (280, 0), [label("result_text", "", (0, 74), "heading", fit=520),
                                    label("result_text_0", "", (0, 30), "text", fit=520)]),
    ]


# ---- Toss

def toss_screen():
    popup = widget("tosspopup", None, [
        widget(None, style="dialog", size=[500, 380], mid=[0, 0]),
        widget(None, (250, 380), [widget(None, style="ribbon", size=[360, 84], mid=[0, 0]),
                                  label(None, "Toss", None, "heading")]),
        icon("coin", "coin", (250, 222), 130),
        icon("batsmanimg", "bat", (250, 222), 150),
        icon("bolwerimg", "ball", (250, 222), 130),
        label("roletext", "", (250, 80), "heading", fit=440),
    ], size=[500, 380], anchor=[0.5, 0.5])
    flip = [{"t": 0}, {"t": 0.25, "scaleX": -1, "y": 40}, {"t": 0.5, "scaleX": 1, "y": 70},
            {"t": 0.75, "scaleX": -1, "y": 40}, {"t": 1.0, "scaleX": 1, "y": 0}]
    return widget("root", children=[widget("rootpanel", (320, 480), [popup])],
                  actions={"toss_anim": {"loop": True, "tracks": {"coin": flip}}})


# ---- Team selection

def hire_card(name, x, role):
    width, height = HIRE_CARD
    picture = "bat" if role == "batsman" else "ball"
    return widget(name, (x, 0), [
        widget("selection_panel", None, size=[width, height], style="card", touch=True, sink=True),
        holder("tshirt_img", (width / 2, 136), 84),
        holder("player_img", (width / 2, 140), 80),
        icon(None, picture, (22, height - 22), 28),
        star_panel("starpanel", (width / 2, 72), 18),
        label("BitmapLabel_36", "", (width / 2, 30), "small", fit=width - 12),
        widget("disabled", None, size=[width, height], fill="#10233fa8", visible=False),
        widget("selection", (width - 22, height - 22), [icon(None, "check", None, 40)], visible=False),
        widget("lock_panel", None, [widget(None, size=[width, height], fill="#10233fc0"),
                                    icon(None, "lock", (width / 2, height / 2), 48)], visible=False),
    ], size=[width, height], anchor=[0.5, 0.5])


def hire_row(name, prefix, role, y):
    spacing = 124
    cards = [hire_card(f"{prefix}{i + 1}", 72 + spacing * i, role) for i in range(5)]
    return widget(name, (0, y), cards)


def versus_side(name, x, own):
    sign = 1 if own else -1
    middle = sign * 160

    def hired(group, y, count):
        slots = [widget(f"plyer_{i}", (middle + (i - 2) * 56, y), [
            image(None, "ui/card_light.png", None, (52, 52)), holder("img", None, 48)], visible=False)
            for i in range(count)]
        return widget(group, (0, 0), slots)

    def items(row, y):
        return widget(row, (0, 0), [image("active_item", "ui/well.png", (middle, y), (44, 44), visible=False),
                                    label("matches_no", "", (middle, y - 30), "small", visible=False)])

    return widget(name, (x, 470), [
        widget(None, (middle, 0), [widget(None, style="card", size=[300, 420], mid=[0, 0])]),
        widget("img", (middle, 130), [widget(None, style="ring", size=[138, 138], mid=[0, 0])],
               size=[130, 130], anchor=[0.5, 0.5]),
        label("name", "", (middle, 40), "heading", fit=270),
        icon("batsman", "bat", (middle - sign * 100, 170), 56, visible=False),
        icon("bowler", "ball", (middle - sign * 100, 170), 48, visible=False),
        hired("batsman_player_img", -64, 5),
        hired("bowler_player_img", -122, 3),
        items("row_up", -160),
        items("row_down", -196),
    ])


def player_selection():
    loading = widget("center", (320, 0), [
        label(None, "Getting the match ready...", (0, 176), "text"),
        widget(None, (0, 120), [widget(None, style="well", size=[460, 52], mid=[0, 0])]),
        widget("loadingbar", (0, 120), style="bar-gold", size=[440, 34], percent=0),
    ], visible=False, z=5)
    return widget("root", children=[
        widget(None, (0, 0), size=[640, 960], fill="#16335f"),
        widget("root_panel", (0, 0), [
            label(None, "Hire Batsmen", (320, 790), "title"),
            hire_row("batsman_selection", "batsman_0", "batsman", 660),
            label(None, "Hire Bowlers", (320, 510), "title"),
            hire_row("Bowlers_selection", "Bowler_0", "bowler", 380),
        ], size=[640, 960]),
        widget("loding_screen", (0, 0), [
            versus_side("Player", 0, True), versus_side("opponents", 640, False),
            image("vs_img", "ToolData/vs.png", (320, 960), (140, 110), z=2),
        ], visible=False),
        image("my_team_info", "ui/card.png", (320, 800), (600, 96), [
            label("player_notification", "", (300, 66), "small", fit=570),
            label("player_notification_1", "", (300, 28), "small", fit=570)], slice=26, visible=False),
        widget("bottom_center", (320, 0), [
            label(None, "Hiring closes in", (0, 200), "text"),
            widget("timepanel", (0, 110), [image("time_filer", "ui/ring.png", None, (96, 96)),
                                           label("timer", "5", None, "title")]),
        ], z=4),
        widget("top_right", (640, 960), [widget("coinBtn", (-124, -54), [
            label("totalcoinlabel", "^0", (110, 32), "number", fit=190)],
            style="plate", size=[220, 64], anchor=[0.5, 0.5])], z=4),
        loading,
    ])


# ---- Popups of the result screen

def popup(ribbon, size, children):
    width, height = size
    return widget("root", children=[widget(None, style="scrim"), widget("Panel", (320, 480), [
        widget(None, style="dialog", size=list(size), mid=[0, 0]),
        widget(None, (width / 2, height), [widget(None, style="ribbon", size=[420, 84], mid=[0, 0]),
                                           label(None, ribbon, None, "heading")]),
        widget("cancel_btn", (width - 22, height - 22), style="button-close"),
        *children], size=list(size), anchor=[0.5, 0.5])])


def member_card(name, at, width=250):
    def centred(widget_keys, offset):
        widget_keys.pop("at", None)
        widget_keys["mid"] = list(offset)
        return widget_keys

    left = -width / 2 + 50
    return widget(name, at, [
        widget(None, style="card", size=[width, 150], mid=[0, 0]),
        centred(holder("tshirt_img", None, 74), (left, 10)), centred(holder("img", None, 64), (left, 14)),
        centred(label("name", "", None, "text", fit=width - 110), (30, 46)),
        centred(label("type", "", None, "small", fit=width - 110), (30, 12)),
        centred(label("hs_txt", "HS", None, "small"), (left, -46)),
        centred(label("no_of_runs", "", None, "number", fontSize=28, fit=width - 110), (30, -30)),
    ], size=[width, 150], anchor=[0.5, 0.5])


# The pictogram of each shop item, in the shop table's order, as the best-score rewards print it.
REWARD_PICTOGRAMS = ("bat", "bat", "ball", "refresh", "wicket", "energy", "star", "shirt")


def best_score():
    # Each reward prints as a black pictogram on a light token, with its count on a navy tab at its corner.
    def token(i, picture):
        return icon(f"item{i}", picture, (60 + 66 * i, 22), 40, visible=False, children=[
            image(None, "ui/token.png", (20, 20), (52, 52), z=-1),
            widget(None, (42, 33), style="card", size=[30, 26], z=1)])

    def count(i):
        return label(f"text{i + 1}", "", (60 + 66 * i, -10), "small", visible=False)

    items = [token(i, picture) for i, picture in enumerate(REWARD_PICTOGRAMS)]
    counts = [count(i) for i in range(len(REWARD_PICTOGRAMS))]
    return popup("Personal Best!", (580, 720), [
        label("text_header_0", "New best in this match", (290, 636), "heading", color="gold"),
        member_card("player_1", (290, 450), 500),
        widget("ListView_76", (30, 292), type="list", size=[520, 320], direction="vertical", spacing=8),
        widget("reward_panel", (0, 204), [label(None, "Rewards", (290, 73), "text"),
                                          widget(None, style="well", size=[540, 64], at=[290, 18]),
                                          *items, *counts]),
        widget("row_up", (0, 0), [image("active_item", "ui/well.png", (290, 140), (52, 52), visible=False),
                                label("matches_no", "", (290, 110), "small")]),
        widget("my_team_btn", (290, 54), [label(None, "My Team", None, "text")], style="button-green",
               size=[240, 80]),
    ])


def best_score_row():
    return widget("root", size=[520, 156], children=[widget("player_panel", None, [
        member_card("player_1", (130, 78), 254), member_card("player_2", (390, 78), 254)], size=[520, 156])])


def ability_increase():
    return popup("Ability Up!", (580, 720), [
        label(None, "Your players have grown stronger", (290, 600), "text", fit=520),
        label("coin_txt", "0  ^", (290, 540), "number", fit=300),
        widget("ListView_106", (30, 150), type="list", size=[520, 350], direction="vertical", spacing=8),
        widget("my_team_btn", (290, 64), [label(None, "My Team", None, "text")], style="button-green",
               size=[240, 80]),
    ])


def ability_row():
    card = widget("bowler_panel", (0, 3), [
        widget(None, style="card", size=[500, 150]),
        holder("tshirt_img", (70, 78), 90), holder("img", (70, 82), 80),
        label("type", "", (300, 118), "text", fit=300),
        label("text_header_Stamina", "Stamina", (190, 78), "small", align="left"),
        label("text_header_batsman", "Batting", (190, 44), "small", align="left", visible=False),
        label("text_header_fast", "Pace", (190, 44), "small", align="left", visible=False),
        label("text_header_spin", "Spin", (190, 44), "small", align="left", visible=False),
        star_panel("starpanel", (360, 44), 22),
        icon("Image_131", "up", (460, 78), 32, color="green"),
        icon("Image_131_0", "up", (460, 44), 32, color="green"),
    ], size=[500, 150])
    return widget("root", size=[500, 156], children=[
        widget("Panel_207_0", (0, 0), [widget("center_left_0", (0, 0), [card])], size=[500, 156])])


def generate():
    layouts = {
        "Result Screen": result_screen, "toss_screen": toss_screen, "player_selection": player_selection,
        "my_best_score": best_score, "my_best_score_panel": best_score_row,
        "ability_increase": ability_increase, "ability_increase_scroll": ability_row,
    }
    for name, layout in layouts.items():
        yield f"ToolData/{name}.ExportJson", layout()
    yield "ToolData/avatar_01.png", avatar("#e8453c", "#f1c59c")
    yield "ToolData/avatar_02.png", avatar("#3cbf3f", "#a8734f")
    yield "ToolData/hand.png", pointer()
    yield "ToolData/vs.png", versus()
    yield "ToolData/white.png", white_disc()
    yield "ToolData/time_filer.png", ring_picture()
    yield "ToolData/small_item/bg_amim.png", item_glow()
