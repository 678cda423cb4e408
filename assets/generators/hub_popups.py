"""The hub's small popups: the unlock notice, the update and rating prompts, the daily calendar, the log-in
reward and the exit confirmation with its four colour themes."""

INK = "#10233f"
# The exit screen's themes, numbered as the grounds' interface themes: (light, dark, inner line).
THEMES = (("#24508f", "#132b52", "#3f74bd"), ("#2f8a45", "#14502a", "#5fc070"),
          ("#9a3440", "#561620", "#d06070"), ("#5f3f9e", "#2f1c5e", "#9a7ad8"))
BUTTONS = (("button-green", "button-red"), ("button-gold", "button-navy"), ("button-green", "button-navy"),
           ("button-gold", "button-red"))


def widget(name=None, at=None, children=(), **keys):
    found = {"name": name, "at": at and list(at), "children": list(children), **keys}
    return {key: value for key, value in found.items() if value not in (None, [])}


def label(name, text, at=None, style="text", **keys):
    return widget(name, at, style=style, text=text, **keys)


def icon(name, picture, at, side, **keys):
    return widget(name, at, image=f"ui/icon/{picture}.png", size=[side, side], **keys)


def themed_dialog(light, dark, line):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" stroke-linejoin="round">'
            f'<defs><linearGradient id="n" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>'
            f'<stop offset="1" stop-color="{dark}"/></linearGradient></defs>'
            f'<rect x="3" y="10" width="194" height="187" rx="40" fill="{INK}" opacity=".6"/>'
            f'<rect x="3" y="3" width="194" height="187" rx="40" fill="url(#n)" stroke="{INK}" stroke-width="5"/>'
            f'<rect x="13" y="13" width="174" height="167" rx="31" fill="none" stroke="{line}" stroke-width="3"/></svg>')


def popup(name, size, title, children, at=(320, 480)):
    # Sliding popups rest with their anchor on the screen's centre line.
    return widget(name, at, [widget("dialog", style="dialog", size=list(size)),
                             widget("ribbon", (0, size[1] / 2 - 8), style="ribbon", title=title), *children], anchor=[0.5, 0.5])


def feature_unlocked():
    def named_unlock(name, line):
        # One message: the name is the headline, standing on its own raised shadow (the second of the labels
        # that carry the name), over a sentence that ends with it.
        return widget(name, (0, 20), [
            icon(None, "trophy", (0, 108), 64),
            label("room_no", "", (3, 32), "title", fit=440, color="ink"),
            label("BitmapLabel_37", "", (0, 37), "title", fit=440),
            label(None, line, (0, -28), "text"),
            label("text_0", "", (0, -64), "text", fit=440),
        ], visible=False)
    return widget("root", None, [
        widget(None, style="scrim"),
        popup("rootpanel", (560, 440), "Unlocked!", [
            widget("buddy", (0, 20), [icon(None, "friends", (0, 60), 96),
                                      label(None, "Play your buddies again", (0, -30), "heading", fit=480),
                                      label(None, "Find them on the buddy button", (0, -74), "small")], visible=False),
            widget("facebook", (0, 20), [icon(None, "share", (0, 60), 96),
                                         label(None, "Play your friends online", (0, -30), "heading", fit=480),
                                         label(None, "Log in and challenge them", (0, -74), "small")], visible=False),
            named_unlock("random", "Your coins are enough"),
            named_unlock("runs", "Your runs are enough"),
            widget("back", (0, -160), style="button-green", title="OK"),
        ]),
    ])


def update_popup():
    return widget("root", None, [
        widget(None, style="scrim"),
        popup("white_popup", (560, 420), "Update", [
            icon(None, "refresh", (0, 80), 84),
            label(None, "A newer version is out.", (0, 4), "text"),
            label(None, "Please update to play on.", (0, -34), "text"),
            label("versionnumber", "V ", (0, -78), "number"),
            widget("update_btn", (0, -150), style="button-green", title="Update"),
        ], at=(320, 500)),
    ])


def rating_popup():
    return widget("root", None, [
        widget(None, style="scrim"),
        widget("rootpanel", (320, 480), anchor=[0.5, 0.5], children=[
            widget("white_popup", (0, 0), [
                widget(None, style="dialog", size=[560, 420]),
                widget(None, (0, 202), style="ribbon", title="Enjoying it?"),
                widget(None, (0, 86), [icon(None, "star", (-110, 0), 72), icon(None, "star", (-55, 0), 72),
                                       icon(None, "star", (0, 0), 72), icon(None, "star", (55, 0), 72),
                                       icon(None, "star", (110, 0), 72)]),
                label(None, "Rate the game in the store", (0, 0), "text"),
                label(None, "and tell us what you think.", (0, -36), "text"),
                widget("Button_25", (-132, -140), style="button-navy", size=[220, 84], title="Later"),
                widget("update_btn", (132, -140), style="button-green", size=[220, 84], title="Rate"),
            ]),
        ]),
    ])


def daily_reward():
    spots = ((-190, 90), (0, 90), (190, 90), (-95, -140), (95, -140))

    def day(i, at):
        return widget(f"panel_{i + 1}", at, [
            widget("light", (0, 0), image="ui/glow.png", size=[240, 240], visible=False),
            widget(None, (0, 0), style="card", size=[170, 200]),
            label(None, f"Day {i + 1}", (0, 72), "heading", fontSize=30),
            icon(None, "gift", (0, 18), 64),
            label("amount_txt", "", (0, -36), "number", fit=150),
            widget("collected_img", (0, 0), [widget(None, style="card", size=[170, 200], color="#27a338", opacity=200),
                                             icon(None, "check", (0, 8), 80),
                                             label(None, "Taken", (0, -58), "small")], visible=False),
            widget("collect_btn", (0, -84), style="button-green", size=[150, 64], title="Collect",
                   visible=False, touch=False),
        ])
    return widget("root", None, [
        widget(None, style="scrim"),
        popup("rootpanel", (620, 600), "Daily Reward", [
            *[day(i, at) for i, at in enumerate(spots)],
            label("come_back", "Come back each day", (0, -262), "small"),
        ]),
    ])


def fb_login_reward():
    return widget("root", None, [
        widget(None, style="scrim"),
        popup("center_Panel", (560, 440), "Welcome!", [
            widget(None, (0, 70), image="ui/rays.png", size=[220, 220], opacity=160),
            icon(None, "coin", (0, 70), 110),
            label(None, "Thanks for logging in", (0, -30), "text"),
            label(None, "^10000", (0, -76), "number"),
            widget("play_btn", (0, -160), style="button-green", title="Collect"),
        ]),
    ])


def exit_screen():
    # Tall enough to stay a finger high where a long narrow phone shrinks the whole popup.
    button_height = 96
    variants = []
    for number, (yes, cancel) in enumerate(BUTTONS):
        variants.append(widget(f"img_{number}", (0, 0), image=f"exit/dialog_{number}.png", slice=52, size=[560, 420],
                               visible=number == 0))
    buttons = []
    for number, (yes, cancel) in enumerate(BUTTONS):
        shown = number == 0
        buttons.append(widget(f"cancel_button_{number}", (-132, -130), style=cancel, size=[220, button_height], title="No",
                              visible=shown, touch=shown))
        buttons.append(widget(f"yes_button_{number}", (132, -130), style=yes, size=[220, button_height], title="Yes",
                              visible=shown, touch=shown))
    return widget("root", None, [
        widget(None, style="scrim"),
        # The leave confirmation of a cup covers the whole window with it, so that the bracket takes no touch.
        widget("Panel_225_0", (0, 0), size=[640, 960], visible=False),
        widget("rootpanel", (320, 480), anchor=[0.5, 0.5], children=[
            # The plain buttons lie beneath the themed ones, which take the touches.
            widget("cancel_button", (-132, -130), size=[220, button_height], visible=False),
            widget("yes_button", (132, -130), size=[220, button_height], visible=False),
            *variants,
            widget(None, (0, 202), style="ribbon"),
            label("label", "Exit", (0, 204), "title", fontSize=40),
            label("label_0_0", "Do you want to Exit ?", (0, 40), "heading", fit=500),
            label("leav_test", "Leaving counts as a lost match", (0, -20), "small", wrap=520, visible=False),
            *buttons,
        ]),
    ])


LAYOUTS = {
    "featureunlocked": feature_unlocked, "update_popup": update_popup, "rating_popup": rating_popup,
    "daily_reward": daily_reward, "fb_login_reward": fb_login_reward, "exit screen": exit_screen,
}


def generate():
    for name, layout in LAYOUTS.items():
        yield f"Layers/{name}.ExportJson", layout()
    for number, colours in enumerate(THEMES):
        yield f"exit/dialog_{number}.png", themed_dialog(*colours)
