"""The hub's waiting notices and the daily calendar, by touch. After the first match the player asks for his
team from the result: the hub shows the room the coins have opened, then the squad. On each of the next four
days the calendar offers that day's coins, which are collected once; a second launch on the same day shows no
calendar, and once its last day is paid the calendar is not offered again.

    road_notices.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import sys
import tempfile

from kovalta_journey import START, Game, label, name_and_skip_lessons

DAY = 86400
CALENDAR = "Come back each day"


def coins(game):
    return int(label(game, "totalcoinlabel").lstrip("^"))


def first_day(drive, user_dir):
    game = Game(drive, user_dir)
    name_and_skip_lessons(game, "Kiran Joshi")
    game.say("wait 60 Hiring closes in")
    game.say("wait 600 Points")
    game.say("run 3")
    game.say("tap my_team_btn")
    game.say("wait 10 Your coins are enough")
    game.say("run 1")
    if "Team Rating" in game.texts():
        raise SystemExit("the squad showed before the first notice was closed")
    game.say("tap back")
    game.say("wait 5 Team Rating")
    if "Your coins are enough" in game.texts():
        raise SystemExit("the unlock notice stayed behind the squad")
    game.close()


def day(drive, user_dir, number, hour=1):
    """A launch on that day; returns the game at the hub once its notices are up."""
    game = Game(drive, user_dir, start=START + number * DAY + hour * 3600)
    game.say("wait 30 Quick Match")
    game.say("run 3")
    return game


def collect(game, number):
    if CALENDAR not in game.texts():
        raise SystemExit(f"day {number} offered no calendar")
    before = coins(game)
    amount = None
    offered = [node for node in game.nodes() if node["name"] == "collect_btn"]
    if len(offered) != 1:
        raise SystemExit(f"day {number} offers {len(offered)} rewards")
    # The offered panel's amount is the one whose box holds the collect button.
    x, y, w, h = offered[0]["box"]
    for node in game.nodes():
        bx, by, bw, bh = node["box"]
        if node["name"] == "amount_txt" and bx >= x - 20 and bx + bw <= x + w + 20 and by > y:
            amount = int(node["text"].lstrip("^ "))
    if amount is None:
        raise SystemExit("the offered day shows no amount")
    game.say("tap collect_btn")
    game.say("run 3")
    if coins(game) != before + amount:
        raise SystemExit(f"day {number} paid {coins(game) - before}, not {amount}")


def main():
    drive = sys.argv[1]
    with tempfile.TemporaryDirectory() as user_dir:
        first_day(drive, user_dir)
        for number in range(1, 5):
            game = day(drive, user_dir, number)
            collect(game, number)
            game.close()
            if number == 1:
                game = day(drive, user_dir, number, hour=5)
                if CALENDAR in game.texts():
                    raise SystemExit("the calendar came twice in one day")
                game.close()
        game = day(drive, user_dir, 5)
        if CALENDAR in game.texts():
            raise SystemExit("the calendar came back with nothing left to pay")
        game.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
