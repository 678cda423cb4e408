"""The layouts of the logo, the start-up screen, the hub, its room pages and the energy popup."""

ROOMS = 8  # rows of the room table; each page has a prize glow per room id and a hidden mark per page
ROOM_COLOURS = ("#7be04f", "#56c2ff", "#ffe066", "#ff9f1c", "#ff7d6b", "#f5a9ff", "#9fd8ff", "#ffd23f")


def widget(name=None, at=None, children=(), **keys):
    found = {"name": name, "at": at and list(at), "children": list(children), **keys}
    return {key: value for key, value in found.items() if value not in (None, [])}


def label(name, text, at=None, style="text", **keys):
    return widget(name, at, style=style, text=text, **keys)


def image(name, file, at, size, **keys):
    return widget(name, at, image=file, size=list(size), **keys)


def icon(name, picture, at, side, **keys):
    return image(name, f"ui/icon/{picture}.png", at, (side, side), **keys)


def tile_button(name, style, picture, caption, at, **keys):
    """A square button of the bottom bar: an icon over its caption."""
    return widget(name, at, [icon("icon", picture, None, 50, mid=[0, 14]), label("caption", caption, None, "small", mid=[0, -30], fit=104)],
                  style=style, size=[116, 104], **keys)


def mode_button(name, style, title, line):
    return widget(name, (0, 0), [
        label("title", title, None, "heading", fontSize=44, mid=[50, 20], fit=330),
        label("line", line, None, "small", fontSize=27, mid=[50, -30], fit=340),
    ], style=style, size=[560, 150])


def portrait(name, picture, x, **keys):
    return widget(name, (x, 0), [widget(None, style="ring", size=[112, 112]), icon(None, picture, None, 84)],
                  size=[112, 112], anchor=[0.5, 0.5], **keys)


def game_selection():
    friends = widget("fbfriendbtn", (0, 440), [
        mode_button("button", "button-blue", "Friends", "Challenge someone you know"),
        widget("player_img_base", (-190, 0), [widget(None, style="ring", size=[112, 112])], size=[104, 104], anchor=[0.5, 0.5], visible=False),
        icon("player_img", "person", (-190, 0), 84, visible=False),
        portrait("opponent_img_0", "friends", -190),
        widget("facebook_connect", (205, 52), [widget(None, style="plate-gold", size=[120, 40]), label(None, "Log in", None, "small", fontSize=27)]),
        widget("facebook_invite", (205, 52), [widget(None, style="plate-purple", size=[120, 40]), label(None, "Invite", None, "small", fontSize=27)],
               visible=False),
        # Stands in for the friends button until the second match: the same plate, greyed, saying why.
        widget("dselected_bg", (0, 0), [
            label(None, "Friends", None, "heading", fontSize=44, mid=[50, 20], fit=330),
            label(None, "Opens after 2 matches", None, "small", fontSize=27, mid=[50, -30], fit=340),
            icon(None, "lock", None, 64, mid=[-190, 0]),
        ], style="plate-grey", size=[560, 150], visible=False),
    ])
    cup = widget("tournament_panel", (0, 270), [widget("tournament_panel", (0, 0), [
        widget("btn", (0, 0), [
            label("title", "Tournament", None, "heading", fontSize=44, mid=[50, 20], fit=330),
            label("line", "4 or 8 players, one cup", None, "small", fontSize=27, mid=[50, -30], fit=340),
            icon(None, "trophy", None, 104, mid=[-190, 0]),
        ], style="button-red", size=[560, 150])])])
    quick = widget("randomplayerbtn", (0, 610), [
        mode_button("button", "button-green", "Quick Match", "Play a random player"),
        portrait("face", "person", -190),
    ])
    return widget("gameselection", (320, 0), [
        image("logo", "kovalta_logo.png", (0, 800), (380, 124)),
        quick, friends, cup,
        # At the button's far end, pointing at it without hiding its line.
        image("hand", "hub/hand.png", (232, 560), (80, 96), visible=False, z=5),
        image("hand_fb", "hub/hand.png", (230, 400), (80, 96), visible=False, z=5),
    ])


def room_panel():
    upper = widget("uper_side", (320, 890), [
        widget(None, style="ribbon", size=[440, 84], mid=[0, -60], title="Choose a Room"),
    ], size=[640, 150], anchor=[0.5, 0.5])
    return widget("roompanel", (0, 0), [
        widget("roomlist", (0, 0), type="pages", size=[640, 960]),
        image("black_gradient_screen_0_0", "hub/bottom_shade.png", (320, 130), (640, 260)),
        upper,
        image("hand", "hub/hand.png", (460, 300), (80, 96), visible=False, z=5),
    ], size=[640, 960])


def top_left():
    collect = widget("collect_art", (115, -45), [
        widget(None, style="plate-green", size=[210, 68]), icon(None, "coin", None, 46, mid=[-66, 0]),
        label(None, "Collect", None, "text", fontSize=28, mid=[24, 0])])
    button = widget("freeCoinBtn", (115, -45), [
        icon(None, "clock", None, 44, mid=[-70, 0]),
        label("freecoinlabel", "", None, "text", mid=[24, 0], fit=120),
        label("freecointimelabel", "", None, "small", mid=[24, -22], visible=False),
    ], style="button-navy", size=[210, 68])
    invitations = widget("invitationbtn", (57, -226), [
        icon(None, "bell", None, 52),
        widget(None, (70, 70), style="plate-red", size=[40, 40]),
        label("noinvitation", "0", (70, 70), "small", fontSize=20),
    ], style="button-gold", size=[84, 84], visible=False)
    return widget("top_left", None, [
        image("outerglow", "ui/glow.png", (115, -45), (300, 150), visible=False),
        collect, button,
        widget("buddyBtn", (57, -130), [icon(None, "friends", None, 52),
                                        image("hand", "hub/hand.png", (118, -6), (80, 96), visible=False, z=5)],
               style="button-blue", size=[84, 84]),
        invitations,
    ])


def top_right():
    return widget("top_right", None, [
        widget("coin_btn", (-125, -45), style="button-navy", size=[230, 68]),
        label("totalcoinlabel", "^0", (-125, -45), "number", fit=200),
    ])


def bottom_left():
    return widget("bottom_left", None, [
        tile_button("profileBtn", "button-navy", "person", "Profile", (72, 62)),
        tile_button("settingsBtn", "button-navy", "gear", "Settings", (194, 62)),
        tile_button("trophy_btn", "button-gold", "trophy", "Trophies", (72, 62), visible=False, touch=False),
    ])


def bottom_center():
    badge = widget("!_anmi", (46, 104), [widget(None, style="plate-red", size=[38, 38]), label(None, "!", None, "text")])
    rows = [widget(name, (0, y), [icon("active_item", "star", (60, 0), 40, visible=False), label("matches_no", "0", (0, -18), "small", visible=False)])
            for name, y in (("row_up", 752), ("row_down", 710))]
    return widget("bottom_center", None, [
        widget(None, (0, 150), style="well", size=[420, 56]),
        widget("health_bar_filer", (10, 150), style="bar-gold", size=[392, 40], percent=100),
        icon(None, "energy", (-198, 150), 52),
        label(None, "Team Energy", (-60, 150), "small", fit=170),
        label("timer", "", (120, 150), "small", fit=150),
        tile_button("event_tutorial", "button-navy", "wicket", "Squad", (0, 62)),
        badge, *rows,
    ])


def bottom_right():
    shop = tile_button("shop_btn", "button-navy", "cart", "Shop", (-194, 62))
    shop["children"] += [widget("bg", (96, 92), style="plate-red", size=[38, 38], visible=False),
                         label("!_anmi", "", (96, 92), "small", fontSize=20, visible=False)]
    return widget("bottom_right", None, [
        shop,
        tile_button("leaderboardBtn", "button-navy", "chart", "Ranks", (-194, 62), visible=False, touch=False),
        tile_button("leaderboardBtn_tounament", "button-navy", "trophy", "Cup Ranks", (-194, 62), visible=False, touch=False),
        tile_button("exitBtn", "button-red", "exit", "Exit", (-72, 62)),
        tile_button("back_btn", "button-navy", "back", "Back", (-72, 62), visible=False, touch=False),
        tile_button("more_btn", "button-navy", "plus", "More", (-72, 180), visible=False, touch=False),
        # Low enough to leave the screen with its panel when a popup slides in.
        widget("video_add_btn", (-50, 154), [icon(None, "video", None, 48)], style="button-purple", size=[80, 80]),
        widget("play_add_btn", (-57, 740), [icon(None, "gift", None, 52)], style="button-gold", size=[88, 88], visible=False),
    ])


def hub():
    corners = widget("game room_0", (0, 0), [top_left(), top_right(), bottom_left(), bottom_center(), bottom_right()])
    return widget("root", None, [
        room_panel(), game_selection(),
        widget("tournament_panel", (-1280, 0), size=[640, 960], visible=False),
        corners,
        widget("testimg", None, style="scrim", visible=False, touch=False, z=20),
        icon("circularloading", "spinner", (320, 480), 96, visible=False, z=21),
    ], actions={"collect_anim": {"loop": True, "tracks": {"outerglow": [
        {"t": 0, "opacity": 255}, {"t": 0.6, "opacity": 120}, {"t": 1.2, "opacity": 255}]}}})


def room_page():
    prizes = [image(f"Prize_bg_{room}", "ui/glow.png", None, (380, 150), mid=[0, 0], color=ROOM_COLOURS[room], visible=False, z=-1)
              for room in range(ROOMS)]
    play = widget("Button_10", None, [
        *prizes,
        label(None, "Play", None, "heading", mid=[-70, 0]),
        label("amount", "^0", None, "heading", mid=[50, 0], fit=150),
    ], style="button-green", size=[320, 96], mid=[0, -140])
    reward = widget("reward", (0, 0), [
        image("selection", "ui/glow.png", None, (560, 520), mid=[0, 0], visible=False, z=-1),
        label(None, "Prize", None, "small", mid=[0, 170]),
        label("unlock_prize_0", "^0", None, "number", fontSize=52, mid=[0, 118], fit=400),
        widget(None, None, style="well", size=[190, 96], mid=[-102, 10]),
        widget(None, None, style="well", size=[190, 96], mid=[102, 10]),
        label(None, "Overs", None, "small", mid=[-102, 36]),
        label("noofovers", "1.0", None, "heading", mid=[-102, -6], fit=170),
        label(None, "Reward", None, "small", mid=[102, 36]),
        label("BitmapLabel_71_0", "Game Point :0", None, "small", mid=[102, -6], fit=176),
        play,
    ], type="button", image="ui/card.png", slice=26, size=[440, 440])
    marks = [icon(f"room_{page + 1}", "star", (0, 250), 40, visible=False) for page in range(ROOMS)]
    centre = widget("center_Panel_0", (320, 450), [
        label("penal_no.", "", (0, 280), "title", fit=560), reward, *marks])
    price = widget("Button_10", None, [
        label("BitmapLabel_125_0", "Locked", None, "small", mid=[0, 22]),
        label("amount", "^ 0", None, "heading", mid=[0, -14], fit=280),
    ], style="button-gold", size=[320, 96], mid=[0, -140])
    lock = widget("lock_btn", (0, 0), [
        icon(None, "lock", None, 84, mid=[0, 140]),
        label("over_text", "", None, "text", mid=[0, 78], fit=440),
        label(None, "Prize", None, "small", mid=[-110, 36]),
        label("unlock_prize", "^0", None, "heading", mid=[-110, -6], fit=190),
        label(None, "Overs", None, "small", mid=[110, 36]),
        label("matche_no", "1.0", None, "heading", mid=[110, -6], fit=180),
        price,
    ], type="button", image="ui/card.png", slice=26, size=[444, 444], color="#566a8c", sink=False)
    overlay = widget("root_panel", (320, 450), [label("penal_no.", "", (0, 280), "title", fit=560), lock], visible=False)
    return widget("scrollroom", None, [centre, overlay], size=[640, 960], anchor=[0.5, 0.5])


def energy_popup():
    bar = widget("team_energy", (0, -120), [label("timer", "", None, "small", mid=[0, 0])], style="bar-green", size=[420, 40], percent=0)
    panel = widget("Panel_6", (320, 480), [
        widget(None, style="dialog", size=[580, 660]),
        widget(None, (0, 310), style="ribbon", title="Team Energy"),
        label(None, "Players whose energy", (0, 236), "text"),
        label("text_header_0", "is Less than 0 %", (0, 202), "text", color="gold"),
        widget(None, (0, 50), style="well", size=[500, 260]),
        widget("ListView_1", (-240, -74), type="list", size=[480, 248], direction="vertical", spacing=6),
        widget(None, (0, -120), style="well", size=[436, 56]),
        bar,
        widget("Button_19", (0, -230), [label(None, "Refill", None, "heading", mid=[-70, 0])], style="button-green", size=[320, 96]),
        label("text_amount", "^ 0", (60, -230), "heading", fit=150),
        widget("cancel_btn", (262, 300), style="button-close"),
    ])
    return widget("root", None, [widget(None, style="scrim"), panel])


def splash():
    bar = widget("splash_bar", (0, 0), [
        widget("center", None, [image("splash_bg", "splash_bg.png", (0, 0), (640, 960))]),
        # High enough that the name panel under it leaves it whole, on a squarer window too.
        widget("top_right", None, [image("kovalta_logo", "kovalta_logo.png", (-320, -150), (460, 150))]),
        widget("bottom_left", None, [image("brelmo_logo", "brelmo_logo.png", (70, 66), (96, 96))]),
        widget("bottom_center", None, [
            image("live", "hub/ball.png", (0, 310), (72, 72)),
            label("test", "", (0, 246), "text", fit=440),
            widget("loadingbg", (0, 190), style="well", size=[460, 52], visible=False),
            widget("loadingbar", (0, 190), style="bar-gold", size=[444, 36], percent=0, visible=False),
        ]),
    ])
    overlay = widget("loding_bar", (0, 0), [widget("center", None, [
        widget(None, style="scrim"),
        widget(None, style="card", size=[380, 210]),
        icon("lodingimg", "spinner", (0, 36), 72),
        label("test", "", (0, -52), "text", fit=340),
    ])], visible=False)
    return widget("root", None, [bar, overlay], actions={"live_anim": {"loop": True, "tracks": {"live": [
        {"t": 0, "y": 0}, {"t": 0.35, "y": 40, "rotation": 180, "ease": "out"}, {"t": 0.7, "y": 0, "rotation": 360, "ease": "in"}]}}})


def backdrop():
    """The stadium behind the menus; a little larger than the design, so that wide windows show no edge."""
    return widget("root", None, [image("bg", "splash_bg.png", (320, 480), (720, 1080))])


def player_energy():
    """A row of the energy popup: a tired member's face and energy."""
    return widget("root", None, [
        widget(None, (240, 40), style="card", size=[470, 76]),
        image("img", "GameData/batsman/101.png", (50, 40), (64, 64)),
        widget(None, (270, 40), style="well", size=[360, 40]),
        widget("team_energy", (270, 40), style="bar-green", size=[348, 28], percent=0),
        # Only tired members get a row, so their bars are nearly empty: say so.
        label(None, "Needs a rest", (270, 40), "small"),
    ], size=[480, 80])


def logo():
    return widget("root", None, [image("Image_4", "logo_640x960.png", (320, 480), (640, 960))])


def generate():
    layouts = {"logo": logo, "splash": splash, "gameroom_noevent": hub, "scrollroom": room_page, "energy_popup": energy_popup,
               "bg": backdrop, "player_energy": player_energy}
    for name, layout in layouts.items():
        yield f"Layers/{name}.ExportJson", layout()
