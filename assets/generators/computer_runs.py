"""The prepared overs of the computer entrants in a tournament.

Every over of a row adds up to the row's number, so a higher row always beats a lower one.
"""
import random

ROWS = 33
OVERS = 3
WICKETS = (7, 8)
BALLS = (0, 1, 1, 2, 2, 3, 4, 4, 6, 6, 6, 7, 8)


def overs_by_total(rng):
    found = {total: [] for total in range(ROWS)}
    while any(len(overs) < OVERS for overs in found.values()):
        over = rng.choices(BALLS, k=6)
        overs = found.get(sum(ball for ball in over if ball not in WICKETS))
        if overs is not None and len(overs) < OVERS:
            overs.append(over)
    return found


def generate():
    rows = [
        {"RUNS_ID": total, "RUNS": "{" + ",".join(str(over).replace(" ", "") for over in overs) + "}"}
        for total, overs in overs_by_total(random.Random(6)).items()
    ]
    yield "JsonData/Cricket_v15a_Runs.json", {"Cricket_v15a_Runs": rows}
