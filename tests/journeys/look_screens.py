"""The screens of a player's first days, reached by touch at a phone, a tall phone and a tablet: the name that
is refused and why, the hub, the shop and its stadium room, the squad with a player's drawer and the team
graph, the profile with its edit sheet and the shirt choice, and a four-player cup: its card, its lobby, its
rules, its bracket and, after the player's first match, the other semi-final's scoreboard. Each is checked for
what it must show; with LOOK_SHOTS set to a folder, a picture of each is kept there, named by screen and
shape, so that the whole look is one command away:

    LOOK_SHOTS=/tmp/look ctest --test-dir build -R Journey.LookScreens
    look_screens.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "cup"))
from cup_steps import bat_one_ball, batting_ball_coming, cup_button_countdown, dismiss_notices, patch_save  # noqa: E402
from kovalta_journey import START, Game, Server, close_notices, first_match_to_hub, node, stop_and_remove  # noqa: E402

SHAPES = ("640x960", "540x1170", "768x1024")
TOO_SHORT = "At least 3 characters, not counting spaces"


class Look:
    """One game at one shape, keeping a picture of each screen when asked to."""

    def __init__(self, game, shape):
        self.game = game
        self.shape = shape
        self.folder = os.environ.get("LOOK_SHOTS")

    def shot(self, screen):
        if self.folder:
            os.makedirs(self.folder, exist_ok=True)
            self.game.say(f"shot {os.path.join(self.folder, f'{screen}-{self.shape}.png')}")

    def expect(self, text, screen):
        texts = self.game.texts()
        if text not in texts:
            raise SystemExit(f"{screen} at {self.shape} does not show {text!r}: {texts}")
        self.shot(screen)


def first_launch(look):
    """The name popup refuses two letters and says why; then a name, both lessons skipped, the first match."""
    game = look.game
    game.say("run 10")
    game.say("tap TextField_addbyid")
    game.say("type ab")
    game.say("enter")
    game.say("tap go")
    game.say("run 0.5")
    look.expect(TOO_SHORT, "name-refused")
    game.say("tap TextField_addbyid")
    game.say("type ha Bose")
    game.say("enter")
    game.say("tap go")
    game.say("run 7")
    game.say("tap go")
    game.say("run 3")
    game.say("tap sckipBtn")
    game.say("run 4")
    game.say("tap go")
    game.say("run 4")
    game.say("tap sckipBtn")
    first_match_to_hub(game)
    game.say("run 3")
    game.tap_if_shown("back")
    close_notices(game)
    look.expect("Quick Match", "hub")


def shop(look):
    """The shop, and the stadium room behind the picture of the stadium in the middle."""
    game = look.game
    game.say("tap shop_btn")
    game.say("run 2")
    look.expect("Home Ground", "shop")
    balance = node(game, "totalcoins")
    if balance is None or not balance["text"].startswith("^"):
        raise SystemExit(f"the shop shows no coins at {look.shape}")
    # The first stadium's picture: the tappable one without a name.
    picture = next(n for n in game.nodes() if n["tag"] == 0 and n["touchable"] and not n["name"])
    x, y, width, height = picture["box"]
    game.say(f"tap {x + width / 2} {y + height / 2}")
    game.say("run 2")
    look.expect("Random stadium", "stadium-room")
    game.say("tap back_btn")
    game.say("run 1")
    game.say("tap root_panel/exit_btn")
    game.say("run 2")


def squad(look):
    game = look.game
    game.say("tap event_tutorial")
    game.say("run 2")
    look.expect("My Squad", "squad")
    game.say("tap player_1")
    game.say("run 1.5")
    look.expect("Swap", "squad-drawer")
    game.say("tap graph_btn")
    game.say("run 1.5")
    look.expect("Success %", "team-graph")
    game.say("tap back_btn")
    game.say("run 1")
    game.say("back")
    game.say("run 2")


def profile(look):
    game = look.game
    game.say("tap profileBtn")
    game.say("run 2")
    look.expect("Wickets", "profile")
    game.say("tap Button_94")
    game.say("run 1")
    look.expect("Edit Profile", "profile-edit")
    game.say("tap tshirt_btn")
    game.say("run 2")
    look.expect("Team Shirt", "shirt-choice")
    game.say("tap exit_btn")
    game.say("run 2")
    game.say("back")
    game.say("run 2")


def cup(look):
    """Into a four-player cup once it opens, up to its bracket."""
    game = look.game
    game.say("run 1")
    dismiss_notices(game)
    game.say("tap tournament_panel/tournament_panel/btn")
    game.say("run 2")
    for _ in range(720):
        if cup_button_countdown(game, 4) == "00":
            break
        game.say("run 5")
    else:
        raise SystemExit(f"the four-player cup stays closed at {look.shape}")
    game.say("run 1.5")
    game.say("tap 4_player_btn/btn")
    game.say("run 2")
    look.expect("Unlock Tournament", "cup-card")
    game.say("tap Button_10")
    game.say("wait 5 Waiting For Players")
    # Long enough for the next seat to be ringed as still to be taken.
    game.say("run 3")
    look.expect("1/4", "cup-lobby")
    game.say("tap tinfo0")
    game.say("run 1")
    look.expect("TOURNAMENT WINNER", "cup-rules")
    shown = [n for n in game.nodes() if n["name"].startswith("exit_btn_") and n["touchable"]]
    if len(shown) != 1:
        raise SystemExit(f"the rules show {len(shown)} close buttons at {look.shape}")
    x, y, width, height = shown[0]["box"]
    game.say(f"tap {x + width / 2} {y + height / 2}")
    game.say("run 1")
    game.say("wait 120 VS")
    game.say("run 2")
    look.expect("You", "cup-bracket")
    live_score(look)


def live_score(look, limit=900):
    """Bats through the player's first match; back on the bracket, the other semi-final's scoreboard and the
    score under the bracket."""
    game = look.game
    clock = 0.0
    while clock < limit:
        nodes = game.nodes()
        texts = [n["text"] for n in nodes if n["text"]]
        if "Match Ended" in texts:
            # The result screen closes by itself and the bracket, with the player on it, comes back.
            game.say("wait 30 You")
            game.say("run 2")
            game.say("tap level_2_panel/left_panel")
            game.say("run 1")
            look.expect("Over", "cup-live-score")
            game.say("tap 320 160")
            game.say("run 1")
            return
        if batting_ball_coming(nodes):
            bat_one_ball(game)
        else:
            game.say("run 0.5")
            clock += 0.5
    raise SystemExit(f"the player's first cup match did not end at {look.shape} in {limit} s")


def look_at(drive, server, shape):
    with tempfile.TemporaryDirectory() as user_dir:
        game = Game(drive, user_dir, config=server.config, size=shape)
        look = Look(game, shape)
        first_launch(look)
        shop(look)
        squad(look)
        profile(look)
        game.close()
        # Savings enough to unlock the cup.
        patch_save(user_dir, {"###13": "5000"})
        look.game = game = Game(drive, user_dir, start=START + 900, config=server.config, size=shape)
        game.say("wait 30 Quick Match")
        cup(look)
        game.kill()


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    for shape in SHAPES:
        # A server of its own, so that no player of another shape waits in its cup's lobby.
        server = Server(server_binary)
        try:
            look_at(drive, server, shape)
        finally:
            stop_and_remove(server)


if __name__ == "__main__":
    main()
