"""The hub's free-coins popup, the settings popup and the scrolling credits."""

# What the game is made with, as the credits name them: (name, what it does here).
LIBRARIES = (
    ("SDL2", "window, drawing and input"), ("SDL2_image", "pictures"), ("SDL2_ttf", "text and shaping"),
    ("SDL2_mixer", "music and sound"), ("pugixml", "property lists"), ("RapidJSON", "game data"),
    ("cJSON", "the multiplayer wire"), ("libcurl", "the web requests"), ("OpenSSL", "request signing"),
    ("cpp-httplib", "the game's services"), ("Asio", "the multiplayer relay"), ("SQLite", "the services' data"),
    ("CLI11", "the command line"), ("fmt", "text formatting"), ("GoogleTest", "the tests"),
)
FONTS = (("League Spartan", "titles and numbers"), ("Lohit Devanagari", "Hindi text"),
         ("DejaVu Sans", "everything else"))
CREDITS_WIDTH = 520


def widget(name=None, at=None, children=(), **keys):
    found = {"name": name, "at": at and list(at), "children": list(children), **keys}
    return {key: value for key, value in found.items() if value not in (None, [])}


def label(name, text, at=None, style="text", **keys):
    return widget(name, at, style=style, text=text, **keys)


def icon(name, picture, at=None, side=64, **keys):
    return widget(name, at, image=f"ui/icon/{picture}.png", size=[side, side], **keys)


def popup(size, title, children):
    return widget("rootpanel", (320, 480), [widget(None, style="dialog", size=list(size)),
                                            widget(None, (0, size[1] / 2 - 8), style="ribbon", title=title),
                                            *children], anchor=[0.5, 0.5])


def close_button(name, size):
    return widget(name, (size[0] / 2 - 24, size[1] / 2 + 8), style="button-close")


def free_coins():
    size = (580, 700)
    bonus = (480, 150)
    # Shown while the bonus is due: the button above it is hidden then and still takes the tap.
    collect_art = widget("collect_art", (0, 150), [
        widget(None, style="button-gold", size=list(bonus), touch=False),
        widget("rays", None, image="ui/rays.png", size=[140, 140], mid=[-150, 0], opacity=170),
        icon("coin", "coin", None, 84, mid=[-150, 0]),
        label(None, "Bonus Ready!", None, "heading", mid=[50, 22], fit=300),
        label(None, "Tap to collect", None, "text", mid=[50, -24], fit=300),
    ], size=list(bonus), anchor=[0.5, 0.5])
    bonus_button = widget("freecoinBtn", (0, 150), [
        icon(None, "clock", None, 60, mid=[-180, 14]),
        label("collectlabel", "", None, "heading", mid=[40, 30], fit=340),
        widget(None, None, style="well", size=[380, 40], mid=[40, -30]),
        widget("timerprogreebar", None, style="bar-gold", size=[370, 30], mid=[40, -30], percent=0),
    ], style="button-navy", size=list(bonus))
    video_button = widget("videoBtn", (0, -30), [
        icon(None, "video", None, 60, mid=[-180, 0]),
        label("packname", "", None, "text", mid=[40, 0], fit=340),
        widget("unable_pannel", None, style="card-light", size=[472, 112], mid=[0, 4], color="#10233f",
               opacity=150, visible=False),
    ], style="button-blue", size=[480, 130])
    invite_button = widget("addfriendBtn", (0, -190), [
        icon(None, "share", None, 60, mid=[-180, 0]),
        label(None, "Invite Friends", None, "heading", mid=[40, 0], fit=340),
    ], style="button-green", size=[480, 130])
    corner = widget("top_right", None, [
        widget("coinBtn", (-125, -45), [
            label("totalcoinlabel", "^0", None, "number", mid=[0, 0], fit=200),
        ], style="button-navy", size=[230, 68], touch=False),
    ])
    return widget("root", None, [
        widget(None, style="scrim"),
        popup(size, "Free Coins", [
            collect_art, bonus_button, video_button, invite_button,
            label(None, "A new bonus every hour", (0, -296), "small"),
            close_button("back Button", size),
        ]),
        corner,
    ], actions={"collect_anim_panel": {"loop": True, "tracks": {
        "rays": [{"t": 0}, {"t": 2, "rotation": 180}, {"t": 4, "rotation": 360}],
        "coin": [{"t": 0}, {"t": 0.5, "scale": 1.15}, {"t": 1}],
    }}})


def settings():
    # Narrow enough that the tall phone's width shows it at nearly its size, its buttons a finger's.
    size = (460, 760)
    column, tile_width, wide = 108, 200, 400

    def tile(name, style, picture, caption, at, **keys):
        return widget(name, at, [icon("icon", picture, None, 60, mid=[0, 20]),
                                 label("caption", caption, None, "text", mid=[0, -34], fit=tile_width - 20)],
                      style=style, size=[tile_width, 130], **keys)

    sound = widget("soundBtn", (-column, 190), [
        icon("soundon", "sound", None, 60, mid=[0, 20]),
        icon("soundoff", "mute", None, 60, mid=[0, 20], visible=False),
        label("caption", "Sound", None, "text", mid=[0, -34]),
    ], style="button-navy", size=[tile_width, 130])
    return widget("root", None, [
        widget(None, style="scrim"),
        popup(size, "Settings", [
            sound,
            tile("edit_btn", "button-navy", "edit", "Edit Name", (column, 190)),
            tile("game_selection", "button-navy", "bat", "Controls", (-column, 40)),
            tile("tutorial", "button-navy", "ball", "Practice", (column, 40)),
            tile("flagBtn", "button-navy", "shirt", "Shirt", (-column, -110)),
            tile("tutorial_0", "button-navy", "info", "About", (column, -110)),
            widget("fb_loging", (0, -260), [icon(None, "friends", None, 56, mid=[-wide / 2 + 60, 0]),
                                            label(None, "Log In", None, "heading", mid=[30, 0])],
                   style="button-blue", size=[wide, 100]),
            widget("logout_btn", (0, -260), [icon(None, "exit", None, 56, mid=[-wide / 2 + 60, 0]),
                                             label(None, "Log Out", None, "heading", mid=[30, 0])],
                   style="button-red", size=[wide, 100], visible=False, touch=False),
            close_button("back Button", size),
        ]),
    ])


def credit_rows():
    def row(height, *lines):
        return widget(None, None, [label(None, text, None, style, mid=[0, y], fit=CREDITS_WIDTH - 40, **keys)
                                   for text, style, y, keys in lines], size=[CREDITS_WIDTH, height])

    rows = [row(120, ("Kovalta", "title", 10, {})),
            row(60, ("A cricket game", "text", 0, {"color": "sky"})),
            row(90, ("Made with", "heading", 0, {"color": "gold"}))]
    rows += [row(80, (name, "heading", 14, {}), (job, "small", -20, {"color": "sky"})) for name, job in LIBRARIES]
    rows.append(row(90, ("Fonts", "heading", 0, {"color": "gold"})))
    rows += [row(80, (name, "heading", 14, {}), (job, "small", -20, {"color": "sky"})) for name, job in FONTS]
    rows.append(row(190, ("Thanks for playing!", "heading", 0, {"color": "gold"})))
    return rows


def about():
    size = (580, 820)
    inner = (CREDITS_WIDTH, 640)
    return widget("root", None, [
        widget(None, style="scrim"),
        popup(size, "Credits", [
            widget(None, (0, -24), style="well", size=[inner[0] + 20, inner[1] + 20], anchor=[0.5, 0.5]),
            widget("about_list", (-inner[0] / 2, -24 - inner[1] / 2), credit_rows(), type="list",
                   size=list(inner), direction="vertical", spacing=0),
            close_button("exit_btn", size),
        ]),
    ])


LAYOUTS = {"free coin": free_coins, "settingScreen": settings, "about_screen": about}


def generate():
    for name, layout in LAYOUTS.items():
        yield f"Layers/{name}.ExportJson", layout()
