"""The hub and the screens it opens, reached by touch at the three phone shapes: the toast of the locked
friends, settings and the credits, free coins, the profile's flag choice and its confirmation, the exit prompt,
the rooms and their ranks; on a later day with savings, the daily calendar, the energy popup of an empty squad,
the cups' menu, the trophy room, the cups' ranks, and the events with their code entry and room; on the fourth
launch, the update prompt. Each must read as designed: texts at their size, inside the visible screen and clear
of each other, buttons a finger wide. With KOVALTA_SHOTS naming a folder, a picture of each is kept there, named
after the screen and the shape.

    hub_screens_shapes.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import plistlib
import sys
import tempfile

from kovalta_journey import SHAPES, Game, ScreenLook, close_notices, first_launch_to_hub, node, tap_node
from road_update_exit import UPDATE, serve_version

START = 1798004000
DAY = 86400
SAVE = os.path.join("game", "Cricket_GameData_new.plist")
COINS, SAVED_TIME, ENERGY_COUNTDOWN, ENERGY_PERIOD = "###13", "###20", "###89", "3600"
LATER = START + DAY + 3600


def tap(game, name, settle=2):
    game.say(f"tap {name}")
    game.say(f"run {settle}")


def first_day(look):
    game = look.game
    look.check("hub", texts=["Quick Match", "Play a random player", "Tournament", "Team Energy"],
               touch=["profileBtn", "settingsBtn", "shop_btn", "exitBtn", "randomplayerbtn/button"], popup=False,
               hint="hand")
    # Friends open after the second match: a toast says so for a moment.
    tap_node(game, node(game, "dselected_bg"), 0.5)
    look.check("friends-toast", texts=["It will be Unlocked After 2 Matches"])
    game.say("run 3")
    tap(game, "settingsBtn")
    look.check("settings", texts=["Settings", "Sound", "Edit Name", "Controls", "Practice", "Shirt", "About",
                                  "Log In"], touch=["back Button", "soundBtn", "tutorial_0", "fb_loging"])
    tap(game, "tutorial_0")
    look.check("credits", texts=["Credits"], touch=["exit_btn"])
    tap(game, "exit_btn")
    tap(game, "back Button")
    tap(game, "freeCoinBtn")
    look.check("free-coins", texts=["Free Coins", "Invite Friends", "A new bonus every hour"],
               touch=["back Button", "videoBtn", "addfriendBtn"])
    tap(game, "back Button")
    tap(game, "profileBtn")
    tap(game, "Button_94")
    tap(game, "flag_btn")
    look.check("flags", texts=["Nationality", "Choose the flag you play for", "Your squad comes from its country",
                               "IND", "UAE"], touch=["exit_btn", "IND", "UAE"])
    tap(game, "AUS")
    look.check("flag-confirmation", texts=["change Nationality", "Changing Nationality will reset your Current Team"],
               touch=["cancel_button_0", "yes_button_0"], popup=False)
    tap(game, "cancel_button_0")
    for _ in range(3):
        game.say("back")
        game.say("run 1.5")
    tap(game, "exitBtn")
    look.check("exit", texts=["Exit", "Do you want to Exit ?"], touch=["cancel_button_0", "yes_button_0"],
               popup=False)
    tap(game, "cancel_button_0")
    tap(game, "randomplayerbtn/button")
    look.check("rooms", texts=["Choose a Room", "Street Corner", "Prize", "Overs", "Reward", "Game Point :10",
                               "Play"], touch=["leaderboardBtn", "back_btn"], popup=False, hint="hand")
    tap(game, "leaderboardBtn", 3)
    look.check("ranks-daily", texts=["Your Rank", "Top", "Daily", "Monthly", "Friends", "Ravi Kumar"],
               touch=["backbtn", "top_ten_btn"])
    tap(game, "top_ten_btn", 3)
    look.check("ranks-top", texts=["Global LeaderBoard", "Ravi Kumar"], touch=["backbtn"])
    tap(game, "backbtn")


def save_for_later(user_dir):
    """A player who comes back with savings and a squad left empty by a long run of matches."""
    path = os.path.join(user_dir, SAVE)
    with open(path, "rb") as file:
        save = plistlib.load(file)
    save[COINS] = "5000"
    # The squad's energy refills from the time of the save: saved just before the launch, it is still empty.
    save[ENERGY_COUNTDOWN] = ENERGY_PERIOD
    save[SAVED_TIME] = str(LATER - 5)
    with open(path, "wb") as file:
        plistlib.dump(save, file)


def later_day(look):
    game = look.game
    game.say("wait 30 Quick Match")
    game.say("run 3")
    look.check("daily-reward", texts=["Come back each day"], touch=["collect_btn"])
    close_notices(game)
    tap(game, "randomplayerbtn/button")
    game.say("tap 320 310")
    game.say("wait 5 is Less than 10 %")
    game.say("run 1")
    look.check("energy", texts=["is Less than 10 %"], touch=["Button_19", "cancel_btn"])
    tap(game, "cancel_btn")
    game.say("back")
    game.say("run 2")
    for _ in range(5):
        tap(game, "tournament_panel/tournament_panel/btn")
        trophies = node(game, "trophy_btn")
        if trophies is not None and trophies["touchable"]:
            break
    look.check("cups", texts=["Tournament"], touch=["trophy_btn", "tournament_panel/4_player_btn/btn",
                                                    "tournament_panel/8_player_btn/btn"], popup=False)
    tap(game, "trophy_btn")
    look.check("trophies", texts=[], touch=["exit_btn"])
    tap(game, "exit_btn")
    tap(game, "leaderboardBtn_tounament", 4)
    look.check("cup-ranks", texts=["Your Rank"], touch=["backbtn", "top_ten_btn"])
    tap(game, "top_ten_btn", 4)
    look.check("cup-ranks-top", texts=["Global LeaderBoard"], touch=["backbtn"])
    tap(game, "backbtn")
    tap(game, "event_btn")
    look.check("events", texts=["Floodlight Cup"], touch=["backbtn", "join_btn"])
    tap(game, "join_btn")
    look.check("event-code", texts=[], touch=["TextField_addbyid", "skip"])
    game.say("tap TextField_addbyid")
    game.say("type howzat")
    game.say("enter")
    game.say("run 1")
    game.say("tap go")
    # The refusal pulses, then stands at its size for half a second before it goes.
    game.say("run 1.3")
    look.check("event-code-refused", texts=["That is not the code"], touch=["TextField_addbyid"])
    game.say("run 2")
    game.say("tap TextField_addbyid")
    game.say("type HOWZAT")
    game.say("enter")
    game.say("run 1")
    tap(game, "go")
    look.check("event-room", texts=["Floodlight Cup", "Entry fee"], touch=["play_btn", "back_btn"], popup=False)


def main():
    drive = sys.argv[1]
    for size in SHAPES:
        with tempfile.TemporaryDirectory() as user_dir:
            game = Game(drive, user_dir, start=START, size=size)
            look = ScreenLook(game, size)
            first_launch_to_hub(game, "Ravi Kumar")
            game.say("run 2")
            first_day(look)
            game.close()
            save_for_later(user_dir)
            game = Game(drive, user_dir, start=LATER, size=size)
            later_day(ScreenLook(game, size))
            game.close()
            # The version is checked every fourth launch: the fourth, with a newer one out, stops on the prompt.
            serve_version(user_dir, "2.0.0")
            game = Game(drive, user_dir, start=LATER + 600, size=size)
            game.say("wait 30 Quick Match")
            game.close()
            game = Game(drive, user_dir, start=LATER + 1200, size=size)
            game.say(f"wait 30 {UPDATE}")
            game.say("run 1")
            ScreenLook(game, size).check("update", texts=[UPDATE], touch=["update_btn"])
            game.close()
    print(f"{len(SHAPES)} shapes; 1 passed, 0 failed")


if __name__ == "__main__":
    main()
