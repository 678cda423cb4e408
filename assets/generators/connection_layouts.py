"""The connection overlay: its popup with the four theme looks, the blue backdrop and the spinner."""

INK = "#10233f"
THEMES = 4
# The look of each theme: the popup's tint and its exit button.
POPUP_TINTS = ("#ffffff", "#9fd8ff", "#b8f5a0", "#e3c8ff")
EXIT_STYLES = ("button-red", "button-gold", "button-blue", "button-purple")
# Where the countdown ring sits. The panel is a direct child of the root, so that its position and the
# ring's within it add up to the ring's place on the overlay.
COUNTDOWN_AT = [320, 470]


def widget(name, at=None, children=(), **keys):
    found = {"name": name, "at": at and list(at), "children": list(children), **keys}
    return {key: value for key, value in found.items() if value not in (None, [])}


def icon(name, picture, at, side, **keys):
    return widget(name, at, image=f"ui/icon/{picture}.png", size=[side, side], **keys)


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'stroke-linejoin="round" stroke-linecap="round">{body}</svg>')


def spinner():
    """Twelve dots that fade round the circle; the overlay turns it."""
    dots = "".join(
        f'<circle cx="60" cy="14" r="9" fill="#ffd23f" stroke="{INK}" stroke-width="3" '
        f'opacity="{0.25 + 0.75 * i / 11:.2f}" transform="rotate({i * 30} 60 60)"/>' for i in range(12))
    return svg(120, 120, dots)


def countdown_panel():
    return widget("disconnectimg", COUNTDOWN_AT, [
        # Two players, each crossed out when the opponent has gone.
        icon("Image_39", "person", (-150, 0), 84),
        icon("Image_39_0", "person", (150, 0), 84),
        icon("cross_01", "close", (-150, 0), 84, color="red"),
        icon("cross_01_0", "close", (150, 0), 84, color="red"),
        widget("Image_43", (0, 0), image="ToolData/white.png", size=[110, 110], color="#10233f"),
        widget("BitmapLabel_44", (0, 0), style="number", text="60", z=4),
    ])


def popup():
    looks = [widget(f"img_{n}", style="dialog", size=[560, 440], color=POPUP_TINTS[n], visible=n == 0)
             for n in range(THEMES)]
    exits = [widget(f"exit button_{n}", (320, 330), type="button", style=EXIT_STYLES[n], size=[240, 84],
                    title="Exit", visible=n == 0, touch=n == 0) for n in range(THEMES)]
    return widget("root", children=[
        widget("white_popup", (320, 480), looks),
        widget("connectionstatus", (320, 640), style="heading", text="Finding Players...", fit=480),
        countdown_panel(),
        widget("wifi", COUNTDOWN_AT, [icon("wifi_icon", "wifi", (0, 0), 120, color="red")], visible=False),
        widget("leav_test", (320, 390), style="small", text="Tap Exit to leave the match", fit=460),
        # Bound by the overlay at build; the theme's own button is the one shown.
        widget("exit button", (320, 330), type="button", style="button-red", size=[240, 84], title="Exit",
               visible=False),
        *exits,
        widget("refreshbtn", (500, 330), type="button", style="button-blue", size=[84, 84],
               icon="ui/icon/refresh.png", visible=False),
    ])


def blue_bg():
    return widget("root", children=[widget("blue_bg", style="scrim", fill="#173a6ee6")])


def generate():
    yield "ToolData/popup.ExportJson", popup()
    yield "ToolData/blue_bg.ExportJson", blue_bg()
    yield "ToolData/loding_screen_01.png", spinner()
