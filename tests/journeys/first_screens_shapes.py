"""A new player's first screens, reached by touch at the three phone shapes: the maker's sign, the name entry
over the splash, the entry popups of both lessons, the toss while its coin spins and when it tells the side,
the hiring of players, the two sides before the match, and in the match the pause that asks before leaving.
Each must read as designed: texts at their size, inside the visible screen and clear of each other, buttons a
finger wide. With KOVALTA_SHOTS naming a folder, a picture of each is kept there, named after the screen and
the shape.

    first_screens_shapes.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import SHAPES, Game, ScreenLook, boxes_overlap, node

START = 1798004000


def name_entry(look):
    game = look.game
    # The maker's sign comes first, a picture with no text or button of the game's to check.
    game.say("run 1.5")
    look.keep("presents")
    game.say("run 8.5")
    look.check("name-entry", texts=["Your name", "What shall the crowd call you?", "Tap to type",
                                    "3 to 13 characters"], touch=["TextField_addbyid", "go"])
    logo = node(game, "kovalta_logo")
    bar = node(game, "loadingbg")
    if not look.inside(logo["box"]) or not look.inside(bar["box"]):
        raise SystemExit(f"at {look.size} the splash's title or loading bar runs off the screen")
    title = [n for n in game.nodes() if n["text"] == "Your name"][-1]
    if logo["box"][1] < title["box"][1] + title["box"][3]:
        raise SystemExit(f"at {look.size} the name panel covers the game's title")
    game.say("tap TextField_addbyid")
    game.say("type Ravi Kumar")
    game.say("enter")
    game.say("run 1")
    look.check("name-typed", texts=["Ravi Kumar", "3 to 13 characters"], touch=["go"])
    game.say("tap go")
    game.say("run 7")


def lesson_entry(look, title):
    look.check(f"lesson-{title.split()[0].lower()}", texts=[title, "Welcome, Please follow the",
                                                            "instructions on screen."], touch=["go"], popup=False)


def toss_and_hiring(look):
    game = look.game
    # The toss spins for a moment before it tells the side.
    game.say("wait 60 Waiting for Toss...")
    game.say("run 0.6")
    look.check("toss-spinning", texts=["Toss", "Waiting for Toss..."])
    game.say("wait 10 You are Batting")
    game.say("run 0.5")
    look.check("toss", texts=["Toss", "You are Batting "], touch=["cancal_btn"])
    game.say("wait 10 Hiring closes in")
    game.say("run 0.5")
    look.check("hiring", texts=["Hire Batsmen", "Hire Bowlers", "Hiring closes in"],
               touch=["selection_panel"])
    cards = [n for n in game.nodes() if n["name"] == "selection_panel"]
    for card in cards:
        if not look.inside(card["box"]) or min(card["box"][2], card["box"][3]) < 64:
            raise SystemExit(f"at {look.size} a hiring card is off screen or small: {card['box']}")
    game.say("wait 10 Player ability increases")
    game.say("run 1.5")
    names = [n for n in game.nodes() if n["name"] == "name" and n["text"]]
    if len(names) != 2 or boxes_overlap(names[0]["box"], names[1]["box"]):
        raise SystemExit(f"at {look.size} the two sides' names: {names}")
    look.check("versus", texts=["Player ability increases", "with every match played.",
                                "Getting the match ready..."])
    if not look.inside(node(game, "loadingbar")["box"]):
        raise SystemExit(f"at {look.size} the match's loading bar runs off the screen")
    for side in names:
        if not look.inside(side["box"]):
            raise SystemExit(f"at {look.size} a side's name runs off the screen: {side}")


def pause(look):
    game = look.game
    for _ in range(30):
        button = node(game, "pauseBtn_0")
        if button is not None and button["touchable"]:
            break
        game.say("run 1")
    game.say("tap pauseBtn_0")
    game.say("run 1.5")
    look.check("leave-confirmation", texts=["Leave", "Do you want to Leave ?", "Leaving counts as a lost match"],
               touch=["cancel_button_0", "yes_button_0"], popup=False)
    game.say("tap cancel_button_0")
    game.say("run 1.5")
    if node(game, "yes_button_0") is not None:
        raise SystemExit(f"at {look.size} No left the leave confirmation open")


def main():
    drive = sys.argv[1]
    for size in SHAPES:
        with tempfile.TemporaryDirectory() as user_dir:
            game = Game(drive, user_dir, start=START, size=size)
            look = ScreenLook(game, size)
            name_entry(look)
            lesson_entry(look, "Batting Tutorial")
            game.say("tap go")
            game.say("run 3")
            game.say("tap sckipBtn")
            game.say("run 4")
            lesson_entry(look, "Bowling Tutorial")
            game.say("tap go")
            game.say("run 4")
            game.say("tap sckipBtn")
            toss_and_hiring(look)
            pause(look)
            game.close()
    print(f"{len(SHAPES)} shapes; 1 passed, 0 failed")


if __name__ == "__main__":
    main()
