"""The tutorial's guidance overlay, its welcome panel and the three small popups that lead into it."""

from generators.lobby_layouts import widget, label, image
from kit.sketch import GOLD, GREEN, INK, WHITE, document, ink, lettering, rect


def guidance():
    # The strip stands in the stands, below the skip button, so that it hides neither the bowler running in
    # nor the launch button.
    strip = widget("instraction", (320, 700), [
        widget("msgBg", (0, 0), style="plate", size=[600, 110], anchor=[0.5, 0.5]),
        label("msgText", "", (0, 0), "heading", fit=560),
        image("niceShootImg", "ToolData/nice_shot.png", (0, 0), (360, 120), anchor=[0.5, 0.5], visible=False),
    ], tag=52)
    skip = widget("sckipBtn", (570, 790), [label(None, "Skip", (60, 36), "text")],
                  style="button-red", size=[120, 72], anchor=[0.5, 0.5], tag=54, visible=False)
    hand = image("handIndicator", "ToolData/tute_hand.png", (320, 300), (96, 96), anchor=[0, 1], visible=False)
    return widget("root", None, [widget("tutorial_panel", (0, 0), [strip, skip, hand], tag=51)])


def welcome():
    return widget("root", None, [widget("rootpanel", (320, 480), [
        widget(None, (0, 0), style="dialog", size=[540, 380], anchor=[0.5, 0.5]),
        label("welcome", "", (0, 120), "title"),
        label("text_welcome", "", (0, 40), "text", fit=500),
        label("text_welcome_0", "", (0, -5), "text", fit=500),
        widget("go", (0, -110), [label(None, "GO", (100, 42), "heading")],
               style="button-green", size=[200, 84], anchor=[0.5, 0.5], tag=53),
    ])])


def practice():
    def choice(name, caption, y):
        return widget(name, (320, y), [
            widget("button", (0, 0), [label(None, caption, (170, 42), "heading")],
                   style="button-blue", size=[340, 84], anchor=[0.5, 0.5])])
    return widget("root", None, [widget("rootpanel", (0, 0), [
        widget(None, (320, 480), style="dialog", size=[500, 400], anchor=[0.5, 0.5]),
        label(None, "Practice", (320, 620), "title"),
        choice("batting_panel", "Batting", 520),
        choice("bowling_panel", "Bowling", 400),
        widget("bottom_right_0", (640, 0), [widget("back_btn", (-60, 60), style="button-back",
                                                    anchor=[0.5, 0.5])]),
    ])])


def offer():
    # A sliding popup rests with its anchor on the screen's centre line.
    return widget("root", None, [widget("rootpanel", (320, 480), anchor=[0.5, 0.5], children=[
        widget(None, (0, 0), style="dialog", size=[520, 360], anchor=[0.5, 0.5]),
        label(None, "Tutorial", (0, 110), "title"),
        label(None, "Learn to bat by tapping?", (0, 30), "text"),
        widget("start_btn", (-120, -100), [label(None, "Start", (90, 42), "heading")],
               style="button-green", size=[180, 84], anchor=[0.5, 0.5]),
        widget("cancel_btn", (120, -100), [label(None, "Later", (90, 42), "heading")],
               style="button-red", size=[180, 84], anchor=[0.5, 0.5]),
    ])])


def controls():
    def option(name, caption, x):
        return [widget(name, (x, 0), [label(None, caption, (110, 42), "heading")],
                       style="button-blue", size=[220, 84], anchor=[0.5, 0.5]),
                image(f"{name}_select", "ui/check_mark.png", (x + 90, 40), (48, 48), anchor=[0.5, 0.5],
                      visible=False)]
    return widget("root", None, [widget("center_Panel", (320, 480), [
        widget(None, (0, 0), style="dialog", size=[540, 340], anchor=[0.5, 0.5]),
        label(None, "Batting Control", (0, 110), "title"),
        *option("swip_btn", "Swipe", -130), *option("tuch_btn", "Tap", 130),
        widget("exit_btn", (0, -110), style="button-close", anchor=[0.5, 0.5]),
    ])])


def nice_shot():
    """The praise after the first guided ball, lettered and edged as every sign of the match is."""
    plate = (rect(8, 14, 344, 100, INK, 30, opacity=0.5) + rect(8, 6, 344, 100, GREEN, 30, **ink(6))
             + rect(22, 16, 316, 26, WHITE, 13, opacity=0.22))
    return document(360, 120, plate + lettering("NICE SHOT", 180, 76, 56, GOLD, 5))


def pointing_hand():
    """A hand whose index fingertip is the picture's top-left corner, so that the anchor there points."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" stroke-linejoin="round">'
            '<g transform="rotate(-45 48 48)">'
            '<path d="M40 -6q8-7 16 0v44l18 5q10 4 8 15l-8 26H34L16 62q-4-9 5-12l19 8Z" fill="#ffe0bd"'
            ' stroke="#10233f" stroke-width="6"/></g></svg>')


def generate():
    yield "Layers/GamePlay/tutorial.json", guidance()
    yield "ToolData/tutorial_walcome_panel.ExportJson", welcome()
    yield "ToolData/tutorial_mode.ExportJson", practice()
    yield "ToolData/tutorial_panel.ExportJson", offer()
    yield "ToolData/control_option.ExportJson", controls()
    yield "ToolData/nice_shot.png", nice_shot()
    yield "ToolData/tute_hand.png", pointing_hand()
