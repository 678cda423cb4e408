"""The game's data tables: countries, personas, the players for hire and their names, the shop, shirts,
trophies, rewards, tournaments, the ladder of rooms, chat phrases and the timed costs.

Each table is the file JsonData/Cricket_v15_NAME.json, whose one member, named like the file, is the list of
rows. Lists inside a row are JSON texts such as "[1,2]". Every name is invented.
"""
import random

PREFIX = "Cricket_v15_"

COUNTRIES = ["IND", "AUS", "RSA", "PAK", "ENG", "WI", "BAN", "NZ", "SRI", "IRE", "SCO", "AFG", "UAE"]
# The first row whose zone occurs in the device's zone gives a new player his flag. Scotland has no zone of its
# own, so its entry matches none; an empty one would match every device.
TIME_ZONES = {
    "IND": "Asia/Kolkata", "AUS": "Australia/", "RSA": "Africa/Johannesburg", "PAK": "Asia/Karachi",
    "ENG": "Europe/London", "WI": "America/Port_of_Spain", "BAN": "Asia/Dhaka", "NZ": "Pacific/Auckland",
    "SRI": "Asia/Colombo", "IRE": "Europe/Dublin", "SCO": "Europe/Edinburgh", "AFG": "Asia/Kabul",
    "UAE": "Asia/Dubai",
}
SHIRTS = [0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13]

ROOMS = [
    # name, entry fee, balls, runs to unlock, coins to unlock early, energy, rematch, bowler id
    ("Street Corner", 25, 6, 0, 0, 10, 20, 1),
    ("Village Green", 50, 6, 30, 400, 12, 25, 1),
    ("Town Park", 100, 6, 80, 900, 14, 30, 17),
    ("County Field", 250, 6, 160, 2000, 16, 35, 17),
    ("City Square", 500, 6, 300, 4500, 18, 40, 18),
    ("Coastal Arena", 1000, 6, 500, 9000, 20, 45, 18),
    ("Grand Stadium", 2500, 12, 800, 20000, 24, 50, 18),
    ("Champions Dome", 5000, 12, 1200, 45000, 28, 50, 18),
]
OFFERED_PER_ROOM = 5

BATSMAN_TIMING = {1: 0.2, 2: 0.3, 3: 0.45, 4: 0.6, 5: 0.7}
BOWLER_SPEED = {1: 0.8, 2: 0.92, 3: 1.04, 4: 1.16, 5: 1.28}
BOWLER_LOOP = {0: 0.26, 1: 0.3, 2: 0.36, 3: 0.34}
SPIN = {1: 0.3, 2: 0.45, 3: 0.6, 4: 0.8, 5: 1.0}

STAR_BATSMEN = [
    ("Arlo Venn", "R", 4.0), ("Ketu Marwan", "L", 4.5), ("Bram Okoro", "R", 5.0), ("Juno Castell", "R", 3.5),
    ("Tavi Rendell", "L", 4.0), ("Oskar Liat", "R", 4.5), ("Demi Quarrell", "R", 5.0), ("Ravo Steen", "L", 3.5),
    ("Ilan Brisk", "R", 4.0), ("Pell Amaru", "R", 4.5), ("Soren Vale", "L", 5.0), ("Kit Morrow", "R", 3.5),
    ("Nael Dunmore", "R", 4.0),
]
STAR_BOWLERS = [
    ("Zeb Harrowgate", "R", 0, 4.5), ("Milo Carradine", "L", 1, 4.0), ("Anso Pirrick", "R", 2, 4.5),
    ("Teo Valdane", "R", 3, 5.0), ("Rufus Kell", "L", 0, 5.0), ("Idris Monteval", "R", 2, 4.0),
    ("Yuri Falstane", "L", 3, 4.5), ("Caspar Noor", "R", 1, 5.0), ("Levin Ashcombe", "R", 0, 4.0),
    ("Omar Quillfeather", "L", 2, 5.0),
]

FIRST = ["ar", "bel", "cor", "dan", "el", "fen", "gar", "hal", "ish", "jor", "kel", "lor", "mar", "nev", "or",
         "pel", "quin", "ros", "sal", "tor", "ul", "vin", "wen", "yar", "zel", "tam", "rhu", "sef", "kav", "dom"]
SECOND = ["an", "en", "io", "o", "us", "ek", "ar", "is", "im", "ath", "or", "uel", "ay", "et", "un"]
LAST_A = ["bar", "cal", "dro", "fal", "gren", "hask", "jem", "kor", "lund", "mor", "nash", "per", "quel", "rav",
          "sten", "tol", "ulm", "vask", "wil", "yor", "zan", "brig", "chel", "dusk", "frem", "glar"]
LAST_B = ["ford", "wick", "dale", "ton", "mere", "by", "ash", "ley", "ridge", "ward", "holm", "ett", "ani",
          "ova", "endra", "ipur", "abad", "ura", "ello", "asta", "ovic", "ind"]

PERSONAS = [
    "WillowKing", "SpinDoctor", "BouncerBoss", "CoverDrive", "YorkerQueen", "SixHitter", "SlipCatcher",
    "GullyGuard", "OverTheTop", "DeepSquare", "LongOnLou", "PowerPlay", "SweepShot", "LateCut", "MidWicket",
    "StumpCam", "TeaBreak", "FastTrack", "NightWatch", "SilverBat", "RunMachine", "GoldenDuck", "NoBallNed",
    "ThirdUmpire",
]
PERSONA_PICTURES = [0, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19]

STADIUMS = [
    "Home Ground", "River Bend", "Palm Court", "Harbour View", "Hilltop", "Sunset Park", "Old Mill", "Lakeside",
    "Red Rock", "Desert Bowl", "Pine Ridge", "Seaside", "Northfield", "Monsoon Park", "Stone Gate", "Green Valley",
    "Canyon Field", "Windmill Park", "Moonlight Arena", "Crown Ground",
]

CHAT = [
    # English, Hindi, answers (row positions), their kinds
    ("Hello!", "नमस्ते!", [0, 1], [0, 0]),
    ("Good luck!", "शुभकामनाएँ!", [2, 1], [0, 0]),
    ("Thanks!", "धन्यवाद!", [3, 0], [0, 1]),
    ("You too!", "आपको भी!", [4, 2], [1, 0]),
    ("Let's play!", "चलो खेलें!", [5, 4], [1, 1]),
    ("Bring it on!", "आ जाओ!", [6, 5], [2, 1]),
    ("Nice shot!", "शानदार शॉट!", [2, 7], [0, 2]),
    ("Well bowled!", "बढ़िया गेंदबाज़ी!", [2, 6], [0, 2]),
    ("Oops!", "अरे!", [9, 10], [1, 2]),
    ("So close!", "बस थोड़ा सा!", [8, 11], [1, 1]),
    ("Lucky one!", "किस्मत वाला!", [11, 12], [2, 2]),
    ("Watch this!", "यह देखो!", [10, 6], [2, 0]),
    ("Good game!", "अच्छा खेल!", [13, 2], [0, 0]),
    ("Rematch?", "फिर से खेलें?", [14, 12], [1, 0]),
    ("Sure!", "ज़रूर!", [4, 2], [1, 0]),
    ("Bye!", "अलविदा!", [15, 12], [0, 0]),
]


def table(name, rows):
    return "JsonData/" + PREFIX + name + ".json", {PREFIX + name: rows}


def text_list(values):
    return "[" + ",".join(str(value) for value in values) + "]"


def groups(values, size):
    return "[" + ",".join(text_list(values[i:i + size]) for i in range(0, len(values), size)) + "]"


def invented_names(rng, count):
    names, seen = [], set()
    while len(names) < count:
        first = rng.choice(FIRST) + rng.choice(SECOND)
        last = rng.choice(LAST_A) + rng.choice(LAST_B)
        name = first.capitalize() + " " + last.capitalize()
        if name not in seen:
            seen.add(name)
            names.append(name)
    return names


def offers(count, base):
    """Each room offers four stars in turn, so every star is for hire in four rooms."""
    return [[base * (room + 1) if (star - room) % count < OFFERED_PER_ROOM - 1 else -1 for room in range(len(ROOMS))]
            for star in range(count)]


def first_offer(costs):
    """The room in which a star is first for hire; defaults are never."""
    return next((room for room, cost in enumerate(costs) if cost != -1), -1)


def batsman_row(index, name, hand, skill, costs, cost):
    timing = BATSMAN_TIMING[int(min(skill, 5))]
    return {
        "PLAYER_NAME": name, "PLAYER_ID": index, "PLAYER_COST_ROOM": text_list(costs), "PLAYER_CURRENCY": 0,
        "PLAYER_SKILL": skill, "PLAYER_UNLOCK_ROOM": first_offer(costs), "GOOD_TIME": timing, "LOOP_HEIGHT": timing,
        "PLAYER_COST_TOURNAMENT": groups([cost // 2 if cost else -1] * 8, 4), "COSTUME_ID": index % 2,
        "PLAYER_HAND": hand, "PLAYER_COST": cost, "PLAYER_COST_CURRENCY": 0,
    }


def batsmen():
    default = [-1] * len(ROOMS)
    plan = [("R", 1.0), ("R", 1.0)]  # row 1 is the tail-ender whom unknown ids fall back to
    plan += [("R", skill) for skill in (5.0, 4.0, 3.0, 2.0)]
    plan += [("L", skill) for skill in (5.0, 4.0, 3.0, 2.0, 1.0)]
    rows = [batsman_row(i, "Default", hand, skill, default, 0) for i, (hand, skill) in enumerate(plan)]
    stars = list(STAR_BATSMEN)
    costs = offers(len(stars), 150)
    star = 0
    while star < len(stars) or len(rows) <= 17:
        index = len(rows)
        if index == 17:  # a room's own batsman
            rows.append(batsman_row(index, "Default", "R", 3.0, default, 0))
            continue
        name, hand, skill = stars[star]
        rows.append(batsman_row(index, name, hand, skill, costs[star], int(skill * 400)))
        star += 1
    return rows


def bowler_row(index, name, hand, kind, skill, costs, cost):
    level = int(min(skill, 5))
    return {
        "PLAYER_NAME": name, "PLAYER_ID": index, "PLAYER_COST_ROOM": text_list(costs), "PLAYER_CURRENCY": 0,
        "PLAYER_SKILL": skill, "PLAYER_ROOM_AVAILABLE": first_offer(costs), "PLAYER_TYPE": kind, "LOOP_HEIGHT": BOWLER_LOOP[kind],
        "SPEED": BOWLER_SPEED[level] if kind < 2 else round(max(0.8, BOWLER_SPEED[level] - 0.1), 2),
        "SPIN": SPIN[level] if kind >= 2 else 0, "SIDE": 0 if hand == "R" else 1,
        "PLAYER_COST_TOURNAMENT": groups([cost // 2 if cost else -1] * 8, 4), "COSTUME_ID": index % 2,
        "ACCURACY": 20, "PLAYER_HAND": hand, "PLAYER_COST": cost, "PLAYER_COST_CURRENCY": 0,
    }


def bowlers():
    default = [-1] * len(ROOMS)
    plan = [("R", 0, 1.0), ("R", 1, 1.0)]
    # Every hand and kind, best first, since the first row that suits an ability is taken.
    plan += [(hand, kind, skill) for hand in ("R", "L") for kind in range(4) for skill in (5.0, 4.0, 3.0, 2.0, 1.0)]
    rows = [bowler_row(i, "Default", hand, kind, skill, default, 0) for i, (hand, kind, skill) in enumerate(plan)]
    costs = offers(len(STAR_BOWLERS), 120)
    for star, (name, hand, kind, skill) in enumerate(STAR_BOWLERS):
        rows.append(bowler_row(len(rows), name, hand, kind, skill, costs[star], int(skill * 350)))
    return rows


def players(rng):
    per_country = 24
    names = invented_names(rng, 2 * per_country * len(COUNTRIES))
    rows = []
    for country_index, country in enumerate(COUNTRIES):
        for i in range(per_country):
            position = len(rows)
            # Starters are weak; the last third of a country's list is for later recruits.
            ability = 1.0 if i < 8 else (1.5 + 0.5 * ((i - 8) // 4) if i < 20 else 3.0)
            rows.append({
                "PLAYER_ID": 55 + position,
                "BATSMAN_NAME": names[2 * position], "BATSMAN_ABILITY": ability,
                "BATSMAN_HAND": "L" if rng.random() < 0.3 else "R",
                "BOWLER_NAME": names[2 * position + 1], "BATSMAN_COUNTRY_ID": country,
                "BOWLER_ABILITY": ability, "BOWLER_HAND": "L" if rng.random() < 0.3 else "R",
                "IMAGE_ID": 101 + (position + country_index) % 6,
            })
    return rows


def shop():
    items = [
        ("Power Bat", 150, 10, -1, -1, -1, -1, 3),
        ("Pro Bat", 400, 20, -1, -1, -1, -1, 3),
        ("Speed Ball", 150, -1, 5, -1, -1, -1, 3),
        ("Spin Wax", 150, -1, -1, 20, -1, -1, 3),
        ("Steady Grip", 200, -1, -1, -1, 20, -1, 3),
        ("Energy Drink", 250, -1, -1, -1, -1, 50, 3),
        ("Lucky Gloves", 300, 5, -1, -1, 10, -1, 5),
        ("Golden Kit", 800, 10, 5, 10, 10, 25, 5),
    ]
    rows = []
    for i, (name, price, bat, speed, spin, accuracy, energy, sessions) in enumerate(items):
        rows.append({
            "ITEM_ID": i, "ITEM_NAME": name, "ITEM_PRICE": price, "CURRENCY_TYPE": 0,
            "BATTING_ABILITY_INCREASE": bat, "BOWLING_SPEED_INCREASE": speed, "SPIN_INCREASE": spin,
            "ACCURACY_BAR": accuracy, "ENERGY_CONSUMPTION": energy, "SESSION_COUNT": sessions,
            "PITCH_NAME": "", "UI_ID": 0,
        })
    for i, name in enumerate(STADIUMS):
        rows.append({
            "ITEM_ID": 8 + i, "ITEM_NAME": name, "ITEM_PRICE": 0 if i == 0 else 500 + 250 * i, "CURRENCY_TYPE": 0,
            "BATTING_ABILITY_INCREASE": -1, "BOWLING_SPEED_INCREASE": -1, "SPIN_INCREASE": -1, "ACCURACY_BAR": -1,
            "ENERGY_CONSUMPTION": -1, "SESSION_COUNT": 0, "PITCH_NAME": "No. %d" % (i + 1), "UI_ID": i % 4,
        })
    return rows


def trophies():
    four = ["Bronze Bail", "Silver Bail", "Gold Bail", "Bronze Stump", "Silver Stump", "Gold Stump"]
    eight = ["Bronze Crown", "Silver Crown", "Gold Crown", "Bronze Shield", "Silver Shield", "Gold Shield"]
    wins = [1, 3, 5, 10, 20, 50]
    rows = []
    for kind, names in enumerate((four, eight)):
        for i, name in enumerate(names):
            rows.append({
                "TROPHY_ID": len(rows), "TROPHY_NAME": name, "TROPHY_TYPE": kind, "TROPHY_UNLOCK": wins[i],
                "TROPHY_REWARD": (200 + 300 * i) * (kind + 1), "REWARD_CURRENCY": 0,
            })
    return rows


def rooms():
    rows = []
    for i, (name, fee, balls, runs, coins, energy, rematch, bowler) in enumerate(ROOMS):
        rows.append({
            "ROOM_ID": i, "ROOM_NAME": name, "REWARD": 2 * fee, "ENTRY_FEES": fee, "TOTAL_BALLS": balls,
            "GAME_POINTS": 10 * (i + 1), "UNLOCK_SCORE": runs, "BOWLER_TYPE": "fast",
            "BATSMAN_ID": 1 if i < 2 else 17, "BOWLER_ID": bowler, "AI_Rematch": rematch,
            "UNLOCK_CURRENCY_KS": coins, "AI_BATTING": 1, "PLAYER_ENERGY_CONSUME": energy,
            "BOWLER_LSPIN_TYPE": 2, "BOWLER_OSPIN_TYPE": 3,
        })
    return rows


def tournaments():
    return [
        {
            "TOURNAMENT_ID": 0, "TOURNAMENT_NAME": "Four Player Cup", "TOURNAMENT_PLAYERS": 4,
            "TOURNAMENT_FEES": 200, "TOURNAMENT_SCORE": 150, "TOURNAMENT_UNLOCK_COINS": 1500,
            "TOURNAMENT_CURRENCY_TYPE": 0, "TROPHY_POINTS_WIN": "[5,15]", "TOURNAMENT_REWARD": "[150,600]",
            "TROPHY_REWARD_LOSE": "[20,80]", "TROPHY_POINTS_LOSE": "[1,3]", "TOURNAMENT_OVERS": "[1,1]",
            "TOURNAMENT_ROOMS": "[2,3]", "TOURNAMENT_UNLOCK_RUNS": 150,
        },
        {
            "TOURNAMENT_ID": 1, "TOURNAMENT_NAME": "Eight Player Cup", "TOURNAMENT_PLAYERS": 8,
            "TOURNAMENT_FEES": 500, "TOURNAMENT_SCORE": 400, "TOURNAMENT_UNLOCK_COINS": 4000,
            "TOURNAMENT_CURRENCY_TYPE": 0, "TROPHY_POINTS_WIN": "[5,10,30]", "TOURNAMENT_REWARD": "[200,500,1800]",
            "TROPHY_REWARD_LOSE": "[30,60,200]", "TROPHY_POINTS_LOSE": "[1,2,5]", "TOURNAMENT_OVERS": "[1,1,1]",
            "TOURNAMENT_ROOMS": "[3,4,5]", "TOURNAMENT_UNLOCK_RUNS": 400,
        },
    ]


def generate():
    rng = random.Random(15)
    yield table("Flag", [
        {"COUNTRY_TIMEZONE": TIME_ZONES[code], "COUNTRY_ABV": code, "COUNTRY_ID": i, "TSHIRT_ID": SHIRTS[i]}
        for i, code in enumerate(COUNTRIES)
    ])
    yield table("AIData", [
        {"AI_NAME": name, "AI_IMG_ID": PERSONA_PICTURES[i % len(PERSONA_PICTURES)],
         "AI_COUNTRY_ID": COUNTRIES[i % len(COUNTRIES)], "AI_SHIRT_ID": SHIRTS[(i * 5) % len(SHIRTS)]}
        for i, name in enumerate(PERSONAS)
    ])
    yield table("Player_Bowler", bowlers())
    yield table("Player_Batsman", batsmen())
    yield table("Player", players(rng))
    yield table("Shop", shop())
    yield table("TShirt", [{"TSHIRT_ID": i, "TSHIRT_PRICE": 0 if i < 2 else 100 * i} for i in range(14)])
    yield table("Trophy", trophies())
    yield table("Daily_Reward", [
        {"TROPHY_ID": day, "Reward_Amount": 100 * day, "Reward_Currency": 0} for day in range(1, 6)
    ])
    yield table("Best", [
        {"BEST_ID": i, "BATSMAN_BEST": runs, "BOWLER_BEST": wickets, "ITEMS_REWARD": text_list(items)}
        for i, (runs, wickets, items) in enumerate([
            (12, 2, [1, -1, -1, -1, -1, -1, -1, -1]),
            (24, 3, [1, -1, 1, -1, -1, -1, -1, -1]),
            (36, 4, [1, -1, 1, 1, 1, -1, -1, -1]),
            (60, 5, [-1, 1, 1, 1, 1, 1, -1, -1]),
            (999999, 999999, [-1, -1, -1, -1, -1, -1, -1, 1]),
        ])
    ])
    yield table("Tournament", tournaments())
    yield table("Room", rooms())
    yield table("Reward", [
        {"REWARD_ID": 0, "REWARD_COINS": 100},
        {"REWARD_ID": 1, "REWARD_COINS": 50},
        {"REWARD_ID": 2, "REWARD_COINS": 200},
        {"REWARD_ID": 3, "REWARD_COINS": 500},
    ])
    yield table("Chat", [
        {"CHAT_ID": i, "CHAT_MSG_ENGLISH": english, "CHAT_MSG_HINDI": hindi, "CHAT_AI_MSG": text_list(answers),
         "CHAT_TYPE": text_list(kinds)}
        for i, (english, hindi, answers, kinds) in enumerate(CHAT)
    ])
    yield table("Time", [
        {"TIME": 1800, "COINS": text_list([20, 30, 40, 60, 80, 100, 120, 150])},
        {"TIME": 600, "COINS": text_list([30, 40, 60, 80, 100, 130, 160, 200])},
        {"TIME": 3600, "COINS": text_list([100, 150, 200, 300, 400, 500, 650, 800])},
    ])
