"""A tournament match against a computer entrant ends level, played by touch, and the cup goes on by its
tie-break: the side that took more wickets goes through, then the side with more sixes, then the side that batted
first. Four-player cups, each on its own server: in two the player is promoted and plays the final, in the
third the computer is promoted, and the player, out, follows the final to its champion and leaves unpaid. In a
fourth the player wins his match while the other one, between two computers, is level on every count: it goes to
the one that batted first, who meets the player in the final.

The same start time and the same strokes give the same match, so each cup's first match is level by its strokes.

    tournament_draw.py KOVALTA_DRIVE KOVALTA_SERVER
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "cup"))
from cup_steps import (batting_ball_coming, check, coins_of, enter_tournament, face_ball, fail, inside,  # noqa: E402
                       leave_finished_tournament, match_scores, open_tournaments, play_to_the_end, returning_player,
                       wait_until_open)
from kovalta_journey import Server, label, node, tap_node  # noqa: E402

NAME = "Ravi Kumar"
UNLOCK = 1500
# What the four-player cup's final pays: the winner, the runner-up.
FINAL_COINS = {"won": 600, "runner-up": 80, "out": 0}

# (start time, the strokes of the player's six balls, the tie-break, who is promoted: None for the player)
CASES = [
    (1798000424, ("in time", "let go", "early", "late", "in time", "late"), "Bat First", None),
    (1798000106, ("in time", "in time", "let go", "let go", "in time", "in time"), "Most Sixes", None),
    (1798000053, ("in time", "in time", "early", "early", "in time", "in time"), "Most Wickets", "SilverBat"),
]
# (start time, the computer that batted first in the other first-round match, level with its opponent)
COMPUTER_TIE = (1798000374, "NightWatch")


def shoot(game, name):
    if os.environ.get("CUP_SHOTS"):
        game.say(f"shot {os.environ['CUP_SHOTS']}/{name}.png")


def play_first_match(game, strokes, limit=900):
    """Bats the six balls as told, letting the computer bowl and bat, up to the result screen."""
    faced = 0
    clock = 0.0
    while clock < limit:
        nodes = game.nodes()
        texts = [n["text"] for n in nodes if n["text"]]
        if "Match Ended" in texts:
            return texts
        if batting_ball_coming(nodes):
            face_ball(game, strokes[faced] if faced < len(strokes) else "in time")
            faced += 1
            continue
        game.say("run 0.5")
        clock += 0.5
    fail(f"the first match did not end in {limit} s: {game.texts()}")


def side_of(nodes, panel, board="player_info_panel_left"):
    """One side of a scoreboard ("user_a" or "user_b"): its texts by label name. The side's labels follow the
    side in the tree, up to the other side or a name met again; unnamed frames are passed over."""
    first = next(i for i, n in enumerate(nodes) if n["name"] == board)
    start = next(i for i, n in enumerate(nodes) if i > first and n["name"] == panel) + 1
    seen, side = set(), {}
    for found in nodes[start:]:
        if not found["name"]:
            continue
        if found["name"] in seen or found["name"] in ("user_a", "user_b"):
            break
        seen.add(found["name"])
        if found["text"]:
            side[found["name"]] = found["text"]
    return side


def fallen(side, key="score"):
    """The wickets a side lost, from its "runs/wickets" score."""
    return side[key].split("/")[1]


def rule_of(mine, theirs):
    """The tie-break of a level match from the card's own figures, and whether the player goes through."""
    if mine["wickets"] != theirs["wickets"]:
        return "Most Wickets", int(mine["wickets"]) > int(theirs["wickets"])
    if mine["sixes"] != theirs["sixes"]:
        return "Most Sixes", int(mine["sixes"]) > int(theirs["sixes"])
    return "Bat First", mine["txt_toss"] == "Batting"


def check_draw_card(game, result, rule, promoted):
    """The card that explains the draw: both sides' figures as the match ended, and the rule that they call for."""
    own, opponent = match_scores(result)
    check(own == opponent, f"the match is not level: {own} - {opponent}")
    countdown = int(label(game, "timer"))
    check(countdown >= 12, f"a drawn match counts down from 13, not {countdown}")
    check(not node(game, "result_text"), "the draw card shows before its time")
    game.say("run 5")
    nodes = game.nodes()
    texts = [n["text"] for n in nodes if n["text"]]
    shoot(game, f"draw_card_{rule.replace(' ', '_').lower()}")
    mine, theirs = side_of(nodes, "user_a"), side_of(nodes, "user_b")
    if mine.get("name") != NAME:
        mine, theirs = theirs, mine
    check(mine.get("name") == NAME and theirs.get("name"), f"the card's two sides: {mine} {theirs}")
    scores = [line for line in result if "/" in line and line.split("/")[0].isdigit()]
    for side, other in ((mine, theirs), (theirs, mine)):
        check(side["score"] in scores, f"the card's score {side['score']} is not the match's: {scores}")
        check(side["wickets"] == fallen(other), f"a side's wickets are the other's fallen: {side} {other}")
    expected, player_through = rule_of(mine, theirs)
    through = NAME if player_through else theirs["name"]
    check(rule == expected, f"the card's figures call for {expected}, the case for {rule}: {mine} {theirs}")
    check(through == (promoted or NAME), f"{through} goes through, the case says {promoted or NAME}")
    check("Match Draw!" in texts and f"{through} Promoted: {rule}" in texts, f"the card's verdict: {texts}")
    check(mine["result"] == theirs["result"] == f"Promoted: {rule}", f"the sides' lines: {mine} {theirs}")
    check({mine["txt_toss"], theirs["txt_toss"]} == {"Batting", "Bowling"}, f"the first innings: {mine} {theirs}")
    return through, {NAME: mine, theirs["name"]: theirs}


def final_names(nodes):
    """The two names on the final's panel, the cup's own name plate aside."""
    panels = [i for i, n in enumerate(nodes) if n["name"] == "level_3_panel"]
    check(panels, "the bracket shows no final")
    final = next(n["box"] for n in nodes[panels[0]:] if n["name"] == "left_panel")
    trophy = next(n["box"] for n in nodes if n["name"] == "trophyimg")
    return [n["text"] for n in nodes
            if n["name"] == "name" and n["text"] and inside(n["box"], final) and not inside(n["box"], trophy)]


def check_bracket_scoreboard(game, nodes, through, rule, card):
    """The player's drawn match, tapped on the bracket: once the scoreboard's own tie-break has played, it and the
    live-score panel say what the result's card said."""
    semis = next(i for i, n in enumerate(nodes) if n["name"] == "level_2_panel")
    final = next(i for i, n in enumerate(nodes) if n["name"] == "level_3_panel")
    names = [n for n in nodes if n["name"] == "name" and n["text"] == "You"]
    own = next(n for n in nodes[semis:final] if n["name"] in ("left_panel", "right_panel")
               and any(inside(name["box"], n["box"]) for name in names))
    x, y, width, height = own["box"]
    game.say(f"tap {x + width / 2} {y + height / 2}")
    game.say("run 8")
    nodes = game.nodes()
    texts = [n["text"] for n in nodes if n["text"]]
    shoot(game, f"scoreboard_{rule.replace(' ', '_').lower()}")
    check("Match Draw!" in texts and f"{through} Promoted: {rule}" in texts, f"the live-score panel: {texts}")
    for panel in ("user_a", "user_b"):
        side = side_of(nodes, panel)
        figures = card[NAME if side.get("name") == "You" else side.get("name")]
        check(side["score_txt"] == figures["score"] and side["wickets"] == figures["wickets"]
              and side.get("sixes", "-") == (figures["sixes"] if figures["sixes"] != "0" else "-"),
              f"the scoreboard {side} and the card {figures}")
        promoted = side["name"] == ("You" if through == NAME else through)
        check((side.get("result_text") == f"Promoted: {rule}") == promoted, f"the scoreboard's verdict: {side}")
    # Any touch closes the scoreboard again.
    game.say("tap 320 160")
    game.say("run 1")


def wait_for_bracket(game, limit=30):
    """The result screen counts down and gives way to the tournament screen by itself."""
    for _ in range(limit):
        texts = game.texts()
        if "VS" in texts and "You" in texts and "Match Ended" not in texts:
            # The names move into their places.
            game.say("run 2.5")
            return game.nodes()
        game.say("run 1")
    fail(f"the result did not give way to the bracket: {game.texts()}")


def enter_cup(drive, server, user_dir, start):
    """A returning player into a four-player cup; gives the game and the coins before."""
    game = returning_player(drive, server, user_dir, NAME, coins=20000, start=start)
    open_tournaments(game)
    wait_until_open(game, 4)
    before = coins_of(game)
    enter_tournament(game, 4, "Unlock Tournament")
    return game, before


def finish_cup(game, before, in_final, finalists):
    """Follows the cup to its champion and leaves it; the player plays the final only when he is in it, and is
    paid for his place."""
    cup = play_to_the_end(game, 4)
    champion = cup["champion"]
    check(champion and ("You" if champion == NAME else champion) in finalists,
          f"the champion {champion} is not a finalist of {finalists}: {cup['texts']}")
    if in_final:
        check(cup["matches"] == 1, f"the player in the final played {cup['matches']} more matches")
        own, theirs = cup["scores"][0]
        outcome = "won" if champion == NAME else "runner-up"
        check(own == theirs or (outcome == "won") == (own > theirs), f"the final {own} - {theirs}: {outcome}")
    else:
        check(cup["matches"] == 0, f"the player who is out played on: {cup['scores']}")
        outcome = "out"
    leave_finished_tournament(game)
    after = coins_of(game)
    paid = FINAL_COINS[outcome]
    check(after == before - UNLOCK + paid, f"{outcome}: {before} coins - {UNLOCK} + {paid} should be {after}")
    return outcome, cup


def play_drawn_cup(drive, server, start, strokes, rule, promoted):
    with tempfile.TemporaryDirectory() as user_dir:
        game, before = enter_cup(drive, server, user_dir, start)
        result = play_first_match(game, strokes)
        through, card = check_draw_card(game, result, rule, promoted)

        nodes = wait_for_bracket(game)
        shoot(game, f"bracket_{rule.replace(' ', '_').lower()}")
        finalists = final_names(nodes)
        check(("You" if through == NAME else through) in finalists, f"{through} is not in the final: {finalists}")
        if through != NAME:
            check("You" not in finalists, f"the player is in the final he lost the way to: {finalists}")
            back = [n for n in nodes if n["touchable"] and n["name"].startswith("back_btn")]
            check(back, f"the player who is out has no way back: {[n['name'] for n in nodes if n['touchable']]}")
            check_bracket_scoreboard(game, nodes, through, rule, card)
        outcome, cup = finish_cup(game, before, through == NAME, finalists)
        print(f"{rule}: {through} promoted, then {outcome}, champion {cup['champion']}, final {cup['scores']}",
              file=sys.stderr)
        game.close()


def play_cup_after_computer_tie(drive, server, start, promoted):
    """The player wins his first match while the other one, between two computers, ends level on runs, wickets
    and sixes: it goes to the computer that batted first, whom the player then meets in the final."""
    with tempfile.TemporaryDirectory() as user_dir:
        game, before = enter_cup(drive, server, user_dir, start)
        own, theirs = match_scores(play_first_match(game, ("in time",) * 6))
        check(own > theirs, f"the player was to win his first match: {own} - {theirs}")
        nodes = wait_for_bracket(game)
        texts = [n["text"] for n in nodes if n["text"]]
        check("Match Draw!" in texts and f"{promoted} Promoted: Bat First" in texts,
              f"the live-score panel on the computers' match: {texts}")
        # The scoreboard of that match: level on every count.
        semis = next(i for i, n in enumerate(nodes) if n["name"] == "level_2_panel")
        final = next(i for i, n in enumerate(nodes) if n["name"] == "level_3_panel")
        you = [n for n in nodes if n["name"] == "name" and n["text"] == "You"]
        other = next(n for n in nodes[semis:final] if n["name"] in ("left_panel", "right_panel")
                     and not any(inside(name["box"], n["box"]) for name in you))
        tap_node(game, other)
        board = game.nodes()
        shoot(game, "scoreboard_computer_tie")
        sides = [side_of(board, panel) for panel in ("user_a", "user_b")]
        check(promoted in [side.get("name") for side in sides], f"the computers' scoreboard: {sides}")
        for key in ("score_txt", "wickets", "sixes"):
            check(sides[0].get(key) == sides[1].get(key), f"the computers are not level on {key}: {sides}")
        game.say("tap 320 160")
        game.say("run 1")
        finalists = final_names(nodes)
        check(sorted(finalists) == sorted(["You", promoted]), f"the final: {finalists}")
        outcome, cup = finish_cup(game, before, True, finalists)
        print(f"computer tie: {promoted} promoted, then {outcome}, champion {cup['champion']}, "
              f"final {cup['scores']}", file=sys.stderr)
        game.close()


def on_own_server(server_binary, play, drive, *arguments):
    server = Server(server_binary)
    try:
        play(drive, server, *arguments)
    finally:
        server.stop()


def main():
    drive, server_binary = sys.argv[1], sys.argv[2]
    for start, strokes, rule, promoted in CASES:
        on_own_server(server_binary, play_drawn_cup, drive, start, strokes, rule, promoted)
    on_own_server(server_binary, play_cup_after_computer_tie, drive, *COMPUTER_TIE)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
