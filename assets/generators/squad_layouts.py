"""The squad screen: its cards, the statistics row, the recruit panel, the team information and the graph."""

from generators.hub_layouts import icon, image, label, tile_button, widget

STARS = 5
PITCHES = 15  # the graph holds this many matches
PITCH = 36    # a graph bar and its gap


def stars(name="starpanel", at=None, side=26):
    return widget(name, at, [icon(f"star_{i + 1}", "star_empty", ((i - 2) * (side + 2), 0), side) for i in range(STARS)])


def face(at):
    """Portrait holder with the role marks, shirt and star badge; the code adds the portrait under tag 10."""
    return [
        widget("player_img", at, [widget(None, style="ring", size=[92, 92])], size=[92, 92], anchor=[0.5, 0.5]),
        widget("tshirt_img", (at[0] + 38, at[1] - 34), size=[34, 34], anchor=[0.5, 0.5]),
        icon("batsman", "play", (at[0] - 40, at[1] + 34), 28),
        icon("bowler", "refresh", (at[0] - 40, at[1] + 34), 28, visible=False),
        icon("star_player_img", "star", (at[0] + 40, at[1] + 34), 30, visible=False),
    ]


def my_players():
    card = widget("player_1", (280, 50), [
        *face((60, 50)),
        # The code writes the name in black: it stands on a light plate.
        image(None, "ui/card_light.png", (230, 50), (216, 78), slice=26),
        label("name", "", None, "dark", align="left", mid=[-152, 16], fit=196, fontSize=24),
        label("player_typ", "", None, "dark", align="left", mid=[-152, -14], fit=196, fontSize=20, color="blue"),
        stars(at=(460, 72), side=20),
        widget(None, (450, 28), style="well", size=[160, 26]),
        widget("health_bar_filer", (450, 28), style="bar-green", size=[150, 18], percent=0),
        icon(None, "energy", (352, 28), 24),
    ], type="button", image="ui/card.png", slice=26, size=[560, 100], sink=False, color="#dfe8f7")
    glow = image("img_opnePanel", "ui/glow.png", (280, 50), (560, 100), visible=False)
    swap = widget("reaplce_anim", (280, 50), style="plate-gold", size=[560, 100], opacity=110, visible=False)
    return widget("root", None, [widget("my_players", (0, 0), [card, glow, swap], size=[560, 100])], size=[560, 104])


# The drawer under a player: his figures on top, and below them the two things to do with him, each a full
# finger's size even where the squad is drawn small.
DRAWER = [560, 176]
DRAWER_BUTTON = [230, 94]


def my_players_info():
    def figure(name, value, caption, x):
        return [label(name, caption, (x, 148), "small", fontSize=20), label(value, "0", (x, 116), "heading", fontSize=28, fit=100)]

    width, height = DRAWER
    info = widget("player_info", (width / 2, height / 2), [
        *figure("matches", "matches_no", "M", 80), *figure("runs", "no_of_runs", "R", 180),
        *figure("best", "best_no", "HS", 280), *figure("50", "50_no", "50", 380), *figure("100", "100_no", "100", 480),
        widget("remove_player", (145, 52), [label(None, "Hire", None, "heading", fontSize=30)], style="button-green", size=DRAWER_BUTTON),
        widget("Button_261", (415, 52), [label(None, "Swap", None, "heading", fontSize=30)], style="button-blue", size=DRAWER_BUTTON),
        widget("replace_anim", (width / 2, height / 2), style="plate-gold", size=DRAWER, opacity=0),
    ], type="image", image="ui/card.png", slice=26, size=DRAWER, color="#c8d6ee")
    return widget("root", None, [info], size=DRAWER,
                  actions={"replace_anim": {"loop": True, "tracks": {"replace_anim": [
                      {"t": 0, "opacity": 0}, {"t": 0.5, "opacity": 60}, {"t": 1, "opacity": 0}]}}})


def my_team():
    top_right = widget("top_right", None, [
        widget("info_btn", (-60, -52), [icon(None, "info", None, 48)], style="button-blue", size=[84, 84]),
        widget("bg", (-100, -110), style="plate-red", size=[38, 38]),
        label("!_anmi", "!", (-100, -110), "text"),
        image("hand", "hub/hand.png", (-60, -130), (70, 84), z=5),
    ])
    top_left = widget("top_left", None, [
        widget("graph_btn", (60, -52), [icon(None, "chart", None, 48)], style="button-blue", size=[84, 84])])
    center_top = widget("center_top", None, [
        widget(None, (0, -60), style="card", size=[340, 110]),
        label(None, "Team Rating", (-80, -30), "small", fit=150),
        stars(at=(70, -30), side=26),
        widget(None, (0, -78), style="well", size=[300, 34]),
        widget("health_bar_filer", (0, -78), style="bar-green", size=[290, 24], percent=0),
        widget("health_bg_btn", (0, -78), size=[300, 34], anchor=[0.5, 0.5]),
        label("timer", "", (0, -78), "small", fit=280, fontSize=20),
    ])
    center_buttom = widget("center_buttom", None, [
        widget("my_team_info", (0, 150), [
            widget(None, style="card", size=[580, 74]),
            label("player_notification", "", (0, 14), "small", fit=560),
            label("player_notification_1", "", (0, -16), "small", fit=560, color="gold"),
        ]),
        label("googleplay_txt", "Kovalta", (0, 196), "small", visible=False),
    ])
    bottom_left = widget("bottom_left", None, [tile_button("fbshare", "button-blue", "share", "Share", (72, 62))])
    bottom_center = widget("bottom_center", None, [tile_button("event_tutorial", "button-green", "play", "Practice", (0, 62))])
    right_bottom = widget("right_bottom", None, [tile_button("chat_btn", "button-navy", "back", "Back", (-72, 62))])
    root_panel = widget("rootpanel", (0, 0), [
        widget(None, (320, 480), style="dialog", size=[600, 640]),
        widget(None, (320, 790), style="ribbon", title="My Squad"),
        widget("ListView_31", (40, 186), type="list", size=[560, 570], direction="vertical", spacing=6, visible=False),
        widget("remove_player", (320, 480), visible=False),
    ], size=[640, 960])
    return widget("root", None, [
        widget(None, style="scrim", opacity=120),
        root_panel, top_right, top_left, center_top, center_buttom, bottom_left, bottom_center, right_bottom])


def recruit_card(name):
    return widget(name, (212, 0), [
        *face((70, 64)),
        image("reaplce_anim", "ui/glow.png", (180, 64), (360, 120), color="#ff7d6b", visible=False),
        label("name", "", None, "text", align="left", mid=[-50, 32], fit=220, fontSize=24),
        label("player_typ", "", None, "small", align="left", mid=[-50, 4], fit=220, fontSize=20),
        stars(at=(210, 30), side=22),
    ], type="image", image="ui/card.png", slice=26, size=[360, 128], anchor=[0.5, 0.5])


def remove_players_panel():
    def buy(k, y):
        return widget(f"purchase{k}_btn", (505, y), [label("amount", "", None, "text", fit=150)], style="button-green", size=[170, 70])

    def search(name, caption, y, style):
        return widget(name, (175, y), [
            label(None, caption, None, "small", mid=[-40, 14], fit=180),
            label("amount", "", None, "text", mid=[-40, -14], fit=200),
            icon("Image_74", "search", None, 44, mid=[90, 0]),
        ], style=style, size=[270, 78])

    current = widget("player", (320, 715), [
        *face((70, 64)),
        label("name", "", None, "text", align="left", mid=[-100, 30], fit=260, fontSize=28),
        label("player_typ", "", None, "small", align="left", mid=[-100, 2], fit=220, fontSize=20),
        stars(at=(230, 30), side=22),
        widget(None, (405, 30), style="well", size=[150, 24]),
        widget("health_bar_filer", (405, 30), style="bar-green", size=[140, 16], percent=0),
    ], type="image", image="ui/card.png", slice=26, size=[500, 128], anchor=[0.5, 0.5], color="#ffe7a8")
    panel = widget("remove_player", (0, 0), [
        widget(None, (320, 450), style="dialog", size=[620, 760]),
        widget(None, (320, 815), style="ribbon", title="Hire a Player"),
        current,
        icon("Image_78", "down", (250, 632), 36), icon("Image_78_0", "down", (390, 632), 36),
        recruit_card("opponent0"), recruit_card("opponent0_1"), recruit_card("opponent2"),
        buy(0, 540), buy(1, 400), buy(2, 260),
        search("next_playerbtn", "New Search", 150, "button-blue"),
        widget("star_playerbtn", (465, 150), [
            label(None, "Star Search", None, "small", mid=[-40, 14], fit=180),
            label("amount", "", None, "text", mid=[-40, -14], fit=200),
            icon("Image_74", "star", None, 44, mid=[90, 0]),
        ], style="button-gold", size=[270, 78]),
        widget("back_btn", (582, 815), style="button-close"),
    ], size=[640, 960])
    # The cards rest at x = 212 of their rows; the rows sit under each other.
    for card, y in zip(panel["children"][5:8], (540, 400, 260)):
        card["at"] = [212, y]
    top_right = widget("top_right", None, [
        widget("coinBtn", (-125, -45), [icon(None, "coin", None, 40, mid=[-82, 0]),
                                        label("totalcoinlabel", "^0", None, "number", mid=[22, 0], fit=160)],
               style="button-navy", size=[230, 68])])
    trophy = widget("trophy_panel", None, [
        widget(None, (125, -45), style="plate", size=[230, 68]),
        icon(None, "trophy", (43, -45), 40),
        label("no_of_trophy", "}0", (147, -45), "number", fit=160)])
    return widget("root", None, [widget(None, style="scrim"), panel, top_right, trophy])


def my_team_info_panel():
    lines = ["Batsmen bat in the order of the list;", "bowlers bowl in theirs.",
             "Tap a player to see his figures,", "swap him with another of his role", "or hire someone new.",
             "Every match tires the players;", "they rest over time."]
    return widget("root", None, [widget(None, style="scrim"), widget("rootpanel", (320, 480), [
        widget(None, style="dialog", size=[580, 520]),
        widget(None, (0, 250), style="ribbon", title="Team Info"),
        *[label(None, line, (0, 150 - 44 * i), "text", fit=520) for i, line in enumerate(lines)],
        widget("back_btn", (262, 240), style="button-close"),
    ])])


# The chart's frame, in the panel's units: bars stand on the floor and reach the roof when full, one pitch apart
# from the first bar's middle.
CHART_FLOOR, CHART_ROOF = 50, 450
CHART_LEFT, CHART_RIGHT = 40, 500
FIRST_BAR = 60
SUCCESS_GREEN = "#84ff00"


def chart_frame():
    """Grid lines at every quarter, the runs (0 to 36) on the left and the success on the right, the floor
    heavier than the rest, and the matches counted below it."""
    parts = []
    for quarter in range(5):
        y = CHART_FLOOR + (CHART_ROOF - CHART_FLOOR) * quarter / 4
        parts.append(widget(None, ((CHART_LEFT + CHART_RIGHT) / 2, y), size=[CHART_RIGHT - CHART_LEFT, 4 if quarter == 0 else 2], anchor=[0.5, 0.5],
                            fill="#8fd0ff" if quarter == 0 else "#8fd0ff40"))
        parts.append(label(None, str(9 * quarter), (CHART_LEFT - 20, y), "small", color="sky"))
        parts.append(label(None, f"{25 * quarter}%", (CHART_RIGHT + 36, y), "small", color="green"))
    parts.append(widget(None, (CHART_LEFT, (CHART_FLOOR + CHART_ROOF) / 2), size=[4, CHART_ROOF - CHART_FLOOR], anchor=[0.5, 0.5],
                        fill="#8fd0ff"))
    parts.append(label("matches_caption", "Matches", ((CHART_LEFT + CHART_RIGHT) / 2, -6), "small", color="sky"))
    parts.append(label("runs_caption", "Runs", (CHART_LEFT - 12, CHART_ROOF + 32), "small", color="sky"))
    return parts


def teamgraph():
    panel = widget("remove_player", (30, 200), [
        widget(None, (290, 300), style="dialog", size=[600, 660]),
        widget(None, (290, 620), style="ribbon", title="Team Graph"),
        # The legend: a bar is a match's runs, in a room or in a cup; the line is the success after it.
        # Each word starts just after its sign, with room to grow where the chart is drawn small.
        image(None, "sprites/graph_rooms_match.png", (77, 540), (44, 24)),
        label(None, "Rooms", (103, 540), "small", color="sky", align="left"),
        image(None, "sprites/graph_tournametn.png", (231, 540), (44, 24)),
        label(None, "Cups", (257, 540), "small", color="sky", align="left"),
        widget(None, (365, 540), size=[40, 5], anchor=[0.5, 0.5], fill=SUCCESS_GREEN),
        image(None, "sprites/graph_point.png", (365, 540), (16, 16)),
        label(None, "Success %", (389, 540), "small", color="green", align="left"),
        *chart_frame(),
        label("empty_text", "Play a match to see your form here", (290, 250), "small", wrap=400, visible=False),
        widget("p_rooms_match", (FIRST_BAR, 285), type="bar", image="sprites/graph_rooms_match.png", size=[400, PITCH - 6], visible=False),
        widget("p_tournament", (FIRST_BAR, 285), type="bar", image="sprites/graph_tournametn.png", size=[400, PITCH - 6], visible=False),
        widget("back_btn", (562, 620), style="button-close"),
    ], size=[580, 640])
    return widget("root", None, [widget(None, style="scrim"), panel])


def bar_picture(top, bottom):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="60" height="16"><defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{bottom}"/><stop offset="1" stop-color="{top}"/></linearGradient></defs>'
            f'<rect x="1" y="3" width="58" height="10" rx="4" fill="url(#g)" stroke="#fff" stroke-width="1.5"/></svg>')


TROPHY = ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><path d="M10 4h20v10a10 10 0 0 1-20 0z" fill="#ffd23f" stroke="#7a5200" stroke-width="2"/>'
          '<path d="M10 8H4a6 6 0 0 0 6 8M30 8h6a6 6 0 0 1-6 8" fill="none" stroke="#ffd23f" stroke-width="3"/>'
          '<rect x="17" y="24" width="6" height="6" fill="#e0a800"/><rect x="11" y="30" width="18" height="6" rx="2" fill="#ffd23f" stroke="#7a5200" stroke-width="2"/></svg>')


def generate():
    layouts = {"my_team": my_team, "my_players": my_players, "my_players_info": my_players_info,
               "remove_players_panel": remove_players_panel, "my_team_info_panel": my_team_info_panel, "teamgraph": teamgraph}
    for name, layout in layouts.items():
        yield f"Layers/{name}.ExportJson", layout()
    yield "sprites/graph_rooms_match.png", bar_picture("#56c2ff", "#1d5fa8")
    yield "sprites/graph_tournametn.png", bar_picture("#ff9f1c", "#a84d00")
    yield "sprites/trophy_icon.png", TROPHY
    yield "sprites/graph_point.png", ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">'
                                      f'<circle cx="8" cy="8" r="6" fill="{SUCCESS_GREEN}" stroke="#10233f" stroke-width="2"/></svg>')
    yield from swap_armature()


def swap_armature():
    """Two arrows turning about the swap button: "Animation1", looping."""
    from kit.rig import Movement, Part, Place, armature

    arrows = ('<path d="M-14 -4a14 14 0 0 1 24-8l3-4 2 12-12-1 4-3a9 9 0 0 0-16 5z" fill="#ffd23f" stroke="#7a5200" stroke-width="1.5"/>'
              '<path d="M14 4a14 14 0 0 1-24 8l-3 4-2-12 12 1-4 3a9 9 0 0 0 16-5z" fill="#ffd23f" stroke="#7a5200" stroke-width="1.5"/>')
    parts = {"arrows": Part((-20, -20, 40, 40), arrows)}
    frames = [{"arrows": Place("arrows", 0, 0, turn=-12 * i)} for i in range(30)]
    return armature("player_replace_anim", parts, [Movement("Animation1", frames, loop=True)], box=(40, 40))
