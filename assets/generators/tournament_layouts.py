"""The layouts of the tournament screens and the trophy room, whose bracket and shelves repeat by rule."""

THEME_BUTTONS = ("button-blue", "button-green", "button-purple", "button-navy")
DISC = "tournament_02_round.png"
CENTRE = [0.5, 0.5]
TROPHIES = 12


def widget(name, at=None, children=(), **keys):
    found = {"name": name, "at": at and list(at), "children": list(children), **keys}
    return {key: value for key, value in found.items() if value not in (None, [])}


def label(name, text, at, style="text", **keys):
    return widget(name, at, style=style, text=text, **keys)


def image(name, file, at, size, children=(), **keys):
    return widget(name, at, children, image=file, size=list(size), **keys)


def icon(name, picture, at, side, **keys):
    return image(name, f"ui/icon/{picture}.png", at, (side, side), **keys)


def board(name, at, size, children=(), **keys):
    """Takes the theme's colour."""
    return widget(name, at, children, style="card-light", size=list(size), **keys)


def icon_button(name, style, picture, at):
    return widget(name, at, [icon("icon", picture, (40, 42), 48)], style=style, size=[80, 80])


def themed_buttons(prefix, picture, at):
    return [icon_button(f"{prefix}{theme}", style, picture, at) for theme, style in enumerate(THEME_BUTTONS)]


def corner_buttons():
    return [widget("right_bottom", (640, 0), themed_buttons("back_btn", "back", (-48, 50)), z=6),
            widget("top_right", (640, 960), [icon_button("tinfo0", "button-navy", "info", (-48, -48))], z=6)]


def trophy_counter():
    return widget("trophy_panel", (0, 960), [
        widget(None, (96, -44), style="plate", size=[172, 60]), icon(None, "trophy", (44, -44), 44),
        label("no_of_trophy", "0", (120, -44), "number", fit=96)], z=6)


def seat(letter, x, caption):
    at, middle = (x, 80), (38, 38)
    dots = [image(f"txt_waiting{dot}", DISC, (38 + 18 * (dot - 2), 38), (11, 11), visible=False) for dot in (1, 2, 3)]
    bubble = widget("t_chat_popup", (38, 88), [board("backing", None, (150, 44)), label("text", "", None, "dark", fontSize=20, fit=136)],
                    visible=False)
    view = widget(f"user_{letter}", at, [
        image("disc", DISC, middle, (76, 76)),
        label("user_a_name_0_5", caption, middle, "small"), *dots,
        widget("img_gray", middle, [image(None, DISC, None, (76, 76), color="ink", opacity=150),
                                    image("eliminate_img", "tournament/eliminated.png", None, (46, 46))], opacity=0),
        board("name_panel", (38, -17), (128, 32)), label("name", "TBD", (38, -17), "small", fit=118),
        widget("select_winplayer", (70, 66), [icon("bronze_coin", "star", None, 36)], visible=False), bubble,
    ], size=[76, 76], anchor=CENTRE, z=5)
    return [image(f"liveuser_place_{letter}", "tournament/seat_ring.png", at, (96, 96), visible=False, z=2),
            widget(f"outline_{letter}", at, style="ring", size=[84, 84], z=3), view]


def match(name, at, caption="", width=296, sign_x=0):
    middle = width / 2
    live = widget("vs_live", (middle + sign_x, 80), [widget(None, style="plate-red", size=[62, 34]), label(None, "LIVE", None, "small", fontSize=20)],
                  visible=False, z=4)
    return widget(name, at, [
        widget(None, style="card", size=[width, 130]), label("vs", "VS", (middle, 80), color="gold"), live,
        *seat("a", 72, caption), *seat("b", width - 72, caption)], size=[width, 130], anchor=CENTRE)


def link(*points):
    """A line of the bracket, through corners at right angles."""
    return [widget(None, (min(x1, x2) - 3, min(y1, y2) - 3), size=[abs(x2 - x1) + 6, abs(y2 - y1) + 6], fill="gold")
            for (x1, y1), (x2, y2) in zip(points, points[1:])]


def bracket():
    """The halves come from below and above and meet at the trophy."""
    def quarters(name, way):
        y = 302 * way
        lines = [line for side in (-1, 1) for line in link((190 * side, y), (190 * side, 152 * way), (150 * side, 152 * way))]
        return widget(name, (0, 0), [*lines, match("left_panel", (-158, y)), match("right_panel", (158, y))])

    centre = (320, 508)
    finals = [*link((-76, -100), (-76, -60)), *link((76, 100), (76, 60))]
    return [
        widget("level_1_panel", centre, [quarters("left_panel", -1), quarters("right_panel", 1)], z=1),
        widget("level_2_panel", centre, [*finals, match("right_panel", (0, -152), "Semi"), match("left_panel", (0, 152), "Semi")], z=1),
        widget("level_3_panel", centre, [match("left_panel", (0, 0), "Final", width=560, sign_x=-112)], z=1),
        image("winnerTrophy_glow_back", "ui/rays.png", centre, (220, 220), color="gold", visible=False, z=2),
        image("trophyimg", "tournament/cup.png", centre, (136, 144), [
            widget("img_winner", (68, 90), size=[56, 56], anchor=CENTRE, visible=False),
            board(None, (68, 12), (128, 32), color="navy"), label("name", "TBD", (68, 12), "small", fit=118)], z=2),
    ]


def bottom_bar():
    size, at = (440, 124), (0, 68)
    # Each ball's place is an empty slot, ringed, until its ball is bowled: the next one's ball blinks in it.
    balls = [widget(str(ball), (-128 + 51 * ball, 46), [
        image(None, DISC, None, (46, 46), color="#1d3f73"), image(None, "tournament/ball_slot.png", None, (46, 46)),
        image("img", DISC, None, (40, 40), color="red"),
        label("runlabel", "", None), label("runlabel_0", "", (14, 24), "small", color="gold")]) for ball in range(1, 7)]
    return widget("center_bottm", (320, 0), [
        widget("match_stratTime", (0, 0), [board("liveScore_board", (0, 56), (420, 92)), label("text", "Match Starts in", (-44, 56), "heading"),
                                           label("time_no", "9", (146, 56), "title")], visible=False),
        widget("live_score", (0, 0), [
            board("liveScore_board", at, size), widget("tshirt_img", (-160, 84), size=[68, 68], anchor=CENTRE),
            widget(None, (-160, 84), style="ring", size=[76, 76]), label("player_name", "", (-160, 28), "small", fit=104),
            label("text", "", (50, 104), fit=316), label("playerWinnerInfo", "", (50, 52), "small", wrap=310),
            widget("overpanel", (0, 0), balls)], visible=False),
        widget("fb_share_btn", (0, 52), style="button-blue", title="Share", visible=False),
        label("googleplay_txt_1", "Play Kovalta!", (0, 52), "title", visible=False),
    ], z=6)


def scoreboard():
    def row(figure, title, y, name=None):
        return [label(name or f"txt_{figure}", title, (-92, y), "small", align="left"), label(figure, "", (92, y), align="right")]

    def side(letter, x):
        return widget(f"user_{letter}", (x, 0), [
            widget(None, (0, 204), style="well", size=[208, 284]), widget("img", (0, 286), size=[88, 88], anchor=CENTRE),
            widget(None, (0, 286), style="ring", size=[96, 96]), image("img_tint", DISC, (0, 286), (88, 88), color="ink", opacity=0),
            icon("batsman", "bat", (72, 312), 44), icon("bowler", "ball", (-72, 312), 36), label("name", "TBD", (0, 218), color="gold", fit=190),
            *row("score", "Score", 166), *row("over", "Over", 118, "txt_sover"), *row("score_txt", "Score", 176, "BitmapLabel_208"),
            *row("wickets", "Wickets", 136), *row("sixes", "Sixes", 96),
            board("result", (0, 38), (208, 60), [label("result_text", "Result is awaited!!", None, "small", fontSize=20, wrap=192)], visible=False)])

    # Whichever half was touched, the scoreboard comes to rest in the middle of the screen.
    card = board("player_info_panel_left", (320, 520), (456, 364), [
        widget(None, (0, 0), size=[456, 364], touch=True), side("a", 118), side("b", 338),
        # Under the figures, where the verdicts come once it has gone, not over the pictures.
        label("BitmapLabel_210", "Match Draw!", (228, 38), "title", visible=False)], visible=False, z=9)
    return [card, widget("player_info_panel_right", (320, 520))]


def result_card():
    def banner(name, x, flip):
        return icon(name, "star", (x, 110), 96, flip=flip)

    reward = widget("reward_panel", (0, -190), [
        board("Image_389", None, (440, 150)), label("txt_winner", "Champion's Reward", (0, 38), "heading", fit=410),
        label("txt_runner_up", "Runner-up's Reward", (0, 38), "heading", fit=410),
        icon(None, "coin", (-160, -28), 52), label("reward_coin_amount", "0", (-126, -28), "number", align="left"),
        icon(None, "trophy", (66, -28), 52), label("reward_trophy_no", "0", (100, -28), "number", align="left")], visible=False)
    def prize(name, file, title):
        return widget(name, (0, 130), [image(None, "ui/rays.png", None, (520, 520), color="gold", opacity=130), image(None, file, (0, -20), (300, 319)),
                                       widget(None, (0, 190), style="ribbon", title=title)], visible=False)

    return [
        widget("black_bg", (320, 480), size=[1280, 1920], anchor=CENTRE, fill="#071226e0", visible=False, z=10),
        widget("result_panel", (320, 500), [
            prize("final_winner_trophy", "tournament/cup.png", "Winner"), prize("runner_up_trophy", "tournament/cup_silver.png", "Runner-up"),
            banner("img1", -230, False), banner("img2", 230, True), widget("winner", (0, 150), size=[108, 108], anchor=CENTRE),
            widget(None, (0, 150), style="ring", size=[116, 116]), label("winner_name", "", (0, -80), "title"), reward,
            label("BitmapLabel_460", "Tap to continue", (0, -320))], visible=False, z=12)]


def tournament_screen():
    return widget("root", None, [
        widget(None, (320, 480), size=[1280, 1920], anchor=CENTRE, fill="#07122680"), *bracket(), bottom_bar(), trophy_counter(), *corner_buttons(),
        widget("left_bottom", (0, 0), themed_buttons("chat_btn", "chat", (48, 50)), z=6), *scoreboard(), *result_card()])


def waiting_panel():
    places = [(-231 + 66 * place, 0) for place in range(8)]
    seats = widget("add_player", (0, -110), [
        *(image(str(place), "img.png", at, (60, 60)) for place, at in enumerate(places)),
        *(image(f"{place}_add", "tournament/seat_taken.png", at, (60, 60)) for place, at in enumerate(places)),
        *(image(f"{place}_wait", "tournament/seat_waiting.png", at, (68, 68), visible=False, z=2) for place, at in enumerate(places)),
        widget("filler_bar", (0, -66))], visible=False)
    card = widget("lock_btn", (0, -130), [
        icon("lock_img", "lock", (44, 288), 48), label("BitmapLabel_125_0", "", (250, 288), "heading", fit=350),
        label("BitmapLabel_71_0_0", "", (250, 238), fit=460), label("BitmapLabel_71_0", "Winner takes", (250, 186), "small", color="sky"),
        label("unlock_prize", "", (250, 146), "number"),
        widget("Button_10", (250, 62), [label("amount", "", (130, 46), "heading")], style="button-green", size=[260, 88])],
        style="well", size=[500, 330], visible=False)
    panel = widget("root_panel", (320, 490), [
        widget(None, style="dialog", size=[590, 680]), board("Image_2", (0, 176), (500, 230)),
        image(None, "ui/rays.png", (0, 176), (220, 220), opacity=120),
        image("trophy_4", "tournament/cup.png", (0, 172), (176, 187), visible=False),
        image("trophy_8", "tournament/cup_grand.png", (0, 172), (176, 187), visible=False),
        widget(None, (0, 330), style="ribbon", title="Tournament"), label("joint_player_no_1", "", (0, -10), "title", visible=False), seats,
        label("BitmapLabel_3", "Waiting For Players.", (-170, -256), "heading", align="left", visible=False), card])
    return widget("root", None, [panel, *corner_buttons()])


def rules_popup():
    rows = widget("Image_19", (0, -200), [widget("info_start", (0, 572)), widget("info_end", (0, -8))])
    # The popup of every other screen, with the cup's colour as a rim round the rules; each theme's close
    # button is the one close button of the game.
    closes = [widget(f"exit_btn_{theme}", (262, 352), style="button-close") for theme in range(len(THEME_BUTTONS))]
    return widget("root", None, [widget("rootpanel_0", (320, 480), [
        widget(None, style="dialog", size=[560, 720]), board("Image_48", (0, 10), (530, 650)),
        widget(None, (0, 10), style="well", size=[510, 630]), rows,
        label(None, "Drag to read on", (0, -330), "small"), widget(None, (0, 366), style="ribbon", title="Rules"),
        *closes])])


def message_popup():
    return widget("root", None, [widget(None, style="scrim"), widget("rootpanel", (320, 480), [
        widget(None, style="dialog", size=[540, 400]), icon("wifi", "wifi", (0, 100), 112), icon("panel_tournament_end", "clock", (0, 100), 112),
        label("description", "Popup Description", (0, -4), "heading", fit=480), widget("exit button", (0, -116), style="button-red", title="Exit")])])


def trophy_room():
    def stand(trophy):
        row, column = divmod(trophy, 3)
        grey = "tournament/trophy_grey.png" if trophy < TROPHIES // 2 else "tournament/trophy_grand_grey.png"
        return widget(str(trophy), (-176 + 176 * column, 226 - 162 * row - 50 * (row // 2)), [
            widget(None, (0, -14), style="card", size=[164, 152]), image("active", f"tournament/trophy_{trophy}.png", (0, 2), (100, 106), sink=True),
            image("grey", grey, (0, 2), (100, 106), sink=True), label("wins", "", (0, -70), "small")])

    room = widget("trophyroom", (320, 440), [
        widget(None, (0, -16), style="dialog", size=[596, 820]), widget(None, (0, 390), style="ribbon", title="Trophy Room"),
        label(None, "4 Player Tournaments", (0, 314), color="gold"), label(None, "8 Player Tournaments", (0, -58), color="gold"),
        *(stand(trophy) for trophy in range(TROPHIES)), widget("exit_btn", (272, 386), style="button-close")])
    return widget("root", None, [widget(None, style="scrim"), widget("root_panel", (0, 0), [room, trophy_counter()])])


def trophy_info():
    return widget("root", None, [widget(None, style="scrim"), widget("rootpanel", (320, 480), [
        widget(None, style="dialog", size=[500, 640]), label("trophy_name", "", (0, 260), "title", fit=440),
        image(None, "ui/rays.png", (0, 110), (250, 250), color="gold", opacity=110),
        *(image(str(trophy), f"tournament/trophy_{trophy}.png", (0, 110), (188, 200), visible=False) for trophy in range(TROPHIES)),
        label("text1", "Wins", (-12, -36), "heading", align="right"), label("trophy_no", "", (12, -36), "heading", align="left"),
        label("text2", "", (0, -82)),
        widget("reward_panel", (0, -150), [widget(None, style="well", size=[340, 64]), label(None, "Reward", (-146, 0), align="left"),
                                           label("trophy_point", "", (146, 0), "number", align="right")]),
        widget("clame_btn", (0, -246), style="button-green", title="OK")])])


def generate():
    layouts = {"tournament_panel_8": tournament_screen, "waiting_for_player_panel": waiting_panel, "tournament_info": rules_popup,
               "tournament_popup": message_popup, "trophy_room": trophy_room, "trophy_info": trophy_info}
    for name, layout in layouts.items():
        yield f"ToolData/{name}.ExportJson", layout()
